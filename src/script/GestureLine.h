#pragma once

#include <ctime>
#include <string>

#include "session/UserGesture.h"

namespace orivane {

// The scenario line that makes the runner perform the gesture again, exactly: numbers are
// written in their shortest form that reads back to the same value. A gesture the language
// cannot carry (a text with line breaks typed into a box of several lines) gives a comment that
// says so, as a replay cannot do it.
std::string GestureLine(const UserGesture& g);

// "clock YYYY-MM-DD hh:mm:ss".
std::string ClockLine(const std::tm& time);

// The name by which a scenario reaches the gesture's control or window.
std::string TargetName(const UserGesture& g);

}  // namespace orivane
