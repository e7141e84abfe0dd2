#pragma once

#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr uid_t kNobody = 65534;

// Runs `work` in a child process once `prepare` has set the child up, and returns the text
// `work` produced. Empty when `prepare` failed or the child did not finish.
inline std::optional<std::string> RunInChild(const std::function<bool()>& prepare,
                                             const std::function<std::string()>& work) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(channel[0]);
    if (!prepare()) _exit(2);
    const std::string result = work();
    const bool written =
        write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    _exit(written ? 0 : 3);
  }
  close(channel[1]);
  std::string result;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
    result.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int childStatus = 0;
  if (waitpid(child, &childStatus, 0) != child) return std::nullopt;
  if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) return std::nullopt;
  return result;
}

// Runs `work` without the power to ignore permission bits, so that a folder's mode takes
// effect also when the tests run as root: then in a child that has become the user nobody,
// otherwise right here.
inline std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work) {
  if (geteuid() != 0) return work();
  return RunInChild(
      [] { return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0; },
      work);
}

#if defined(__x86_64__)
inline constexpr unsigned kAuditArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned kAuditArchitecture = AUDIT_ARCH_AARCH64;
#else
inline constexpr unsigned kAuditArchitecture = 0;
#endif

// Whether RunWithFailingSyscalls can work on this machine's architecture.
inline bool CanFailSyscalls() { return kAuditArchitecture != 0; }

struct FailingSyscall {
  long number;
  int errorCode;
};

// Runs `work` in a child in which the kernel answers each of the given system calls with its
// error code (a seccomp filter): how a file system or kernel without them behaves.
inline std::optional<std::string> RunWithFailingSyscalls(const std::vector<FailingSyscall>& failing,
                                                         const std::function<std::string()>& work) {
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const FailingSyscall& syscall : failing) {
    filter.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(syscall.number), 0, 1));
    filter.push_back(BPF_STMT(
        BPF_RET | BPF_K,
        SECCOMP_RET_ERRNO | (static_cast<unsigned>(syscall.errorCode) & SECCOMP_RET_DATA)));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return RunInChild(
      [&filter] {
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
      },
      work);
}

}  // namespace velmora
