#include "readers/RasFormat.h"

#include <map>

#include "readers/RigakuScan.h"
#include "readers/UxdFormat.h"
#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Rigaku RAS";

// `*KEY "value"` gives KEY and value.
void HeaderLine(std::string_view line, std::map<std::string, std::string>& keys) {
    line.remove_prefix(1);
    const std::size_t blank = line.find_first_of(" \t");
    const std::string key(line.substr(0, blank));
    std::string value = blank == std::string_view::npos
                            ? std::string()
                            : TrimBlanks(std::string(line.substr(blank + 1)));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    keys[key] = value;
}

double NumberOf(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto it = keys.find(key);
    return it != keys.end() ? ParseNumber(it->second).value_or(0) : 0;
}

std::string TextOf(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto it = keys.find(key);
    return it == keys.end() ? std::string() : TrimBlanks(ShownText(it->second));
}

RigakuConditions ConditionsOf(const std::map<std::string, std::string>& keys) {
    RigakuConditions c;
    c.axisName = TextOf(keys, "MEAS_SCAN_AXIS_X");
    c.step = NumberOf(keys, "MEAS_SCAN_STEP");
    c.speed = NumberOf(keys, "MEAS_SCAN_SPEED");
    c.speedUnit = TextOf(keys, "MEAS_SCAN_SPEED_UNIT");
    c.intensityUnit = TextOf(keys, "MEAS_SCAN_UNIT_Y");
    c.sample = TextOf(keys, "FILE_SAMPLE");
    c.comment = TextOf(keys, "FILE_COMMENT");
    if (c.comment.empty()) c.comment = TextOf(keys, "FILE_MEMO");
    if (const auto it = keys.find("MEAS_DATA_COUNT"); it != keys.end())
        c.declaredPoints = ParseNumber(it->second);
    for (int i = 0; i < 256; ++i) {
        const std::string n = std::to_string(i);
        const auto name = keys.find("MEAS_COND_AXIS_NAME-" + n);
        if (name == keys.end()) break;
        c.axes.push_back({name->second, TextOf(keys, "MEAS_COND_AXIS_POSITION-" + n),
                          TextOf(keys, "MEAS_COND_AXIS_UNIT-" + n)});
    }
    return c;
}

}  // namespace

bool IsRas(std::string_view head) {
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
    return head.substr(0, 15) == "*RAS_DATA_START";
}

ScanFileRead ReadRas(std::string_view bytes, const ScanHeader& templateHeader) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    std::map<std::string, std::string> keys;
    enum class Part { Outside, Header, Profile } part = Part::Outside;
    std::vector<std::string_view> profile;
    std::size_t profileLine = 0;
    bool sawEnd = false;
    ScanFileRead read;
    read.format = std::string(kFormat);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto where = [i] { return "line " + std::to_string(i + 1) + ": "; };
        if (line.substr(0, 17) == "*RAS_HEADER_START") {
            part = Part::Header;
            keys.clear();
        } else if (line.substr(0, 15) == "*RAS_HEADER_END") {
            part = Part::Outside;
        } else if (line.substr(0, 14) == "*RAS_INT_START") {
            part = Part::Profile;
            profile.clear();
            profileLine = i + 2;
        } else if (line.substr(0, 12) == "*RAS_INT_END") {
            if (part != Part::Profile)
                return UnreadableFile(kFormat, where() + "a profile ends that never began");
            part = Part::Outside;
            XyScan scan;
            std::string error;
            const std::string block = "block " + std::to_string(read.scans.size() + 1) + ": ";
            if (!ReadRigakuProfile(profile, profileLine, scan, error) ||
                !FinishRigakuScan(scan, ConditionsOf(keys), std::string(kFormat), templateHeader,
                                  error))
                return UnreadableFile(kFormat, block + error);
            if (read.scans.size() >= MaxScansInFile)
                return UnreadableFile(kFormat,
                                      "more than " + std::to_string(MaxScansInFile) + " blocks");
            read.scans.push_back(std::move(scan));
        } else if (line.substr(0, 13) == "*RAS_DATA_END") {
            sawEnd = true;
        } else if (part == Part::Header && !line.empty() && line[0] == '*') {
            HeaderLine(line, keys);
        } else if (part == Part::Profile) {
            if (profile.size() >= MaxVendorPoints)
                return UnreadableFile(
                    kFormat, where() + "more than " + std::to_string(MaxVendorPoints) + " points");
            profile.push_back(line);
        }
    }
    if (part == Part::Profile)
        return UnreadableFile(kFormat, "the file ends inside a profile (no *RAS_INT_END)");
    if (read.scans.empty()) return UnreadableFile(kFormat, "the file holds no profile");
    (void)sawEnd;
    return read;
}

}  // namespace orivane
