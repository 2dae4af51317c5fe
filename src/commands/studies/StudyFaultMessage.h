#pragma once

#include <string>
#include <string_view>

#include "analysis/studies/StudyFault.h"

namespace orivane {

struct StudyFaultMessage {
    std::string text;
    std::string title;
};

// The message box that refuses a study's inputs; `offsetText` is the theta offset as entered,
// which the message names when it is not a number.
StudyFaultMessage MessageOf(StudyFault fault, std::string_view offsetText = {});

}  // namespace orivane
