#pragma once
// The shared variables and arrays through which lessons and engine routines hand
// values to one another (the caller writes them just before a call and reads the
// results just after), and the formula markup's special characters.
#include "engine/basic.h"

namespace eng {

#define NUM(name) inline Num name = 0;
#define STR(name) inline Str name;
#define NUM_ARRAY(name) inline Array<Num> name;
#define STR_ARRAY(name) inline Array<Str> name;
#include "engine/shared_vars.def"
#include "engine/shared_vars_figures.def"
#undef NUM
#undef STR
#undef NUM_ARRAY
#undef STR_ARRAY

// Every number back to 0, every string to "", every array uncreated: the state a
// program starts with. Tests call it between runs.
void ResetSharedState();
// Creates the 25 arrays with their bounds, in start-up's order.
void CreateSharedArrays();

// The markup characters of the formula drawer, as code page 932 bytes.
namespace markup {
inline constexpr char kFraction = '\xC0';  // "ﾀ": opens and closes a stacked fraction
inline constexpr char kRootEnd = '\xDD';   // "ﾝ": ends the bar of a root
inline constexpr char kRaise = '^';
inline constexpr char kSmallRaise = '\\';
inline constexpr char kRoot = '!';
inline constexpr char kTallRoot = '#';
inline constexpr char kPlusMinus = '@';
inline constexpr char kTimes = '*';
inline constexpr char kDivide = '/';
inline constexpr char kDegree = '%';
inline constexpr char kParallelogram = '&';
}  // namespace markup

}  // namespace eng
