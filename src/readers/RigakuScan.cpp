#include "readers/RigakuScan.h"

#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace orivane {

namespace {

// The axes whose positions the program can use, by the names RAS and RASX give them.
std::string AxisLabel(std::string_view name) {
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
    if (end < text.size()) unit = text.substr(end);
    const std::string number = text.substr(0, end);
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
    return n == "rs1" || n == "rs" || n.rfind("receiving slit", 0) == 0;
}
bool IsIncidentSlit(std::string_view name) {
    const std::string n = AsciiLower(name);
    return n == "is" || n == "ds" || n == "incident slit" || n == "divergence slit";
}

}  // namespace

bool ReadRigakuProfile(const std::vector<std::string_view>& lines, std::size_t firstLineNumber,
                       XyScan& scan, std::string& error) {
    std::size_t number = firstLineNumber;
    std::size_t unread = 0;  // values after the attenuation factor
    for (std::string_view raw : lines) {
        std::string_view line = raw;
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (TrimmedBlanks(line).empty()) {
            ++number;
            continue;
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
        scan.x.push_back(values[0]);
        scan.y.push_back(values.size() >= 3 ? values[1] * values[2] : values[1]);
        if (values.size() > 3) unread += values.size() - 3;
        ++number;
    }
    if (unread > 0)
        scan.info.notes.push_back(std::to_string(unread) +
                                  " values after the attenuation factors of the profile not read");
    return true;
}

bool FinishRigakuScan(XyScan& scan, const RigakuConditions& c, std::string format,
                      const ScanHeader& templateHeader, std::string& error) {
    if (scan.x.empty()) {
        error = "the scan holds no points";
        return false;
    }
    if (c.declaredPoints && *c.declaredPoints != static_cast<double>(scan.x.size())) {
        error = "the header declares " + std::to_string(static_cast<long long>(*c.declaredPoints)) +
                " points but " + std::to_string(scan.x.size()) + " follow";
        return false;
    }
    if (c.axisName.empty()) {
        error = "the scan names no scan axis";
        return false;
    }
    ScanInfo& info = scan.info;
    info.format = std::move(format);
    info.axisName = c.axisName;
    info.axis = AxisOfName(c.axisName);
    info.sample = c.sample;
    info.comment = c.comment;
    for (const RigakuConditions::Axis& a : c.axes) {
        double v = 0;
        std::string unit = a.unit;
        if (IsReceivingSlit(a.name) && info.receivingSlit == 0 &&
            NumberWithUnit(a.position, v, unit) && v > 0) {
            info.receivingSlit = v;
            info.receivingUnit = unit;
            continue;
        }
        if (IsIncidentSlit(a.name) && info.divergenceDegrees == 0 &&
            NumberWithUnit(a.position, v, unit) && unit == "deg" && v > 0) {
            info.divergenceDegrees = v;
            continue;
        }
        const std::string label = AxisLabel(a.name);
        if (label.empty() || info.Fixed(label) != nullptr) continue;
        if (const std::optional<double> p = ParseNumber(a.position))
            v = *p;
        else
            continue;
        const ScanAxis kind = AxisOfName(label);
        const bool moves =
            kind == info.axis || (info.axis == ScanAxis::Coupled &&
                                  (kind == ScanAxis::TwoTheta || kind == ScanAxis::Omega));
        if (!moves) info.fixed.push_back({label, v, a.unit.empty() ? "deg" : a.unit});
    }
    double time = 0;
    const std::string unit = AsciiLower(c.speedUnit);
    if (unit == "deg/min" && c.speed > 0 && c.step > 0) time = c.step / c.speed * 60.0;
    if ((unit == "sec" || unit == "s") && c.speed > 0) time = c.speed;
    if (time > 0 && AsciiLower(c.intensityUnit) != "cps") {
        for (double& y : scan.y) y /= time;
        info.countsPerSecond = true;
    }
    info.countingTime = time;
    FinishVendorScan(scan, templateHeader);
    return true;
}

}  // namespace orivane
