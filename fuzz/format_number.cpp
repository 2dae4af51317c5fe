// Numbers by a pattern: the first eight bytes are the value (the first four also a float), the
// rest the pattern. The quick integer route and a pattern read once must give what the decimal
// form gives.
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "text/NumberPattern.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    if (size < sizeof(double)) return 0;
    double value = 0;
    float single = 0;
    std::memcpy(&value, data, sizeof value);
    std::memcpy(&single, data, sizeof single);
    const std::string_view pattern = fuzz::AsText(data + sizeof value, size - sizeof value);
    fuzz::Check(FormatNumber(value, pattern) == FormatNumberByDecimalForm(value, pattern),
                "FormatNumber agrees with its decimal form");
    // A pattern read once for a whole result file must write what the pattern text writes.
    fuzz::Check(NumberPattern(pattern).Text(value) == FormatNumberByDecimalForm(value, pattern),
                "a read pattern agrees with the decimal form");
    fuzz::Check(FormatSingle(single, pattern) == FormatSingleByDecimalForm(single, pattern),
                "FormatSingle agrees with its decimal form");
    // The pattern's characters, however its bytes stand, hold all its bytes.
    std::string joined;
    for (const std::string_view character : SplitCharacters(pattern)) joined += character;
    fuzz::Check(joined == pattern, "the characters of a text hold all its bytes");
    fuzz::Check(
        static_cast<std::size_t>(CharacterCount(pattern)) == SplitCharacters(pattern).size(),
        "the character count is the number of characters");
    return 0;
}
