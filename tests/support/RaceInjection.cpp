#include "tests/support/RaceInjection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <utility>

namespace velmora::race {
namespace {

bool armed = false;
int calls = 0;
int injectBefore = -1;
std::function<void()> injection;

void BeforeCall() {
  if (!armed) return;
  if (calls++ == injectBefore && injection) {
    armed = false;
    injection();
    armed = true;
  }
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(int before, std::function<void()> action) {
  calls = 0;
  injectBefore = before;
  injection = std::move(action);
  armed = true;
}

void Disarm() { armed = false; }

int CallsMade() { return calls; }

}  // namespace velmora::race

using velmora::race::BeforeCall;
using velmora::race::Real;

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (velmora::race::armed && (flags & RENAME_NOREPLACE) != 0) {
    errno = EINVAL;
    return -1;
  }
  using Call = int (*)(int, const char*, int, const char*, unsigned);
  return Real<Call>("renameat2")(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  BeforeCall();
  using Call = int (*)(int, const char*, int, const char*);
  return Real<Call>("renameat")(fromFolder, from, toFolder, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  BeforeCall();
  using Call = int (*)(int, const char*, int, const char*, int);
  return Real<Call>("linkat")(fromFolder, from, toFolder, to, flags);
}

int unlinkat(int folder, const char* name, int flags) {
  BeforeCall();
  using Call = int (*)(int, const char*, int);
  return Real<Call>("unlinkat")(folder, name, flags);
}
}
