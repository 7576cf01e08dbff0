#pragma once

#include <functional>

#include <sys/types.h>

namespace orvel::test_support {

// A forked child process that runs one function and tells the parent once it is ready (for
// example once it holds a lock). The child never returns into the test: it leaves with
// `_exit(body's result)`. The destructor kills a child that is still running and reaps it.
class ChildProcess {
 public:
  using Ready = std::function<void()>;

  // Forks and runs `body` in the child; `body` calls its argument to signal readiness.
  explicit ChildProcess(const std::function<int(const Ready& ready)>& body);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  [[nodiscard]] bool started() const { return pid_ > 0; }
  // Waits until the child signals readiness; false when it exits (or fails to start) first.
  [[nodiscard]] bool waitUntilReady();
  // Sends SIGKILL.
  void kill();
  // Waits for the child to end: its exit status, or -1 when a signal ended it.
  int wait();

 private:
  pid_t pid_ = -1;
  int readyFd_ = -1;
  bool reaped_ = false;
};

}  // namespace orvel::test_support
