#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace platform::foundation {

// A thread for work that runs beside the thread that starts it, from the start. Linux queues a
// new thread on the processor of the thread that creates it, where it waits while its creator
// keeps working until a balancing pass moves it: about a millisecond, at times several. A worker
// thread therefore starts on another of the processors the process may use (when it may use
// more than one), and then may run on any of them. Joined when it goes.
class WorkerThread {
 public:
  // Throws std::system_error when no thread can be started. An exception that leaves `work` ends
  // the process, as it would from a std::thread.
  explicit WorkerThread(std::function<void()> work);
  WorkerThread(WorkerThread&& other) noexcept;
  // Joins this one's thread first.
  WorkerThread& operator=(WorkerThread&& other) noexcept;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread();

  // Waits for the work to end; once.
  void join();

 private:
  struct State;
  static void* run(void* state);
  std::unique_ptr<State> state_;
};

// `work` run on a worker thread, its result (or its exception) taken with get(); waited for when
// it goes. Throws std::system_error when no thread can be started.
template <class T>
class BackgroundWork {
 public:
  template <class Work>
  explicit BackgroundWork(Work&& work)
      : task_(std::forward<Work>(work)),
        result_(task_.get_future()),
        thread_([this] { task_(); }) {}
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Waits for the work and takes its result; once.
  T get() { return result_.get(); }

 private:
  std::packaged_task<T()> task_;
  std::future<T> result_;
  WorkerThread thread_;  // last, so that it is joined before the task goes
};

}  // namespace platform::foundation
