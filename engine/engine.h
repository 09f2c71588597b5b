#pragma once
// The lesson engine as the lessons see it: the runtime's operations, the shared
// variables, every engine routine and what every lesson step shares.
#include "engine/basic.h"
#include "engine/figures/figures.h"
#include "engine/input/input.h"
#include "engine/lesson.h"
#include "engine/shared.h"
#include "engine/text/text.h"
#include "engine/runtime.h"
