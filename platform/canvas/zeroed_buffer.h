#pragma once
// A zeroed block of memory for the picture-sized arrays (the canvas's samples, the
// headless picture, the samples last shown), owned by one buffer at a time. Blocks
// this large come fresh from the kernel, so their zeroing costs nothing until a page
// is written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace platform {

class ZeroedBuffer {
 public:
  ZeroedBuffer() = default;
  // Throws std::bad_alloc where there is no memory.
  explicit ZeroedBuffer(std::size_t bytes)
      : data_(bytes == 0 ? nullptr : static_cast<std::uint8_t*>(std::calloc(bytes, 1))), size_(bytes) {
    if (bytes != 0 && data_ == nullptr) throw std::bad_alloc();
  }
  ZeroedBuffer(ZeroedBuffer&& other) noexcept
      : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  std::uint8_t* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint8_t[], Free> data_;
  std::size_t size_ = 0;
};

}  // namespace platform
