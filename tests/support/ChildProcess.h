#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace velmora {

struct ProgramOutcome {
  int exitStatus = -1;
  std::string standardOutput;
  std::string standardError;
};

// Runs the program at `path` with `arguments` in `workingDirectory` and waits for it; a
// program ended by a signal has the exit status 128 + its number. Standard output and error
// go to files, so that neither can fill a pipe and stall the child while the parent waits.
// With `standardOutputFile` the standard output goes to that file instead (such as
// /dev/full) and the outcome's is empty.
inline ProgramOutcome RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& workingDirectory,
                                 const std::string& standardOutputFile = "") {
  const ScratchFolder capture;
  const std::string outPath =
      standardOutputFile.empty() ? capture.pathOf("stdout") : standardOutputFile;
  const std::string errPath = capture.pathOf("stderr");
  // Made before the fork: the child only calls what is safe between fork and exec.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
        chdir(workingDirectory.c_str()) != 0) {
      _exit(127);
    }
    execv(path.c_str(), argv.data());
    _exit(127);
  }

  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
  ProgramOutcome outcome;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (standardOutputFile.empty()) outcome.standardOutput = ReadFile(outPath);
  outcome.standardError = ReadFile(errPath);
  return outcome;
}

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

// A seccomp filter program that answers each listed system call with its action and lets
// every other call through; a call from another architecture ends the process.
inline std::vector<sock_filter> SyscallFilter(
    const std::vector<std::pair<long, unsigned>>& actions) {
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const auto& [number, action] : actions) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return filter;
}

struct FailingSyscall {
  long number;
  int errorCode;
};

// Runs `work` in a child in which the kernel answers each of the given system calls with its
// error code (a seccomp filter): how a file system or kernel without them behaves.
inline std::optional<std::string> RunWithFailingSyscalls(const std::vector<FailingSyscall>& failing,
                                                         const std::function<std::string()>& work) {
  std::vector<std::pair<long, unsigned>> actions;
  for (const FailingSyscall& syscall : failing) {
    actions.emplace_back(
        syscall.number,
        SECCOMP_RET_ERRNO | (static_cast<unsigned>(syscall.errorCode) & SECCOMP_RET_DATA));
  }
  std::vector<sock_filter> filter = SyscallFilter(actions);
  return RunInChild(
      [&filter] {
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
      },
      work);
}

// Runs `work` in a child in which each call of the system call `number` waits until
// `beforeCall` has run, in a thread of its own, with the count of such calls so far (from 1);
// then the call goes on as usual (a seccomp user notification). So a test can do at a chosen
// moment what another program could do between two system calls of the code under test.
inline std::optional<std::string> RunWithHookBeforeSyscall(
    long number, const std::function<void(int)>& beforeCall,
    const std::function<std::string()>& work) {
  return RunInChild(
      [] { return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0; },
      [&]() -> std::string {
        std::promise<int> listenerPromise;
        std::atomic<bool> done = false;
        std::thread supervisor([&] {
          const int listener = listenerPromise.get_future().get();
          seccomp_notif_sizes sizes{};
          if (listener < 0 || syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) != 0) {
            return;
          }
          std::vector<char> request(
              std::max<std::size_t>(sizes.seccomp_notif, sizeof(seccomp_notif)));
          std::vector<char> response(
              std::max<std::size_t>(sizes.seccomp_notif_resp, sizeof(seccomp_notif_resp)));
          for (int calls = 0; !done;) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            std::fill(request.begin(), request.end(), '\0');
            auto* call = reinterpret_cast<seccomp_notif*>(request.data());
            if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, call) != 0) continue;
            beforeCall(++calls);
            std::fill(response.begin(), response.end(), '\0');
            auto* answer = reinterpret_cast<seccomp_notif_resp*>(response.data());
            answer->id = call->id;
            answer->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, answer);
          }
        });
        // Only this thread is filtered: the supervisor was started before.
        std::vector<sock_filter> filter = SyscallFilter({{number, SECCOMP_RET_USER_NOTIF}});
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        const int listener = static_cast<int>(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                                      SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
        listenerPromise.set_value(listener);
        const std::string result = listener < 0 ? std::string("no listener") : work();
        done = true;
        supervisor.join();
        if (listener >= 0) close(listener);
        return result;
      });
}

}  // namespace velmora
