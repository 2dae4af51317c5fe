// The padded and plain number texts of any double, read back by the leading-number grammar.
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "text/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    if (size < sizeof(double)) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const std::string padded = PaddedNumberText(value);
    const std::string plain = PlainNumberText(value);
    if (!std::isfinite(value)) return 0;
    // Fifteen significant digits come back to within a few parts in 1e15 of the value.
    for (const std::string& text : {padded, plain}) {
        const std::optional<double> back = ReadLeadingNumber(text);
        fuzz::Check(back.has_value(), "a number text reads as a number");
        if (std::fabs(value) > 1e-300 && std::fabs(value) < 1e300)
            fuzz::Check(std::fabs(*back - value) <= 1e-14 * std::fabs(value),
                        "a number text reads back as its value");
    }
    return 0;
}
