#pragma once
// A few threads that share the passes over megabytes of samples with the thread that
// draws: comparing a page with what was shown, and filtering it. Each pass is cut into
// pieces that touch disjoint samples and pixels, so the picture is the same whichever
// thread runs which piece; the caller waits until all are done. Between passes the
// threads sleep and cost nothing.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

class Workers {
 public:
  // The threads the canvas and the filter share: one fewer than the processor's
  // cores, at most kMostHelpers (a pass of a few megabytes gains little from more).
  static Workers& Shared();
  static constexpr int kMostHelpers = 3;
  static int DefaultHelpers();  // how many Shared() starts with

  explicit Workers(int helpers);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Threads a pass may run on: the caller's and the helpers'.
  int lanes() const { return static_cast<int>(threads_.size()) + 1; }
  // Stops the helpers and starts `helpers` new ones (tests run the passes on several
  // threads whatever the machine has, and on the caller's alone).
  void SetHelpers(int helpers);

  // Calls task(i, lane) for every i in [0, count), each once, on the caller's thread
  // and the helpers; `lane` (0 to lanes() - 1) names the thread, for scratch space of
  // its own. Returns when every call has returned. The task must not throw. A Run
  // from inside a task, or from a second thread while one runs, runs on its caller's
  // thread alone.
  template <typename F>
  void Run(int count, F&& task) {
    if (count <= 0) return;
    std::unique_lock<std::mutex> running(run_, std::try_to_lock);
    if (!running.owns_lock() || threads_.empty() || count == 1) {
      for (int i = 0; i < count; ++i) task(i, 0);
      return;
    }
    using Task = std::remove_reference_t<F>;
    Dispatch(count, const_cast<void*>(static_cast<const void*>(&task)),
             [](void* t, int i, int lane) { (*static_cast<Task*>(t))(i, lane); });
  }

 private:
  using Call = void (*)(void* task, int i, int lane);
  void Dispatch(int count, void* task, Call call);
  void Take(int lane);  // runs pieces until none is left
  void Help(int lane, std::uint32_t seen);
  void Stop();

  std::mutex run_;  // held by the Run in progress
  std::vector<std::thread> threads_;
  // The pass in progress, written before generation_ moves on.
  int count_ = 0;
  void* task_ = nullptr;
  Call call_ = nullptr;
  bool stop_ = false;
  std::atomic<std::uint32_t> generation_{0};  // one more for every pass (and for the stop)
  std::atomic<int> next_{0};                  // the next piece to take
  std::atomic<int> busy_{0};                  // helpers not yet done with the pass
};

}  // namespace platform
