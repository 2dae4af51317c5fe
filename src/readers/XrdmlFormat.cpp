/*
 * Turns the bytes of an XRDML document into scans: each scan element becomes one XyScan with its
 * positions, its counts and the facts of the measurement around it. ReadXrdml parses the bytes,
 * gathers the scan nodes of all measurements and runs a ScanBuilder on each before
 * FinishVendorScan completes the result. The builder takes the counts first, because positions,
 * attenuation factors and counting times are checked against their number. Errors travel as text
 * through an `error` reference up to UnreadableFile, and one bad scan refuses the whole file.
 */
#include "readers/XrdmlFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "readers/VendorScan.h"
#include "readers/XmlText.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "XRDML";

// "http://www.xrdml.com/XRDMeasurement/1.5" gives "1.5".
std::string SchemaVersion(const pugi::xml_node& root) {
    for (const pugi::xml_attribute& a : root.attributes()) {
        const std::string_view name = a.name();
        // Only namespace declarations are considered: another attribute may hold the same URI
        // followed by more text, and the part after its last slash would then not be the version.
        if (name != "xmlns" && name.substr(0, 6) != "xmlns:") continue;
        const std::string_view uri = a.value();
        const std::size_t slash = uri.rfind('/');
        if (uri.find("XRDMeasurement") != std::string_view::npos && slash != std::string_view::npos)
            return std::string(uri.substr(slash + 1));
    }
    return "";
}

// "Fixed slit 1/32°" or "Slit 0.5°": the divergence in degrees that a slit's name gives.
double DegreesInName(std::string_view name) {
    // pugixml hands out UTF-8 whatever encoding the file has, so the degree sign is these two
    // bytes.
    const std::size_t degree = name.find("\xC2\xB0");
    if (degree == std::string_view::npos) return 0;
    // Walks back from the degree sign over digits, points and slashes: "Fixed slit 1/32°" leaves
    // "1/32", which gives 0.03125. With no number before the sign, or a zero below the slash, the
    // result is 0, as for a name without a degree sign.
    std::size_t begin = degree;
    while (begin > 0) {
        const char c = name[begin - 1];
        if ((c >= '0' && c <= '9') || c == '.' || c == '/')
            --begin;
        else
            break;
    }
    const std::string_view number = name.substr(begin, degree - begin);
    const std::size_t over = number.find('/');
    if (over == std::string_view::npos) return std::max(ParseNumber(number).value_or(0), 0.0);
    const std::optional<double> a = ParseNumber(number.substr(0, over));
    const std::optional<double> b = ParseNumber(number.substr(over + 1));
    if (!a || !b || *b <= 0) return 0;
    return *a / *b;
}

// A positive value in degrees inside the slit element wins. A value in another unit is passed
// over, not converted, and the slit's name is tried last. Text nodes have no attributes, so the
// unit test skips them. The result is 0 when neither source gives an angle.
double IncidentDivergence(const pugi::xml_node& measurement) {
    const pugi::xml_node slit =
        ChildNamed(ChildNamed(measurement, "incidentBeamPath"), "divergenceSlit");
    if (!slit) return 0;
    for (pugi::xml_node child = slit.first_child(); child; child = child.next_sibling()) {
        const std::string_view unit = child.attribute("unit").value();
        if (unit != "deg" && unit != "\xC2\xB0") continue;
        if (const double v = ParseNumber(ElementText(child)).value_or(0); v > 0) return v;
    }
    return DegreesInName(slit.attribute("name").value());
}

// Leaves `info` as it was unless the height is a number above 0, so the size and its unit are set
// together or not at all.
void ReceivingSlit(const pugi::xml_node& measurement, ScanInfo& info) {
    const pugi::xml_node height = ChildNamed(
        ChildNamed(ChildNamed(measurement, "diffractedBeamPath"), "receivingSlit"), "height");
    const double v = height ? ParseNumber(ElementText(height)).value_or(0) : 0;
    if (v > 0) {
        info.receivingSlit = v;
        info.receivingUnit = height.attribute("unit").value();
    }
}

std::string CommentEntries(const pugi::xml_node& comment) {
    std::string text;
    for (pugi::xml_node entry = comment.first_child(); entry; entry = entry.next_sibling()) {
        if (LocalName(entry) != "entry") continue;
        const std::string line = TrimBlanks(ElementText(entry));
        // Blank entries are dropped before the separator is added, so the entries "a", " " and "b"
        // give "a; b" with no empty place between.
        if (line.empty()) continue;
        if (!text.empty()) text += "; ";
        text += line;
    }
    return text;
}

