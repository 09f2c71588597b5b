// The threads that share the filter's passes: every piece of a pass runs exactly once
// and on a lane of its own thread, the pass is whole when Run returns (also when the
// helpers slept between passes), and a Run that cannot have the helpers (from inside a
// piece, or from a second thread) still runs every piece on its caller's thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/canvas/workers.h"

namespace {

using platform::Workers;

TEST(Workers, EveryPieceRunsOnceOnALaneOfItsOwn) {
  for (int helpers : {0, 1, 3, 7}) {
    Workers workers(helpers);
    ASSERT_EQ(workers.lanes(), helpers + 1);
    for (int count : {0, 1, 2, 5, 1000}) {
      SCOPED_TRACE(testing::Message() << helpers << " helpers, " << count << " pieces");
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      std::vector<std::atomic<std::thread::id>> lane_thread(static_cast<std::size_t>(workers.lanes()));
      std::atomic<bool> lane_shared{false}, lane_out_of_range{false};
      workers.Run(count, [&](int i, int lane) {
        runs[static_cast<std::size_t>(i)].fetch_add(1);
        if (lane < 0 || lane >= workers.lanes()) {
          lane_out_of_range = true;
          return;
        }
        // One thread a lane: its scratch space is its own.
        std::thread::id none{};
        auto& owner = lane_thread[static_cast<std::size_t>(lane)];
        if (!owner.compare_exchange_strong(none, std::this_thread::get_id()) && none != std::this_thread::get_id())
          lane_shared = true;
      });
      for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "piece " << i;
      EXPECT_FALSE(lane_out_of_range);
      EXPECT_FALSE(lane_shared);
      if (lane_thread[0].load() != std::thread::id{}) {
        EXPECT_EQ(lane_thread[0].load(), std::this_thread::get_id()) << "lane 0 is the caller's";
      }
    }
  }
}

// Many passes in a row, some after a pause long enough for the helpers to fall asleep:
// each pass's writes are all there when Run returns, and no piece of one pass runs in
// another.
TEST(Workers, EachPassIsWholeWhenRunReturns) {
  Workers workers(3);
  std::vector<int> cells(64);
  for (int pass = 1; pass <= 3000; ++pass) {
    if (pass % 300 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    workers.Run(static_cast<int>(cells.size()), [&](int i, int) { cells[static_cast<std::size_t>(i)] = pass; });
    for (std::size_t i = 0; i < cells.size(); ++i) ASSERT_EQ(cells[i], pass) << "cell " << i << " of pass " << pass;
  }
}

TEST(Workers, ARunWithoutTheHelpersRunsOnItsCallersThread) {
  Workers workers(3);
  // From inside a piece: the inner pass runs on that piece's thread.
  std::vector<std::atomic<int>> inner(8 * 16);
  std::atomic<bool> moved{false};
  workers.Run(8, [&](int i, int) {
    const std::thread::id me = std::this_thread::get_id();
    workers.Run(16, [&](int j, int lane) {
      if (lane != 0 || std::this_thread::get_id() != me) moved = true;
      inner[static_cast<std::size_t>(i * 16 + j)].fetch_add(1);
    });
  });
  EXPECT_FALSE(moved);
  for (std::size_t k = 0; k < inner.size(); ++k) ASSERT_EQ(inner[k].load(), 1) << "inner piece " << k;

  // From two threads at once: both passes are whole.
  std::vector<std::atomic<int>> a(5000), b(5000);
  std::thread other([&] {
    for (int round = 0; round < 50; ++round)
      workers.Run(static_cast<int>(b.size()), [&](int i, int) { b[static_cast<std::size_t>(i)].fetch_add(1); });
  });
  for (int round = 0; round < 50; ++round)
    workers.Run(static_cast<int>(a.size()), [&](int i, int) { a[static_cast<std::size_t>(i)].fetch_add(1); });
  other.join();
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].load(), 50) << i;
    ASSERT_EQ(b[i].load(), 50) << i;
  }
}

}  // namespace
