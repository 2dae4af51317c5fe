/*
 * Holds the part of reading that RAS and RASX files share. A reader first calls ReadRigakuProfile
 * to turn text lines into points, then FinishRigakuScan with the conditions it gathered. The
 * second call checks the points against those conditions, works out the counting time, fills in
 * the scan's info with slits and resting axes, and scales counts to counts per second. Both return
 * false with the reason in error, and the caller then drops the scan.
 */
#include "readers/RigakuScan.h"

#include <cmath>

#include "readers/VendorScan.h"
#include "text/LineText.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// The axes whose positions the program can use, by the names RAS and RASX give them.
std::string AxisLabel(std::string_view name) {
    // Case, hyphens, blanks and underscores are ignored, so "2-Theta" and "Two_Theta" both become
    // "2Theta". An empty result tells TakeAxes to pass the axis over.
    std::string n;
    for (char c : AsciiLower(name)) {
        if (c != '-' && c != ' ' && c != '_') n += c;
    }
    if (n == "2theta" || n == "twotheta") return "2Theta";
    if (n == "omega") return "Omega";
    if (n == "chi") return "Chi";
    if (n == "phi") return "Phi";
    return "";
}

// "0.500mm" gives 0.5 and "mm"; "1/2deg" gives 0.5 and "deg".
bool NumberWithUnit(std::string text, double& value, std::string& unit) {
    text = TrimBlanks(text);
    std::size_t end = text.size();
    while (end > 0 && ((text[end - 1] >= 'a' && text[end - 1] <= 'z') ||
                       (text[end - 1] >= 'A' && text[end - 1] <= 'Z')))
        --end;
    // The unit is replaced only when letters follow the number, so the caller's own unit stands
    // for a bare "0.5".
    if (end < text.size()) unit = text.substr(end);
    const std::string number = text.substr(0, end);
    // In "1/2deg" the letters end at index 3, leaving "1/2", and 1 divided by 2 gives 0.5. A zero
    // divisor counts as unreadable.
    const std::size_t over = number.find('/');
    if (over == std::string::npos) {
        const std::optional<double> v = ParseNumber(number);
        if (v) value = *v;
        return v.has_value();
    }
    const std::optional<double> a = ParseNumber(number.substr(0, over));
    const std::optional<double> b = ParseNumber(number.substr(over + 1));
    if (!a || !b || *b == 0) return false;
    value = *a / *b;
    return true;
}

bool IsReceivingSlit(std::string_view name) {
    const std::string n = AsciiLower(name);
    // The rfind from position 0 is a prefix test, so "Receiving Slit #1" matches as well.
    return n == "rs1" || n == "rs" || n.rfind("receiving slit", 0) == 0;
}
bool IsIncidentSlit(std::string_view name) {
    const std::string n = AsciiLower(name);
    return n == "is" || n == "ds" || n == "incident slit" || n == "divergence slit";
}

}  // namespace

