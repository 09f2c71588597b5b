// Tessaro's column subtraction, drawn in-process on the headless canvas: the row of
// changed signs stands clear of both rows, so that no sign of it joins one of theirs.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"
#include "tests/support/image_compare.h"
#include "tests/support/ink.h"

namespace {

using testing_support::HeadlessFixture;
using testing_support::InkDistance;

// Topic 4 ①: the teal "+-  -  +" between "2a+b=-4" and "-)3a+b=-9". Touching, its
// minus under the first row's "+" read as "2a±b" and its plus over "-9" as "=±9".
TEST(TessaroPlacements, ChangedSignsClearOfBothRows) {
  HeadlessFixture f;
  f.screen.Type("1\r" + std::string(20, ' '));
  EXPECT_THROW(tessaro::CoefficientsFromRootsTopic(), eng::ProgramEnd);
  // The subtraction's column, from its heading down to its rule.
  EXPECT_GE(InkDistance(f.screen.canvas(), {560, 130, 900, 255}, 3, 0, 10), 5);
}

}  // namespace
