#pragma once

#include <string>

#include "session/QuestionId.h"

namespace orivane {

// What a command came to, for the hosts that run it without a screen: it did its work, it
// refused with the message it showed, or the user (or a host standing in) cancelled it at a
// question. The window ignores it; the batch and the module take their reasons from it.
struct CommandOutcome {
    enum class Kind { Done, Refused, Cancelled };

    Kind kind = Kind::Done;
    // The box that refused, or the question cancelled, with its title and text as shown.
    QuestionId question = QuestionId::None;
    std::string title;
    std::string text;

    bool Done() const { return kind == Kind::Done; }
    bool Refused() const { return kind == Kind::Refused; }
    bool Cancelled() const { return kind == Kind::Cancelled; }
};

}  // namespace orivane