bool ReadRigakuProfile(const std::vector<std::string_view>& lines, std::size_t firstLineNumber,
                       XyScan& scan, std::string& error, bool lastOpen) {
    std::size_t number = firstLineNumber;
    std::size_t unread = 0;  // values after the attenuation factor
    std::string_view before;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // A byte order mark would otherwise stand before the first number and keep it from being
        // read.
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (TrimmedBlanks(line).empty()) {
            // Blank lines hold no point but still count, so the numbers in messages match the
            // lines of the file.
            ++number;
            continue;
        }
        // A count cut from 1234 to 12 is still a valid number, so parsing alone cannot show the
        // loss; the form of the line is compared with that of the last point instead.
        if (lastOpen && i + 1 == lines.size() && !WrittenAlike(line, before)) {
            error = "line " + std::to_string(number) +
                    ": the last line has no line end and is not written as the line before it: "
                    "the profile is cut short";
            return false;
        }
        const NumberList list = ParseNumberList(line, 16);
        if (!list.Ok()) {
            error = "line " + std::to_string(number) + ": " + list.error;
            return false;
        }
        const std::vector<double>& values = list.values;
        if (values.size() < 2) {
            error = "line " + std::to_string(number) + ": a point needs an angle and an intensity";
            return false;
        }
        if (scan.x.size() >= MaxVendorPoints) {
            error = "more than " + std::to_string(MaxVendorPoints) + " points";
            return false;
        }
        double y = values[1];
        if (values.size() >= 3) {
            if (const std::string fault = AttenuationFault(values[2]); !fault.empty()) {
                error = "line " + std::to_string(number) + ": " + fault;
                return false;
            }
            // The third column multiplies the intensity back up: "20.0 100 2.5" is stored as 250
            // at 20.0. A line of two values keeps its intensity as read.
            y *= values[2];
            if (!std::isfinite(y)) {
                error = "line " + std::to_string(number) +
                        ": the attenuated intensity is beyond the range of numbers";
                return false;
            }
        }
        scan.x.push_back(values[0]);
        scan.y.push_back(y);
        before = line;
        // Further columns do not stop the read but are counted for one note: a line of five values
        // adds 2.
        if (values.size() > 3) unread += values.size() - 3;
        ++number;
    }
    if (unread > 0)
        scan.info.notes.push_back(std::to_string(unread) +
                                  " values after the attenuation factors of the profile not read");
    return true;
}

namespace {

// The points against what the conditions state of them: their number and, within a step, the
// positions they run between (a profile cut short, or of another scan, disagrees).
bool AgreesWithConditions(const XyScan& scan, const RigakuConditions& c, std::string& error) {
    // Compared as doubles, so a declared count that is not a whole number agrees with no profile.
    if (c.declaredPoints && *c.declaredPoints != static_cast<double>(scan.x.size())) {
        error = "the header declares " + std::to_string(static_cast<long long>(*c.declaredPoints)) +
                " points but " + std::to_string(scan.x.size()) + " follow";
        return false;
    }
    // The step is the tolerance, so without a positive one, or with either end unstated, the range
    // goes unchecked.
    if (!c.start || !c.stop || !(c.step > 0)) return true;
    // The small excess lets a point exactly one step away pass despite rounding. With a step of
    // 0.02 and a stated stop of 80, a last point at 79.98 agrees and one at 79.96 does not.
    const double slack = c.step * (1 + 1e-6);
    const auto off = [&](double position, double stated) {
        // Written as a negated comparison so that a NaN position counts as off.
        return !(std::abs(position - stated) <= slack);
    };
    if (off(scan.x.front(), *c.start) || off(scan.x.back(), *c.stop)) {
        error = "the points run from " + PlainNumberText(scan.x.front()) + " to " +
                PlainNumberText(scan.x.back()) + " but the header states a scan from " +
                PlainNumberText(*c.start) + " to " + PlainNumberText(*c.stop);
        return false;
    }
    return true;
}

// The seconds a point was counted, from the scan speed: 0 when the file gives no speed in a unit
// known here. False when the speed it gives is no number or makes no time an instrument sets.
bool CountingTimeOf(const RigakuConditions& c, double& time, std::string& error) {
    time = 0;
    const std::string unit = AsciiLower(c.speedUnit);
    const bool continuous = unit == "deg/min";
    // An unknown unit or an empty speed is no error: the time stays 0 and FinishRigakuScan leaves
    // the intensities undivided.
    if ((!continuous && unit != "sec" && unit != "s") || c.speedText.empty()) return true;
    const std::optional<double> speed = ParseNumber(c.speedText);
    if (!speed) {
        error = "the scan speed " + Quoted(c.speedText) + " is not a number";
        return false;
    }
    // Both are needed for the division below, and the negated form turns away NaN too.
    if (continuous && !(*speed > 0 && c.step > 0)) {
        error = "a continuous scan needs a speed and a step above 0 (it gives a speed of " +
                c.speedText + " deg/min)";
        return false;
    }
    // In a continuous scan, the time is how long the drive takes over one step: 0.02 degrees at 4
    // deg/min gives 0.02 / 4 * 60 = 0.3 seconds. With the unit in seconds, the speed field is the
    // time itself.
    time = continuous ? c.step / *speed * 60.0 : *speed;
    if (const std::string fault = CountingTimeFault(time); !fault.empty()) {
        error = "the scan speed " + c.speedText + " " + c.speedUnit + " gives " + fault;
        return false;
    }
    return true;
}

// The slits and the axes that stood still, from the conditions' axes.
void TakeAxes(const RigakuConditions& c, ScanInfo& info) {
    for (const RigakuConditions::Axis& a : c.axes) {
        double v = 0;
        std::string unit = a.unit;
        // The first receiving slit with a positive width wins; a later one finds the field set and
        // falls through to the tests below, where its name gives no axis label.
        if (IsReceivingSlit(a.name) && info.receivingSlit == 0 &&
            NumberWithUnit(a.position, v, unit) && v > 0) {
            info.receivingSlit = v;
            info.receivingUnit = unit;
            continue;
        }
        // Only degrees are taken, since the field holds an angle: a slit given in mm is passed
        // over. The unit test must come after NumberWithUnit, which may have replaced the unit.
        if (IsIncidentSlit(a.name) && info.divergenceDegrees == 0 &&
            NumberWithUnit(a.position, v, unit) && unit == "deg" && v > 0) {
            info.divergenceDegrees = v;
            continue;
        }
        const std::string label = AxisLabel(a.name);
        // An axis listed twice keeps its first readable position.
        if (label.empty() || info.Fixed(label) != nullptr) continue;
        const std::optional<double> p = ParseNumber(a.position);
        if (!p) continue;
        const ScanAxis kind = AxisOfName(label);
        // A coupled scan drives both 2Theta and Omega, so neither has a fixed position to record;
        // in a Phi scan both are kept as fixed and Phi is left out.
        const bool moves =
            kind == info.axis || (info.axis == ScanAxis::Coupled &&
                                  (kind == ScanAxis::TwoTheta || kind == ScanAxis::Omega));
        if (!moves) info.fixed.push_back({label, *p, a.unit.empty() ? "deg" : a.unit});
    }
}

}  // namespace

