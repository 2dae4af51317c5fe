// The scenario language: every line of the input read as a scenario line. A line that does not
// follow the language must be refused with a reason, never crash the runner.
#include "FuzzCheck.h"
#include "script/ScriptError.h"
#include "script/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    std::string_view text = fuzz::AsText(data, size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        try {
            ParseScriptLine(text.substr(0, end));
        } catch (const ScriptError& error) {
            fuzz::Check(error.what()[0] != '\0', "a refused line is given a reason");
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return 0;
}
