#include "readers/UxdFormat.h"

#include <initializer_list>
#include <map>

#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Bruker UXD";

std::string Unquoted(std::string_view value) {
    std::string v = TrimBlanks(std::string(value));
    if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// The part of a data marker before COUNTS or CPS names the x column; none means counts alone.
bool DataMarker(std::string_view key, std::string& axis, bool& perSecond) {
    for (std::string_view unit : {std::string_view("COUNTS"), std::string_view("CPS")}) {
        if (key.size() >= unit.size() && key.substr(key.size() - unit.size()) == unit) {
            axis = std::string(key.substr(0, key.size() - unit.size()));
            perSecond = unit == "CPS";
            return true;
        }
    }
    return false;
}

class UxdReader {
  public:
    explicit UxdReader(const ScanHeader& templateHeader) : template_(templateHeader) {}
    ScanFileRead Read(std::string_view bytes);

  private:
    double Key(const std::string& name, double otherwise = 0) const {
        const auto it = keys_.find(name);
        return it != keys_.end() ? ParseNumber(it->second).value_or(otherwise) : otherwise;
    }
    bool Finish(XyScan& scan, bool perSecond, std::size_t line);
    // The key's value, under the first of its names the file uses.
    const std::string* Value(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            const auto it = keys_.find(name);
            if (it != keys_.end()) return &it->second;
        }
        return nullptr;
    }

    const ScanHeader& template_;
    std::map<std::string, std::string> keys_;
    std::vector<XyScan> scans_;
    std::string error_;
    // Values of two-column data lines beyond the angle and the intensity in the range being read,
    // counted for its note.
    std::size_t skippedColumns_ = 0;
};

bool UxdReader::Finish(XyScan& scan, bool perSecond, std::size_t line) {
    const std::string where = "the range ending at line " + std::to_string(line) + ": ";
    if (scan.y.empty()) {
        error_ = where + "no points";
        return false;
    }
    // Version 3 files count a range's points in _STEPCOUNT, the text dumps of RAW files in
    // _STEPS.
    for (const char* name : {"STEPCOUNT", "STEPS"}) {
        const auto declared = keys_.find(name);
        if (declared == keys_.end()) continue;
        const std::optional<double> count = ParseNumber(declared->second);
        if (count && *count != static_cast<double>(scan.y.size())) {
            error_ = where + "_" + name + " says " + declared->second + " points but " +
                     std::to_string(scan.y.size()) + " follow";
            return false;
        }
    }
    ScanInfo& info = scan.info;
    info.format = std::string(kFormat) +
                  (keys_.count("FILEVERSION") != 0 ? " " + keys_["FILEVERSION"] : std::string());
    // A RAW file's text dump names the drive that moved as its stepping drive.
    const std::string* drive = Value({"DRIVE", "STEPPING_DRIVE"});
    info.axisName = drive != nullptr && !drive->empty() ? *drive : "COUPLED";
    info.axis = AxisOfName(info.axisName);
    if (info.axis == ScanAxis::Unknown) info.axis = ScanAxis::Coupled;
    info.sample = keys_.count("SAMPLE") != 0 ? keys_["SAMPLE"] : std::string();
    info.comment = keys_.count("COMMENT") != 0 ? keys_["COMMENT"] : std::string();
    const double detector = Key("FIXED_DETSLIT");
    if (detector > 0) {
        info.receivingSlit = detector;
        info.receivingUnit = "mm";
    }
    struct Drive {
        const char* key;
        const char* alias;  // the name a RAW file's text dump gives it
        const char* name;
    };
    for (const Drive d : {Drive{"2THETA", "TWOTHETA", "2Theta"}, Drive{"THETA", "OMEGA", "Omega"},
                          Drive{"KHI", "KHI", "Chi"}, Drive{"PHI", "PHI", "Phi"}}) {
        const std::string* text = Value({d.key, d.alias});
        const std::optional<double> value = text != nullptr ? ParseNumber(*text) : std::nullopt;
        if (!value) continue;
        const ScanAxis a = AxisOfName(d.name);
        const bool moves = a == info.axis || (info.axis == ScanAxis::Coupled &&
                                              (a == ScanAxis::TwoTheta || a == ScanAxis::Omega));
        if (!moves) info.fixed.push_back({d.name, *value, "deg"});
    }
    if (skippedColumns_ > 0) {
        info.notes.push_back(std::to_string(skippedColumns_) +
                             " values after the intensities of the data lines not read");
        skippedColumns_ = 0;
    }
    const double time = Key("STEPTIME");
    if (!perSecond && time > 0) {
        for (double& y : scan.y) y /= time;
        info.countsPerSecond = true;
    } else {
        info.countsPerSecond = perSecond;
    }
    info.countingTime = time > 0 ? time : 0;
    FinishVendorScan(scan, template_);
    if (scans_.size() >= MaxScansInFile) {
        error_ = "more than " + std::to_string(MaxScansInFile) + " ranges";
        return false;
    }
    scans_.push_back(std::move(scan));
    return true;
}

