#pragma once
// The runtime's values as the engine and the lessons name them: the numbers, strings,
// errors, checked arrays and code page 932 conversion of common/, in namespace eng.
#include "common/cp932.h"
#include "common/values.h"

namespace eng {
using namespace common;
}  // namespace eng