bool FinishRigakuScan(XyScan& scan, const RigakuConditions& c, std::string format,
                      const ScanHeader& templateHeader, std::string& error) {
    // Must come first, as AgreesWithConditions takes the first and last point without looking
    // whether there are any.
    if (scan.x.empty()) {
        error = "the scan holds no points";
        return false;
    }
    if (!AgreesWithConditions(scan, c, error)) return false;
    if (c.axisName.empty()) {
        error = "the scan names no scan axis";
        return false;
    }
    double time = 0;
    // The last check that can fail; nothing in the scan is changed before it has passed.
    if (!CountingTimeOf(c, time, error)) return false;
    ScanInfo& info = scan.info;
    info.format = std::move(format);
    info.axisName = c.axisName;
    info.axis = AxisOfName(c.axisName);
    info.sample = c.sample;
    info.comment = c.comment;
    // TakeAxes tells moving axes from resting ones by info.axis, so the axis must be set before
    // this call.
    TakeAxes(c, info);
    // Intensities already in cps must not be divided a second time, and a time of 0 means it is
    // unknown. Otherwise 300 counts in 0.3 seconds become 1000 per second.
    if (time > 0 && AsciiLower(c.intensityUnit) != "cps") {
        for (double& y : scan.y) y /= time;
        info.countsPerSecond = true;
    }
    info.countingTime = time;
    // Runs last, so that it gets the scaled intensities and the completed info.
    FinishVendorScan(scan, templateHeader);
    return true;
}

}  // namespace orivane