// The axis whose positions are a scan's x values.
std::string XAxisOf(ScanAxis axis, const std::string& scanAxis) {
    // A coupled scan moves two axes, and 2Theta is the one kept as x. An axis of any kind not
    // listed here is looked up under the name the file itself gives.
    switch (axis) {
        case ScanAxis::TwoTheta:
        case ScanAxis::Coupled:
            return "2Theta";
        case ScanAxis::Omega:
            return "Omega";
        default:
            return scanAxis;
    }
}

// Reads one scan element into an XyScan. The steps share `counts_`: Counts stores the node it read
// there, and CountingTimes takes the unit from it. `where_` begins each error message and is empty
// when the file has a single scan.
class ScanBuilder {
  public:
    ScanBuilder(const pugi::xml_node& scanNode, std::string where)
        : node_(scanNode), where_(std::move(where)) {}

    bool Build(XyScan& scan, std::string& error);

  private:
    // Returns false so that a step can set the message and stop in one statement.
    bool Fail(std::string& error, const std::string& what) {
        error = where_ + what;
        return false;
    }
    bool Positions(const pugi::xml_node& positions, std::size_t n, std::vector<double>& x,
                   std::string& error);
    // The steps of Build, in their order: each reads one part of the data points.
    bool Counts(const pugi::xml_node& points, XyScan& scan, std::string& error);
    bool AxisPositions(const pugi::xml_node& points, XyScan& scan, std::string& error);
    bool Attenuation(const pugi::xml_node& points, XyScan& scan, std::string& error);
    bool CountingTimes(const pugi::xml_node& points, XyScan& scan, std::string& error);
    // The first position of an axis, from its start or its list.
    static std::optional<double> FirstPosition(const pugi::xml_node& positions);
    // An axis beside the scan axis: fixed when it stood still, named as not read when it moved.
    static void OtherAxis(const pugi::xml_node& p, const std::string& axis, ScanInfo& info);

    pugi::xml_node node_;
    pugi::xml_node counts_;
    std::string where_;
};

bool ScanBuilder::Positions(const pugi::xml_node& positions, std::size_t n, std::vector<double>& x,
                            std::string& error) {
    const std::string axis = positions.attribute("axis").value();
    if (const pugi::xml_node list = ChildNamed(positions, "listPositions")) {
        NumberList values = ParseNumberList(ElementText(list), MaxVendorPoints);
        if (!values.Ok()) return Fail(error, "the " + axis + " positions: " + values.error);
        x = std::move(values.values);
        if (x.size() != n)
            return Fail(error, "the " + axis + " positions hold " + std::to_string(x.size()) +
                                   " values but the counts " + std::to_string(n));
        return true;
    }
    const pugi::xml_node start = ChildNamed(positions, "startPosition");
    const pugi::xml_node end = ChildNamed(positions, "endPosition");
    if (start || end) {
        const std::optional<double> a = ParseNumber(ElementText(start));
        const std::optional<double> b = ParseNumber(ElementText(end));
        // When just one of the two elements is present, the other's text is empty and so no
        // number, which means half a range is refused here.
        if (!a || !b) return Fail(error, "the " + axis + " start or end position is not a number");
        x = EvenPositions(*a, *b, n);
        return true;
    }
    const std::optional<double> c = ParseNumber(ChildText(positions, "commonPosition"));
    if (c && n == 1) {
        x.assign(1, *c);
        return true;
    }
    return Fail(error, "the scan axis " + axis + " has no start, end or list of positions");
}

// Must run before the other steps: the length of scan.y is the n they compare with, and refusing
// an empty scan here lets them rely on at least one point.
bool ScanBuilder::Counts(const pugi::xml_node& points, XyScan& scan, std::string& error) {
    counts_ = ChildNamed(points, "counts");
    if (!counts_) counts_ = ChildNamed(points, "intensities");
    if (!counts_) return Fail(error, "the scan has neither counts nor intensities");
    NumberList values = ParseNumberList(ElementText(counts_), MaxVendorPoints);
    // The view from LocalName runs to the end of pugixml's null-terminated name, so data() is a
    // proper C string here, already without the prefix.
    if (!values.Ok())
        return Fail(error, std::string("the ") + LocalName(counts_).data() + ": " + values.error);
    scan.y = std::move(values.values);
    if (scan.y.empty()) return Fail(error, "the scan holds no counts");
    return true;
}

