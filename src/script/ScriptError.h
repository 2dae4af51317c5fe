#pragma once

#include <stdexcept>
#include <string>

namespace orivane {

// A line the runner cannot carry out: an unknown command, control, property or field, or
// arguments of the wrong form. The run stops with status 2 and names the line.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orivane
