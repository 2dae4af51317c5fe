/*
 * Reads an entry box's text as a number through LeadingNumber.
 */
#include "session/BoxNumber.h"

#include "text/NumberText.h"

namespace orivane {

double BoxNumber(const Control& box) {
    return LeadingNumber(box.Text());
}

}  // namespace orivane
