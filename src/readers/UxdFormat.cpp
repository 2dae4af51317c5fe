#include "readers/UxdFormat.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Bruker UXD";

// Takes off one pair of equal quotes, so 'Si' becomes Si while a value with unlike ends stays as
// it is. The length test keeps a lone quote from counting as both ends of a pair.
std::string Unquoted(std::string_view value) {
    std::string v = TrimBlanks(std::string(value));
    if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// The part of a data marker before COUNTS or CPS names the x column; none means counts alone.
bool DataMarker(std::string_view key, std::string& axis, bool& perSecond) {
    // The unit is matched at the end of the key, which must be in upper case already:
    // "2THETACOUNTS" gives the axis "2THETA", plain "COUNTS" gives an empty one. Without a match
    // both outputs keep their values.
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
    // The steps of Read: a line (the file's last without a line end when `last`), a line of
    // keys, a line of numbers, a range's end, the count of ranges.
    bool Line(std::string_view raw, std::size_t lineNumber, bool last);
    bool RangeCount();
    void KeyLine(std::string_view line);
    bool DataLine(std::string_view line, std::size_t lineNumber);
    bool Finish(XyScan& scan, bool perSecond, std::size_t line);
    // Finish's checks of what the range states of itself: its point count and counting time.
    bool DeclaredCount(const XyScan& scan, const std::string& where);
    bool CountingTime(double& time, const std::string& where);
    void FixedDrives(ScanInfo& info) const;
    // The key's value, under the first of its names the file uses.
    const std::string* Value(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            const auto it = keys_.find(name);
            if (it != keys_.end()) return &it->second;
        }
        return nullptr;
    }
    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    const ScanHeader& template_;
    std::map<std::string, std::string> keys_;
    std::vector<XyScan> scans_;
    std::string error_;
    XyScan scan_;
    bool inData_ = false, pairs_ = false, perSecond_ = false, keysSeen_ = false;
    // The data line before the one being read, and whether the one being read is the file's last
    // and has no line end (a file cut inside a number ends so).
    std::string_view previousData_;
    bool openLast_ = false;
    // Values of two-column data lines beyond the angle and the intensity in the range being read,
    // counted for its note.
    std::size_t skippedColumns_ = 0;
};

bool UxdReader::DeclaredCount(const XyScan& scan, const std::string& where) {
    // Version 3 files count a range's points in _STEPCOUNT, the text dumps of RAW files in
    // _STEPS.
    bool declared = false;
    for (const char* name : {"STEPCOUNT", "STEPS"}) {
        const auto it = keys_.find(name);
        if (it == keys_.end()) continue;
        const std::optional<double> count = ParseNumber(it->second);
        if (count && *count != static_cast<double>(scan.y.size()))
            return Fail(where + "_" + name + " says " + it->second + " points but " +
                        std::to_string(scan.y.size()) + " follow");
        declared = declared || count.has_value();
    }
    // A last line without a line end may be cut inside a number ("231" read as "2"): it is taken
    // when the range's count shows it whole and its fields are written as the line before.
    if (openLast_ && !declared)
        return Fail(where +
                    "the file's last line has no line end and the range states no "
                    "point count that shows it whole: it may be cut short");
    return true;
}

bool UxdReader::CountingTime(double& time, const std::string& where) {
    time = 0;
    const auto it = keys_.find("STEPTIME");
    if (it == keys_.end()) return true;
    const std::optional<double> t = ParseNumber(it->second);
    if (!t) return Fail(where + "_STEPTIME " + Quoted(it->second) + " is not a number");
    // A step time of 0 is written by software that kept no time: the counts stay counts.
    if (*t == 0) return true;
    if (const std::string fault = CountingTimeFault(*t); !fault.empty())
        return Fail(where + "_STEPTIME: " + fault);
    time = *t;
    return true;
}

void UxdReader::FixedDrives(ScanInfo& info) const {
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
}

bool UxdReader::Finish(XyScan& scan, bool perSecond, std::size_t line) {
    const std::string where = "the range ending at line " + std::to_string(line) + ": ";
    if (scan.y.empty()) return Fail(where + "no points");
    double time = 0;
    if (!DeclaredCount(scan, where) || !CountingTime(time, where)) return false;
    ScanInfo& info = scan.info;
    info.format = std::string(kFormat) +
                  (keys_.contains("FILEVERSION") ? " " + keys_["FILEVERSION"] : std::string());
    // A RAW file's text dump names the drive that moved as its stepping drive.
    const std::string* drive = Value({"DRIVE", "STEPPING_DRIVE"});
    info.axisName = drive != nullptr && !drive->empty() ? *drive : "COUPLED";
    info.axis = AxisOfName(info.axisName);
    if (info.axis == ScanAxis::Unknown) info.axis = ScanAxis::Coupled;
    info.sample = keys_.contains("SAMPLE") ? keys_["SAMPLE"] : std::string();
    info.comment = keys_.contains("COMMENT") ? keys_["COMMENT"] : std::string();
    const double detector = Key("FIXED_DETSLIT");
    if (detector > 0) {
        info.receivingSlit = detector;
        info.receivingUnit = "mm";
    }
    FixedDrives(info);
    if (skippedColumns_ > 0) {
        info.notes.push_back(std::to_string(skippedColumns_) +
                             " values after the intensities of the data lines not read");
        skippedColumns_ = 0;
    }
    if (!perSecond && time > 0) {
        for (double& y : scan.y) y /= time;
        info.countsPerSecond = true;
    } else {
        info.countsPerSecond = perSecond;
    }
    info.countingTime = time;
    FinishVendorScan(scan, template_);
    if (scans_.size() >= MaxScansInFile)
        return Fail("more than " + std::to_string(MaxScansInFile) + " ranges");
    scans_.push_back(std::move(scan));
    return true;
}