ScanFileRead UxdReader::Read(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    bool inData = false, pairs = false, perSecond = false, keysSeen = false;
    XyScan scan;
    std::size_t lineNumber = 0;
    // Lines are looked at in place.
    for (std::string_view raw : lines) {
        ++lineNumber;
        const std::string_view line = TrimmedBlanks(raw);
        // A comment line between a data marker and its first point is part of the range's head.
        if (inData && scan.y.empty() && !line.empty() && line[0] == ';') continue;
        const bool keyLine = !line.empty() && (line[0] == '_' || line[0] == ';');
        if (inData && (keyLine || line.empty())) {
            if (!Finish(scan, perSecond, lineNumber - 1)) return UnreadableFile(kFormat, error_);
            scan = XyScan();
            inData = false;
        }
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '_') {
            keysSeen = true;
            const std::size_t eq = line.find('=');
            const std::string key = AsciiLower(
                line.substr(1, eq == std::string_view::npos ? std::string_view::npos : eq - 1));
            std::string upper;
            for (char c : key) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
            const std::string name = TrimBlanks(upper);
            // A data marker may carry a value (_2THETACOUNTS = 1); the data follow it all the same.
            std::string axis;
            if (DataMarker(name, axis, perSecond)) {
                inData = true;
                pairs = !axis.empty();
                continue;
            }
            if (eq != std::string_view::npos) keys_[name] = Unquoted(line.substr(eq + 1));
            continue;
        }
        const NumberList list = ParseNumberList(line, 64);
        if (!list.Ok())
            return UnreadableFile(kFormat,
                                  "line " + std::to_string(lineNumber) + ": " + list.error);
        const std::vector<double>& values = list.values;
        if (!inData) {
            // A RAW file's text dump gives each range's keys and then its angle-intensity lines
            // with no data marker between.
            if (!keysSeen)
                return UnreadableFile(
                    kFormat, "line " + std::to_string(lineNumber) + ": numbers before any keyword");
            inData = true;
            pairs = true;
            perSecond = false;
        }
        if (scan.y.size() + values.size() > MaxVendorPoints)
            return UnreadableFile(kFormat, "line " + std::to_string(lineNumber) + ": more than " +
                                               std::to_string(MaxVendorPoints) + " points");
        if (pairs) {
            if (values.size() < 2)
                return UnreadableFile(kFormat, "line " + std::to_string(lineNumber) +
                                                   ": a point needs an angle and an intensity");
            scan.x.push_back(values[0]);
            scan.y.push_back(values[1]);
            skippedColumns_ += values.size() - 2;
        } else {
            const double start = Key("START"), step = Key("STEPSIZE");
            if (step == 0)
                return UnreadableFile(
                    kFormat, "line " + std::to_string(lineNumber) + ": counts without a _STEPSIZE");
            for (double v : values) {
                scan.x.push_back(start + step * static_cast<double>(scan.y.size()));
                scan.y.push_back(v);
            }
        }
    }
    if (inData && !Finish(scan, perSecond, lineNumber)) return UnreadableFile(kFormat, error_);
    if (scans_.empty()) return UnreadableFile(kFormat, "the file holds no range of points");
    ScanFileRead read;
    read.format = std::string(kFormat);
    read.scans = std::move(scans_);
    return read;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

bool IsUxd(std::string_view head) {
    for (std::string_view key : {std::string_view("_FILEVERSION"), std::string_view("_DRIVE="),
                                 std::string_view("_2THETACOUNTS"), std::string_view("_RANGE_CNT"),
                                 std::string_view("_STEPPING_DRIVE")}) {
        if (head.substr(0, key.size()) == key) return true;
        for (std::string_view end : {std::string_view("\n"), std::string_view("\r")}) {
            if (head.find(std::string(end) + std::string(key)) != std::string_view::npos)
                return true;
        }
    }
    return false;
}

ScanFileRead ReadUxd(std::string_view bytes, const ScanHeader& templateHeader) {
    return UxdReader(templateHeader).Read(bytes);
}

}  // namespace orivane