bool ScanBuilder::AxisPositions(const pugi::xml_node& points, XyScan& scan, std::string& error) {
    ScanInfo& info = scan.info;
    const std::size_t n = scan.y.size();
    const std::string xAxis = XAxisOf(info.axis, info.axisName);
    bool found = false;
    std::optional<double> omega;  // the first omega of a coupled scan
    for (pugi::xml_node p = points.first_child(); p; p = p.next_sibling()) {
        if (LocalName(p) != "positions") continue;
        const std::string axis = p.attribute("axis").value();
        // The first match becomes x; a repeated element of the same axis falls through to
        // OtherAxis instead of overwriting it.
        if (axis == xAxis && !found) {
            if (!Positions(p, n, scan.x, error)) return false;
            found = true;
        } else if (info.axis == ScanAxis::Coupled && axis == "Omega" && !omega) {
            omega = FirstPosition(p);
        } else {
            OtherAxis(p, axis, info);
        }
    }
    if (!found) return Fail(error, "no positions of the scan axis " + xAxis);
    // Omega stands at half of 2theta when there is no offset, so the offset is the rest: omega
    // 10.5 at 2theta 20 gives 0.5. This waits for the end of the loop because Omega may come
    // before 2Theta in the file.
    if (omega) info.thetaOffset = *omega - scan.x.front() / 2;
    return true;
}

std::optional<double> ScanBuilder::FirstPosition(const pugi::xml_node& positions) {
    if (const std::optional<double> start = ParseNumber(ChildText(positions, "startPosition")))
        return start;
    const NumberList list = ParseNumberList(ChildText(positions, "listPositions"), MaxVendorPoints);
    if (list.Ok() && !list.values.empty()) return list.values.front();
    return std::nullopt;
}

void ScanBuilder::OtherAxis(const pugi::xml_node& p, const std::string& axis, ScanInfo& info) {
    if (const std::optional<double> c = ParseNumber(ChildText(p, "commonPosition"))) {
        info.fixed.push_back({axis, *c, p.attribute("unit").value()});
        return;
    }
    const std::optional<double> a = ParseNumber(ChildText(p, "startPosition"));
    const std::optional<double> b = ParseNumber(ChildText(p, "endPosition"));
    // Equal ends mean the axis stood still: 45 to 45 is kept as fixed at 45. The comparison is
    // exact, so the smallest difference gives a note instead.
    if (a && b && *a == *b)
        info.fixed.push_back({axis, *a, p.attribute("unit").value()});
    else
        // An axis that moved beside the scan axis has no place in a scan of one x.
        info.notes.push_back("the " + axis + " positions, which move, not read");
}

// Scales each count by its point's factor: 200 counts with a factor of 10 become 2000. The element
// is optional, but when present it must hold one valid factor for each point. A refusal midway
// leaves the earlier counts multiplied, which does no harm because ReadXrdml drops the scan.
bool ScanBuilder::Attenuation(const pugi::xml_node& points, XyScan& scan, std::string& error) {
    const pugi::xml_node factors = ChildNamed(points, "beamAttenuationFactors");
    if (!factors) return true;
    const NumberList list = ParseNumberList(ElementText(factors), MaxVendorPoints);
    if (!list.Ok()) return Fail(error, "the beam attenuation factors: " + list.error);
    const std::vector<double>& f = list.values;
    const std::size_t n = scan.y.size();
    if (f.size() != n)
        return Fail(error, "the beam attenuation factors hold " + std::to_string(f.size()) +
                               " values but the counts " + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (const std::string fault = AttenuationFault(f[i]); !fault.empty())
            return Fail(error, "point " + std::to_string(i + 1) + ": " + fault);
        scan.y[i] *= f[i];
    }
    return true;
}

bool ScanBuilder::CountingTimes(const pugi::xml_node& points, XyScan& scan, std::string& error) {
    const std::size_t n = scan.y.size();
    std::vector<double> times;
    const std::string common = ChildText(points, "commonCountingTime");
    // A common time takes precedence; the list of single times is looked for only when there is
    // none.
    if (!common.empty()) {
        // Text that is not a number becomes 0 and so meets the same refusal as a time of 0; the
        // message quotes the text to show which it was.
        const double t = ParseNumber(common).value_or(0);
        if (t <= 0)
            return Fail(error,
                        "the common counting time " + Quoted(common) + " is not a time above 0");
        if (const std::string fault = CountingTimeFault(t); !fault.empty())
            return Fail(error, "the common counting time: " + fault);
        times.assign(n, t);
    } else if (const pugi::xml_node list = ChildNamed(points, "countingTimes")) {
        NumberList values = ParseNumberList(ElementText(list), MaxVendorPoints);
        if (!values.Ok()) return Fail(error, "the counting times: " + values.error);
        times = std::move(values.values);
        if (times.size() != n)
            return Fail(error, "the counting times hold " + std::to_string(times.size()) +
                                   " values but the counts " + std::to_string(n));
        for (std::size_t i = 0; i < n; ++i) {
            if (times[i] <= 0) return Fail(error, "a counting time is not above 0");
            if (const std::string fault = CountingTimeFault(times[i]); !fault.empty())
                return Fail(error, "point " + std::to_string(i + 1) + ": " + fault);
        }
    }
    const std::string unit = counts_.attribute("unit").value();
    // Each count is divided by its own time: 500 counts in 0.5 s become 1000 a second. Values
    // already in cps are left alone, since dividing them again would falsify them. Times of 0 were
    // refused above, so the division is always defined.
    if (!times.empty() && unit != "cps") {
        for (std::size_t i = 0; i < n; ++i) scan.y[i] /= times[i];
        scan.info.countsPerSecond = true;
    }
    // Only the first point's time is kept here, even when the times differ; 0 says that the file
    // gave none.
    scan.info.countingTime = times.empty() ? 0 : times.front();
    return true;
}

