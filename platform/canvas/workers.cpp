#include "platform/canvas/workers.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// How long a thread keeps looking, beyond its first 63 pauses (a few microseconds),
// before it sleeps: not at all. A present's passes follow each other within
// microseconds and a helper finishes its last piece soon after the caller, but
// spinning 100 or 300 us longer made no difference to a 4K page turn that could be
// told from the noise, and a spinning thread holds a core. A waiting program's
// helpers are asleep right after its last present.
constexpr auto kSpin = std::chrono::microseconds(0);

// Calls done() until it is true, spinning at first and then sleeping on `word` while
// it holds `value()`.
template <typename T, typename Done, typename Value>
void Await(const std::atomic<T>& word, Done done, Value value) {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (int spins = 0; !done(); ++spins) {
    if (spins % 64 != 63 || std::chrono::steady_clock::now() < until) {
      Pause();
      continue;
    }
    // Spun long enough: sleep until the word changes.
    for (T seen = value(); !done(); seen = value()) word.wait(seen, std::memory_order_acquire);
    return;
  }
}

}  // namespace

int Workers::DefaultHelpers() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers);
}

Workers& Workers::Shared() {
  static Workers workers(DefaultHelpers());
  return workers;
}

Workers::Workers(int helpers) { SetHelpers(helpers); }

Workers::~Workers() { Stop(); }

void Workers::SetHelpers(int helpers) {
  std::lock_guard<std::mutex> running(run_);
  Stop();
  stop_ = false;
  for (int i = 0; i < helpers; ++i) {
    try {
      threads_.emplace_back([this, lane = i + 1, seen = generation_.load()] { Help(lane, seen); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the passes run on those there are
    }
  }
}

void Workers::Stop() {
  if (threads_.empty()) return;
  stop_ = true;
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

void Workers::Dispatch(int count, void* task, Call call) {
  count_ = count;
  task_ = task;
  call_ = call;
  next_.store(0, std::memory_order_relaxed);
  busy_.store(static_cast<int>(threads_.size()), std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  Take(0);
  // Every helper has seen this pass before the next one begins: none can take a piece
  // of the next with this one's task.
  Await(
      busy_, [this] { return busy_.load(std::memory_order_acquire) == 0; },
      [this] { return busy_.load(std::memory_order_acquire); });
}

void Workers::Take(int lane) {
  for (int i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) call_(task_, i, lane);
}

void Workers::Help(int lane, std::uint32_t seen) {
  for (;;) {
    Await(
        generation_, [&] { return generation_.load(std::memory_order_acquire) != seen; },
        [&] { return seen; });
    seen = generation_.load(std::memory_order_acquire);
    if (stop_) return;
    Take(lane);
    if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) busy_.notify_one();
  }
}

}  // namespace platform
