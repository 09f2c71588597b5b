// The memory under the canvas and the pictures: zeroed, writable to its last byte
// whatever its size, and owned by one buffer at a time.
#include "platform/canvas/zeroed_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using platform::ZeroedBuffer;

TEST(ZeroedBuffer, IsZeroedAndWritableToItsLastByte) {
  // Around a page's size, and the canvas's own size.
  for (std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4097}, (std::size_t{2} << 20) + 1,
                           std::size_t{4052} * 2160}) {
    ZeroedBuffer buffer(size);
    ASSERT_EQ(buffer.size(), size);
    ASSERT_NE(buffer.data(), nullptr);
    EXPECT_TRUE(std::all_of(buffer.data(), buffer.data() + size, [](std::uint8_t b) { return b == 0; }))
        << size << " bytes";
    std::fill(buffer.data(), buffer.data() + size, std::uint8_t{0xA5});
    EXPECT_EQ(buffer.data()[size - 1], 0xA5);
  }
}

TEST(ZeroedBuffer, MovesOwnershipAndFreesOnce) {
  ZeroedBuffer a(3 << 20);
  a.data()[0] = 7;
  ZeroedBuffer b(std::move(a));
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.data()[0], 7);
  ZeroedBuffer c(100);
  c = std::move(b);  // c's own block is given back first
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(c.size(), std::size_t{3} << 20);
  EXPECT_EQ(c.data()[0], 7);
  c = ZeroedBuffer();  // as the samples shown are forgotten
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(c.data(), nullptr);
}

}  // namespace
