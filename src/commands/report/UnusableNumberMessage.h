#pragma once

#include <string>
#include <string_view>

#include "analysis/results/ResultNumbers.h"

namespace orivane {

// The message and title a command shows when it stops at a number a result cannot be given
// with; `check` says what the user should look at.
std::string UnusableNumberText(const UnusableNumber& u, std::string_view check);
inline constexpr const char* UnusableNumberTitle = "Result out of range";

}  // namespace orivane
