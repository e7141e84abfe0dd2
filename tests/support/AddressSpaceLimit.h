#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace velmora {

// AddressSanitizer reserves far more address space than any limit a test could set.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// The process's address space in bytes, as the kernel counts it against RLIMIT_AS.
inline long long AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoll(line.substr(7)) * 1024;
  }
  return 0;
}

// While it lives, the process may map only `room` bytes more than it has, so that memory runs
// out on demand; the limit it found is restored at the end.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(long long room) {
    getrlimit(RLIMIT_AS, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = static_cast<rlim_t>(AddressSpaceInUse() + room);
    set_ = setrlimit(RLIMIT_AS, &limited) == 0;
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &previous_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  bool set() const { return set_; }

 private:
  rlimit previous_{};
  bool set_ = false;
};

}  // namespace velmora
