#pragma once
// A zeroed block of memory for the picture-sized arrays (the canvas's samples, the
// headless picture, the samples last shown), mapped so that the kernel may back it
// with large pages. Their rows are a few kilobytes apart: a pass down a column of
// small rectangles touches a new 4 KB page at every row, and with small pages the
// address translations missed at nearly every one of them.
#include <cstddef>
#include <cstdint>

namespace platform {

class LargeBuffer {
 public:
  LargeBuffer() = default;
  explicit LargeBuffer(std::size_t bytes);  // throws std::bad_alloc where there is no memory
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void Release();
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  void* mapping_ = nullptr;  // what was mapped, from which data_ is aligned
  std::size_t mapped_ = 0;
};

}  // namespace platform
