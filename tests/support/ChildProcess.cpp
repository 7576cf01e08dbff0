/*
 * Runs a function in a forked child joined to the parent by a pipe: one byte means ready, end of
 * file means the child ended first.
 */
#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvel::test_support {

ChildProcess::ChildProcess(const std::function<int(const Ready& ready)>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int writeFd = fds[1];
    const int status = body([writeFd] { (void)!::write(writeFd, "r", 1); });
    ::_exit(status);
  }
  ::close(fds[1]);
  // End of file can come only because the parent has closed its own write end.
  readyFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (started() && !reaped_) {
    // Killed first, or the wait could block for as long as the child runs.
    kill();
    wait();
  }
  if (readyFd_ >= 0) ::close(readyFd_);
}

bool ChildProcess::waitUntilReady() {
  if (!started()) return false;
  char signal = 0;
  return ::read(readyFd_, &signal, 1) == 1;
}

void ChildProcess::kill() {
  if (started() && !reaped_) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
  if (!started() || reaped_) return -1;
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) return -1;
  // Once reaped, the process id may be reused, so `kill` must not signal it again.
  reaped_ = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace orvel::test_support
