/*
 * Starts a pthread on a processor other than its creator's where it can, then lets it widen its
 * affinity again before the work begins. The constructor fills a heap-held State and hands run its
 * raw address, which stays valid when the WorkerThread is moved. The destructor and move
 * assignment join first, so the State outlives the thread that uses it.
 */
#include "platform/foundation/WorkerThread.h"

#include <system_error>

#include <pthread.h>
#include <sched.h>

namespace platform::foundation {

struct WorkerThread::State {
  std::function<void()> work;
  pthread_t thread{};
  bool joinable = false;
  // The processors the creator may use, which the worker takes back once it runs.
  cpu_set_t everywhere{};
  bool restoreAffinity = false;
};

void* WorkerThread::run(void* data) {
  auto* state = static_cast<State*>(data);
  if (state->restoreAffinity) {
    ::sched_setaffinity(0, sizeof state->everywhere, &state->everywhere);
  }
  state->work();
  return nullptr;
}

WorkerThread::WorkerThread(std::function<void()> work) : state_(std::make_unique<State>()) {
  state_->work = std::move(work);
  pthread_attr_t attributes;
  if (const int error = ::pthread_attr_init(&attributes); error != 0) {
    throw std::system_error(error, std::generic_category(), "cannot start a thread");
  }
  if (::sched_getaffinity(0, sizeof state_->everywhere, &state_->everywhere) == 0) {
    cpu_set_t elsewhere = state_->everywhere;
    if (const int here = ::sched_getcpu(); here >= 0 && here < CPU_SETSIZE)
      CPU_CLR(here, &elsewhere);
    // With processors {0, 1} and the creator on 0, the thread starts on 1. With {0} alone the
    // count is zero, and the attributes keep their default affinity.
    state_->restoreAffinity =
        CPU_COUNT(&elsewhere) > 0 &&
        ::pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
  }
  // The new thread may run before this call returns, so whatever run reads must be set by now.
  const int error = ::pthread_create(&state_->thread, &attributes, run, state_.get());
  ::pthread_attr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a thread");
  state_->joinable = true;
}

WorkerThread::WorkerThread(WorkerThread&& other) noexcept = default;

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    // Replacing state_ without joining would free the State under a running thread.
    join();
    state_ = std::move(other.state_);
  }
  return *this;
}

WorkerThread::~WorkerThread() { join(); }

void WorkerThread::join() {
  // state_ is null once this object has been moved from.
  if (!state_ || !state_->joinable) return;
  ::pthread_join(state_->thread, nullptr);
  state_->joinable = false;
}

}  // namespace platform::foundation
