/*
 * Builds the text that stops a command at an unusable number: what it is, where it stands, what is
 * wrong with it and what to check.
 */
#include "commands/report/UnusableNumberMessage.h"

#include <cmath>

#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

std::string UnusableNumberText(const UnusableNumber& u, std::string_view check) {
    std::string text = "The " + u.what;
    // An angle takes precedence over a point index, and index 0 means no position is named.
    if (u.angle) {
        text += " at " + PlainNumberText(*u.angle) + "\u00b0";
    } else if (u.index != 0) {
        text += " at point " + std::to_string(u.index);
    }
    text += " is ";
    if (std::isnan(u.value)) {
        text += "not a number";
    } else if (std::isinf(u.value)) {
        text += "infinite";
    } else {
        // NaN and infinity are sorted out above, so this value is finite and can be printed.
        text += PlainNumberText(u.value) + ", too large to be shown or stored";
    }
    return text + ": no result is given." + NewLine + std::string(check);
}

}  // namespace orivane
