// Arms the race injection in a program started with this library in LD_PRELOAD, from the
// environment: VELMORA_RACE_BEFORE is the index of the call the race comes before, and
// VELMORA_RACE_TAKE the names, separated by ":", that another program then creates in the
// current directory.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/RaceInjection.h"

namespace {

__attribute__((constructor)) void ArmFromEnvironment() {
  const char* before = std::getenv("VELMORA_RACE_BEFORE");
  if (before == nullptr) return;
  const char* take = std::getenv("VELMORA_RACE_TAKE");
  const std::string names = take == nullptr ? "" : take;
  velmora::race::Arm(std::atoi(before), [names] {
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ':')) {
      const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (file >= 0) close(file);
    }
  });
}

}  // namespace
