/*
 * Reads a RAS text file as a small state machine over its lines. ReadRas makes a RasReader for one
 * call; Read feeds each line to Line, which switches between header and profile at the markers and
 * collects keys or data lines. At the end of a profile, EndProfile hands the collected lines to
 * ReadRigakuProfile and the keys, through ConditionsOf, to FinishRigakuScan, then stores the scan.
 * The first failure refuses the whole file, even when earlier blocks were read.
 */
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
    // Drops the leading asterisk; the caller has checked that the line is not empty and starts
    // with one.
    line.remove_prefix(1);
    const std::size_t blank = line.find_first_of(" \t");
    const std::string key(line.substr(0, blank));
    std::string value = blank == std::string_view::npos
                            ? std::string()
                            : TrimBlanks(std::string(line.substr(blank + 1)));
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // A key given twice in one header keeps its last value.
    keys[key] = value;
}

// A missing key and an unreadable number both give 0, so this serves only values for which 0 can
// mean not stated, such as the step.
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
    c.speedText = TextOf(keys, "MEAS_SCAN_SPEED");
    c.speedUnit = TextOf(keys, "MEAS_SCAN_SPEED_UNIT");
    c.intensityUnit = TextOf(keys, "MEAS_SCAN_UNIT_Y");
    c.sample = TextOf(keys, "FILE_SAMPLE");
    c.comment = TextOf(keys, "FILE_COMMENT");
    if (c.comment.empty()) c.comment = TextOf(keys, "FILE_MEMO");
    // The count, start and stop stay optional instead of falling back to 0: a scan may truly start
    // at 0, and FinishRigakuScan compares only what the header states.
    if (const auto it = keys.find("MEAS_DATA_COUNT"); it != keys.end())
        c.declaredPoints = ParseNumber(it->second);
    if (const auto it = keys.find("MEAS_SCAN_START"); it != keys.end())
        c.start = ParseNumber(it->second);
    if (const auto it = keys.find("MEAS_SCAN_STOP"); it != keys.end())
        c.stop = ParseNumber(it->second);
    for (int i = 0; i < 256; ++i) {
        const std::string n = std::to_string(i);
        const auto name = keys.find("MEAS_COND_AXIS_NAME-" + n);
        // Axes are numbered from 0 without gaps, so the first missing name ends the list; with
        // names 0, 1 and 3, axis 3 is not taken.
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

namespace {

// The blocks of a file, read a line at a time.
class RasReader {
  public:
    explicit RasReader(const ScanHeader& templateHeader) : template_(templateHeader) {
        read_.format = std::string(kFormat);
    }
    ScanFileRead Read(std::string_view bytes);

  private:
    // False with the reason in error_.
    bool Line(std::string_view line, std::size_t i);
    bool EndProfile(std::size_t i);
    bool Fail(std::size_t i, const std::string& what) {
        error_ = "line " + std::to_string(i + 1) + ": " + what;
        return false;
    }

    // Held by reference, so the template header must outlive the reader.
    const ScanHeader& template_;
    std::map<std::string, std::string> keys_;
    enum class Part { Outside, Header, Profile } part_ = Part::Outside;
    // Views of the profile's lines, not copies: the file's bytes must stay in place until
    // EndProfile has parsed them.
    std::vector<std::string_view> profile_;
    std::size_t profileLine_ = 0;
    // A header read since the last profile: the block it began has no points yet.
    bool headerPending_ = false;
    // *RAS_DATA_END was the last marker: a file cut short ends before it.
    bool ended_ = false;
    ScanFileRead read_;
    std::string error_;
};

bool RasReader::EndProfile(std::size_t i) {
    // An end marker is accepted only inside a profile, so a block cannot be stored twice by a
    // repeated *RAS_INT_END.
    if (part_ != Part::Profile) return Fail(i, "a profile ends that never began");
    part_ = Part::Outside;
    headerPending_ = false;
    XyScan scan;
    std::string error;
    // Blocks are counted from 1 in messages: with one scan stored, a failure here is reported as
    // "block 2: ".
    const std::string block = "block " + std::to_string(read_.scans.size() + 1) + ": ";
    // The order matters: the profile fills the scan's points, and only then can FinishRigakuScan
    // check them against the header and scale them.
    if (!ReadRigakuProfile(profile_, profileLine_, scan, error) ||
        !FinishRigakuScan(scan, ConditionsOf(keys_), std::string(kFormat), template_, error)) {
        error_ = block + error;
        return false;
    }
    if (read_.scans.size() >= MaxScansInFile) {
        error_ = "more than " + std::to_string(MaxScansInFile) + " blocks";
        return false;
    }
    read_.scans.push_back(std::move(scan));
    return true;
}

bool RasReader::Line(std::string_view line, std::size_t i) {
    const bool marker = line.substr(0, 5) == "*RAS_";
    // A marker after *RAS_DATA_END withdraws the end, so anything appended after it needs an end
    // marker of its own.
    if (marker) ended_ = false;
    if (line.substr(0, 17) == "*RAS_HEADER_START") {
        part_ = Part::Header;
        headerPending_ = true;
        // Keys of the block before must not leak into this one, where a key left out would
        // otherwise show the old value.
        keys_.clear();
    } else if (line.substr(0, 15) == "*RAS_HEADER_END") {
        part_ = Part::Outside;
    } else if (line.substr(0, 14) == "*RAS_INT_START") {
        part_ = Part::Profile;
        profile_.clear();
        profileLine_ = i + 2;
    } else if (line.substr(0, 12) == "*RAS_INT_END") {
        return EndProfile(i);
    } else if (line.substr(0, 13) == "*RAS_DATA_END") {
        ended_ = true;
    } else if (part_ == Part::Header && !line.empty() && line[0] == '*') {
        HeaderLine(line, keys_);
    } else if (part_ == Part::Profile) {
        // Checked before the line is kept, which bounds the memory a profile without an end can
        // take. Blank lines count here too.
        if (profile_.size() >= MaxVendorPoints)
            return Fail(i, "more than " + std::to_string(MaxVendorPoints) + " points");
        profile_.push_back(line);
    }
    return true;
}

ScanFileRead RasReader::Read(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Line(lines[i], i)) return UnreadableFile(kFormat, error_);
    }
    // The checks after the last line run from the most specific to the most general, so a file cut
    // inside a profile is reported as that and not just as lacking its end marker.
    if (part_ == Part::Profile)
        return UnreadableFile(kFormat, "the file ends inside a profile (no *RAS_INT_END)");
    const std::string next = "block " + std::to_string(read_.scans.size() + 1);
    if (headerPending_)
        return UnreadableFile(kFormat, "the file ends after the header of " + next +
                                           ", before its profile: it is cut short");
    if (read_.scans.empty()) return UnreadableFile(kFormat, "the file holds no profile");
    if (!ended_)
        return UnreadableFile(kFormat, "the file ends without *RAS_DATA_END: it is cut short");
    // The result is a member, so it needs an explicit move to avoid a copy; the reader is spent
    // afterwards.
    return std::move(read_);
}

}  // namespace

ScanFileRead ReadRas(std::string_view bytes, const ScanHeader& templateHeader) {
    return RasReader(templateHeader).Read(bytes);
}

}  // namespace orivane
