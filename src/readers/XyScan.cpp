/*
 * Finds an axis among the fixed positions of a scan and puts a reader's failure into words. The
 * text is built from the fault code and line number that a reader stored.
 */
#include "readers/XyScan.h"

#include "readers/DataField.h"
#include "text/LineText.h"

namespace orivane {

const FixedPosition* ScanInfo::Fixed(std::string_view name) const {
    // Both names are lowered, so "OMEGA" finds "Omega"; of two equal names the first stored wins.
    // The pointer leads into `fixed` and dies when that vector reallocates.
    const std::string wanted = AsciiLower(name);
    for (const FixedPosition& f : fixed) {
        if (AsciiLower(f.axis) == wanted) return &f;
    }
    return nullptr;
}

std::string FailureText(const ScanFailure& failure) {
    const std::string where = "line " + std::to_string(failure.line) + ": ";
    switch (failure.fault) {
        case ScanFault::None:
            return "";
        case ScanFault::TooManyHeaderLines:
            return where + "more than " + std::to_string(MaxScanLines) + " header lines";
        case ScanFault::TooManyDataLines:
            return where + "more than " + std::to_string(MaxScanLines) + " data lines";
        case ScanFault::NoSeparator:
            return where + "numbers must be separated by blanks or tabs";
        case ScanFault::NotANumber:
            return where + "a field holds no number";
        case ScanFault::MissingNumber:
            return where + "a number is missing";
        case ScanFault::TooManyDigits:
            return where + "a number has more than " + std::to_string(MaxSignificantDigits) +
                   " significant digits";
        // The reason already names the place in the file, so no line prefix is added.
        case ScanFault::Unreadable:
            return failure.reason;
    }
    return "";
}

}  // namespace orivane
