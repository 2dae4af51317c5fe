/*
 * Recognises a Rigaku ASC file from its first lines and refuses it with advice on what to export
 * instead. IsRigakuAsc does the telling apart; ReadRigakuAsc looks at neither of its arguments.
 */
#include "readers/RigakuAsc.h"

#include "readers/UxdFormat.h"
#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

bool IsRigakuAsc(std::string_view head) {
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(head);
    if (lines.empty() || TrimmedBlanks(lines.front()).substr(0, 1) != "*") return false;
    for (std::string_view line : lines) {
        const std::string_view key = TrimmedBlanks(line);
        for (std::string_view name : {std::string_view("*START"), std::string_view("*BEGIN")}) {
            if (key.substr(0, name.size()) != name) continue;
            const std::string_view after = key.substr(name.size());
            // The keyword must end here: "*START = 10" and a bare "*BEGIN" match, while a longer
            // key such as "*STARTED" does not.
            if (after.empty() || after[0] == ' ' || after[0] == '\t' || after[0] == '=')
                return true;
        }
    }
    return false;
}

ScanFileRead ReadRigakuAsc(std::string_view /*bytes*/, const ScanHeader& /*templateHeader*/) {
    return UnreadableFile("Rigaku ASC",
                          "a Rigaku ASC file, whose counts stand at positions its header states, "
                          "is not read: export the scan as RAS, RASX or two columns of text");
}

}  // namespace orivane