bool ScanBuilder::Build(XyScan& scan, std::string& error) {
    ScanInfo& info = scan.info;
    info.axisName = node_.attribute("scanAxis").value();
    if (info.axisName.empty()) return Fail(error, "the scan names no scan axis");
    info.axis = AxisOfName(info.axisName);
    const pugi::xml_node points = ChildNamed(node_, "dataPoints");
    if (!points) return Fail(error, "the scan has no dataPoints");
    // The chain stops at the first step that fails, so `error` keeps that step's message and no
    // later step works on half-read data.
    return Counts(points, scan, error) && AxisPositions(points, scan, error) &&
           Attenuation(points, scan, error) && CountingTimes(points, scan, error);
}

}  // namespace

// Looks only at the root's name in the leading bytes, so a match does not promise that ReadXrdml
// will accept the file.
bool IsXrdml(std::string_view head) {
    return XmlRootName(head) == "xrdMeasurements";
}

ScanFileRead ReadXrdml(std::string_view bytes, const ScanHeader& templateHeader) {
    // The nodes gathered below are handles into this document, so `parse` must live until the last
    // scan is built.
    const XmlParse parse = ParseXml(bytes);
    if (!parse.Ok()) return UnreadableFile(kFormat, parse.error);
    std::string error;
    const pugi::xml_node root = parse.document.document_element();
    if (LocalName(root) != "xrdMeasurements")
        return UnreadableFile(kFormat, "the root element is not xrdMeasurements");

    const std::string version = SchemaVersion(root);
    const pugi::xml_node sample = ChildNamed(root, "sample");
    std::string sampleName = ChildText(sample, "id");
    if (sampleName.empty()) sampleName = ChildText(sample, "name");

    std::vector<pugi::xml_node> scans;
    // Grows in step with `scans`: owners[i] is the measurement around scans[i]. Comment and slits
    // belong to the measurement, so its scans share them.
    std::vector<pugi::xml_node> owners;
    for (pugi::xml_node m = root.first_child(); m; m = m.next_sibling()) {
        if (LocalName(m) != "xrdMeasurement") continue;
        for (pugi::xml_node s = m.first_child(); s; s = s.next_sibling()) {
            if (LocalName(s) != "scan") continue;
            // Tested before adding, so a file with exactly MaxScansInFile scans is still taken.
            // The count runs over all measurements together.
            if (scans.size() >= MaxScansInFile)
                return UnreadableFile(kFormat,
                                      "more than " + std::to_string(MaxScansInFile) + " scans");
            scans.push_back(s);
            owners.push_back(m);
        }
    }
    if (scans.empty()) return UnreadableFile(kFormat, "the file holds no scan");

    ScanFileRead read;
    read.format = std::string(kFormat);
    for (std::size_t i = 0; i < scans.size(); ++i) {
        XyScan scan;
        // Scans are numbered through the whole file: after a measurement with two scans, the first
        // scan of the next one is "scan 3: ".
        const std::string where =
            scans.size() > 1 ? "scan " + std::to_string(i + 1) + ": " : std::string();
        ScanBuilder builder(scans[i], where);
        if (!builder.Build(scan, error)) return UnreadableFile(kFormat, error);
        scan.info.format =
            version.empty() ? std::string(kFormat) : std::string(kFormat) + " " + version;
        scan.info.sample = sampleName;
        scan.info.comment = CommentEntries(ChildNamed(owners[i], "comment"));
        scan.info.divergenceDegrees = IncidentDivergence(owners[i]);
        ReceivingSlit(owners[i], scan.info);
        // Comes after all the info is set, because the header is made from it.
        FinishVendorScan(scan, templateHeader);
        read.scans.push_back(std::move(scan));
    }
    return read;
}

}  // namespace orivane