void UxdReader::KeyLine(std::string_view line) {
    keysSeen_ = true;
    const std::size_t eq = line.find('=');
    const std::string key =
        AsciiLower(line.substr(1, eq == std::string_view::npos ? std::string_view::npos : eq - 1));
    std::string upper;
    for (char c : key) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    const std::string name = TrimBlanks(upper);
    // A data marker may carry a value (_2THETACOUNTS = 1); the data follow it all the same.
    std::string axis;
    if (DataMarker(name, axis, perSecond_)) {
        inData_ = true;
        pairs_ = !axis.empty();
        return;
    }
    if (eq != std::string_view::npos) keys_[name] = Unquoted(line.substr(eq + 1));
}

bool UxdReader::DataLine(std::string_view line, std::size_t lineNumber) {
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    const NumberList list = ParseNumberList(line, 64);
    if (!list.Ok()) return Fail(at + list.error);
    const std::vector<double>& values = list.values;
    if (!inData_) {
        // A RAW file's text dump gives each range's keys and then its angle-intensity lines
        // with no data marker between.
        if (!keysSeen_) return Fail(at + "numbers before any keyword");
        inData_ = true;
        pairs_ = true;
        perSecond_ = false;
    }
    if (openLast_ && !WrittenAlike(line, previousData_, true))
        return Fail(at +
                    "the file's last line has no line end and is not written as the line "
                    "before it: the file is cut short");
    previousData_ = line;
    if (scan_.y.size() + values.size() > MaxVendorPoints)
        return Fail(at + "more than " + std::to_string(MaxVendorPoints) + " points");
    if (pairs_) {
        if (values.size() < 2) return Fail(at + "a point needs an angle and an intensity");
        scan_.x.push_back(values[0]);
        scan_.y.push_back(values[1]);
        skippedColumns_ += values.size() - 2;
        return true;
    }
    const double start = Key("START"), step = Key("STEPSIZE");
    if (step == 0) return Fail(at + "counts without a _STEPSIZE");
    for (double v : values) {
        scan_.x.push_back(start + step * static_cast<double>(scan_.y.size()));
        scan_.y.push_back(v);
    }
    return true;
}

bool UxdReader::Line(std::string_view raw, std::size_t lineNumber, bool last) {
    const std::string_view line = TrimmedBlanks(raw);
    // A comment line between a data marker and its first point is part of the range's head.
    if (inData_ && scan_.y.empty() && !line.empty() && line[0] == ';') return true;
    const bool keyLine = !line.empty() && (line[0] == '_' || line[0] == ';');
    if (inData_ && (keyLine || line.empty())) {
        if (!Finish(scan_, perSecond_, lineNumber - 1)) return false;
        scan_ = XyScan();
        inData_ = false;
        previousData_ = {};
    }
    if (line.empty() || line[0] == ';') return true;
    if (line[0] == '_') {
        KeyLine(line);
        return true;
    }
    openLast_ = last;
    return DataLine(line, lineNumber);
}

bool UxdReader::RangeCount() {
    // A text dump of a RAW file says how many ranges it holds: a file cut between ranges has
    // fewer.
    const auto it = keys_.find("RANGE_CNT");
    if (it == keys_.end()) return true;
    const std::optional<double> count = ParseNumber(it->second);
    if (count && *count != static_cast<double>(scans_.size()))
        return Fail("_RANGE_CNT says " + it->second + " ranges but " +
                    std::to_string(scans_.size()) + " follow");
    return true;
}

ScanFileRead UxdReader::Read(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const bool endsOpen = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
    // Lines are looked at in place.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Line(lines[i], i + 1, endsOpen && i + 1 == lines.size()))
            return UnreadableFile(kFormat, error_);
    }
    if (inData_ && !Finish(scan_, perSecond_, lines.size())) return UnreadableFile(kFormat, error_);
    if (scans_.empty()) return UnreadableFile(kFormat, "the file holds no range of points");
    if (!RangeCount()) return UnreadableFile(kFormat, error_);
    ScanFileRead read;
    read.format = std::string(kFormat);
    read.scans = std::move(scans_);
    return read;
}

}  // namespace

// The views point into `text`, which must outlive them. Empty lines are kept, since they end a
// range, but a final line ending adds no extra one: "a\r\n\nb\n" gives "a", "" and "b".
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
