#pragma once

#include <string>

namespace orivane {

// Why a study refuses its inputs: the message box text and title the command shows.
struct StudyFault {
    std::string text;
    std::string title;
};

// A beam divergence at or below 0 would turn every predicted intensity into an infinity.
inline StudyFault DivergenceFault() {
    return {"The beam divergence must be greater than 0", "Invalid divergence"};
}

}  // namespace orivane
