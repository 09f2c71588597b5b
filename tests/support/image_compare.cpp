/*
 * Compares a picture drawn by a test with a committed reference PNG below the tests folder. Both
 * public overloads wrap their picture source in a writer callback and pass it to
 * MatchesReferenceWith. If the reference is missing, that function writes it and fails. Otherwise
 * it writes the drawn picture to a temporary PNG and loads both through cairo into 0x00RRGGBB
 * arrays. It then counts the pixels whose largest channel difference exceeds the tolerance. On a
 * match any NAME-ACTUAL.png is removed; on a size mismatch or too many differing pixels the drawn
 * picture is written there and the message names it.
 */
#include "tests/support/image_compare.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

namespace {

// One decoded picture stored row by row with no padding, so pixel (x, y) sits at index y * width +
// x.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

bool Load(const std::string& path, Image& image) {
  // cairo reports a failed read through the surface status, so that status decides the result and
  // the surface is destroyed on both paths.
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    image.width = cairo_image_surface_get_width(s);
    image.height = cairo_image_surface_get_height(s);
    // The stride is in bytes and may include row padding; dividing by 4 gives it in 32-bit pixels,
    // so row y of the surface starts at data[y * stride].
    int stride = cairo_image_surface_get_stride(s) / 4;
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Masking with 0xFFFFFF drops the top byte, so only colour takes part in the comparison; for
    // example 0xFF336699 becomes 0x336699.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        image.pixels[static_cast<std::size_t>(y) * image.width + x] = data[y * stride + x] & 0xFFFFFFu;
  }
  cairo_surface_destroy(s);
  return ok;
}

// The largest of the three per-channel absolute differences: pixels with channels (16, 32, 48) and
// (26, 32, 16) differ by 10, 0 and 32, giving 32.
int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16})
    d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return d;
}

std::string TestsFolder() {
  // TEST_DATA in the environment overrides the build-time folder TEST_DATA_DIR.
  const char* dir = std::getenv("TEST_DATA");
  return dir != nullptr ? dir : TEST_DATA_DIR;
}

// `write` writes the picture drawn as a PNG at the path it is given.
::testing::AssertionResult MatchesReferenceWith(const std::function<bool(const std::string&)>& write,
                                                const std::string& reference,
                                                ImageTolerance tolerance) {
  namespace fs = std::filesystem;
  fs::path ref = fs::path(TestsFolder()) / (reference + ".png");
  fs::path actual = fs::path(TestsFolder()) / (reference + "-ACTUAL.png");
  // A missing reference is written from the drawn picture so it can be inspected, and the
  // assertion still fails.
  if (!fs::exists(ref)) {
    fs::create_directories(ref.parent_path());
    if (!write(ref.string())) return ::testing::AssertionFailure() << "cannot write " << ref;
    return ::testing::AssertionFailure()
           << "no reference picture: wrote " << ref << "; look at it and commit it";
  }
  // The process id and the reference stem keep parallel test processes from writing the same
  // temporary file.
  std::string drawn_path = (fs::temp_directory_path() /
                            ("drawn-" + std::to_string(getpid()) + "-" + ref.stem().string() + ".png"))
                               .string();
  Image expected, drawn;
  if (!Load(ref.string(), expected)) return ::testing::AssertionFailure() << "cannot read " << ref;
  if (!write(drawn_path) || !Load(drawn_path, drawn))
    return ::testing::AssertionFailure() << "cannot write the picture drawn";
  fs::remove(drawn_path);

  int differing = 0, worst = 0;
  // Pixels are compared index by index only when both sizes agree; a size mismatch is marked by
  // differing = -1, so the message below reports the two sizes instead of a count.
  if (expected.width == drawn.width && expected.height == drawn.height) {
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
      int d = ChannelDifference(expected.pixels[i], drawn.pixels[i]);
      worst = std::max(worst, d);
      // A pixel counts when its largest channel difference exceeds tolerance.channel; with
      // kWithText a difference of 48 passes and 49 counts.
      differing += d > tolerance.channel;
    }
    if (differing <= tolerance.pixels) {
      // On success a NAME-ACTUAL.png left by an earlier failing run is removed.
      fs::remove(actual);
      return ::testing::AssertionSuccess();
    }
  } else {
    differing = -1;
  }
  // The drawn picture is written again, beside the reference, for inspection; the result of this
  // write is not checked.
  write(actual.string());
  auto failure = ::testing::AssertionFailure();
  if (differing < 0)
    failure << "the picture is " << drawn.width << "x" << drawn.height << ", the reference "
            << expected.width << "x" << expected.height;
  else
    failure << differing << " pixels differ from " << ref << " (allowed " << tolerance.pixels
            << " beyond " << tolerance.channel << "; the largest difference is " << worst << ")";
  return failure << "; the picture drawn is " << actual;
}

}  // namespace

::testing::AssertionResult MatchesReference(platform::HeadlessHost& host,
                                            const std::string& reference,
                                            ImageTolerance tolerance) {
  return MatchesReferenceWith([&](const std::string& path) { return host.WritePng(path); },
                              reference, tolerance);
}

::testing::AssertionResult MatchesReference(const std::string& png_path,
                                            const std::string& reference,
                                            ImageTolerance tolerance) {
  return MatchesReferenceWith(
      [&](const std::string& path) {
        std::error_code error;
        std::filesystem::copy_file(png_path, path,
                                   std::filesystem::copy_options::overwrite_existing, error);
        return !error;
      },
      reference, tolerance);
}

}  // namespace testing_support
