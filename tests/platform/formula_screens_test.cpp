// One formula page of each program, drawn by the program itself on the headless host
// and compared with a reference picture: stacked fractions, plus-minus signs beside
// them, roots with their bars and the italic letters, in the colours of the palette.
// Each glyph's ink keeps clear of its neighbours here; a change to the palette or to
// where a face puts its ink inside the cells shows up in these pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/support/image_compare.h"
#include "tests/support/replay.h"

namespace {

using testing_support::Replay;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct Screen {
  const char* reference;  // below tests/
  const char* program;
  std::string keys;       // ends at the key wait whose screen is kept
};

TEST(FormulaScreens, OnePageOfEachProgramMatchesItsReference) {
  const Screen screens[] = {
      // Topic 4 ⑦: "x=-3/2±√5/2" and the answer over one bar.
      {"platform/reference/screens/halvane_odd_coefficient", "halvane", "4\\r7\\r" + Spaces(13)},
      // Topic 2 ②: the formula with the coefficients put in, roots over fractions.
      {"platform/reference/screens/tessaro_formula_worked", "tessaro", "2\\r2\\r" + Spaces(9)},
      // Topic 4 ①: the formula worked to "=3±√3", beside the moving-points figure.
      {"platform/reference/screens/corrimel_triangle_area", "corrimel", "4\\r1\\r  1" + Spaces(20)},
  };
  namespace fs = std::filesystem;
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.reference);
    ReplayOptions options;
    options.program = s.program;
    options.keys = s.keys;
    options.png_path = (fs::temp_directory_path() /
                        ("screen-" + std::to_string(getpid()) + "-" + fs::path(s.reference).stem().string() + ".png"))
                           .string();
    ReplayResult r = Replay(options);
    EXPECT_EQ(r.status, 2) << "the run stops at the wait of the page";
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_TRUE(testing_support::MatchesReference(options.png_path, s.reference,
                                                  testing_support::kWithText));
    fs::remove(options.png_path);
  }
}

}  // namespace
