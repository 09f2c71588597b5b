#include "platform/canvas/large_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_LARGE_FROM_HEAP 1  // where the address checker watches the heap's edges
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_LARGE_FROM_HEAP 1
#endif
#endif

namespace platform {

LargeBuffer::LargeBuffer(std::size_t bytes) {
  if (bytes == 0) return;
#if PLATFORM_LARGE_FROM_HEAP
  data_ = static_cast<std::uint8_t*>(std::calloc(bytes, 1));
  if (data_ == nullptr) throw std::bad_alloc();
#else
  // Mapped a large page more than asked, so that the block can start on a large page's
  // boundary; the pages left over before and after it are given back. Fresh anonymous
  // pages read as zero.
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  mapped_ = bytes + kLargePage;
  void* mapping = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t used_end = (aligned + bytes + page - 1) / page * page;
  const std::uintptr_t end = start + mapped_;
  if (aligned > start) munmap(mapping, aligned - start);
  if (end > used_end) munmap(reinterpret_cast<void*>(used_end), end - used_end);
  mapping_ = reinterpret_cast<void*>(aligned);
  mapped_ = used_end - aligned;
  // Only a hint: where large pages are not to be had, the block is as fast as before.
#ifdef MADV_HUGEPAGE
  madvise(mapping_, mapped_, MADV_HUGEPAGE);
#endif
  data_ = static_cast<std::uint8_t*>(mapping_);
#endif
  size_ = bytes;
}

LargeBuffer::~LargeBuffer() { Release(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mapped_(std::exchange(other.mapped_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

void LargeBuffer::Release() {
  if (mapping_ != nullptr)
    munmap(mapping_, mapped_);
  else
    std::free(data_);  // from the heap, or nullptr
  data_ = nullptr;
  size_ = 0;
  mapping_ = nullptr;
  mapped_ = 0;
}

}  // namespace platform
