#include "readers/XyScan.h"

namespace orivane {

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
    }
    return "";
}

}  // namespace orivane
