#pragma once

#include "session/Control.h"

namespace orivane {

// The number an entry box holds: the leading decimal number of its text, 0 when none.
double BoxNumber(const Control& box);

}  // namespace orivane
