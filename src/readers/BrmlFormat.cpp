/*
 * Turns the raw data XML inside a zip archive into scans. ReadBrml picks the entries by name,
 * sorts them and hands each to ReadEntry, which parses the XML and runs a fresh RouteReader on
 * each route it accepts. The reader first works out which column holds what, then checks and
 * stores the rows, and only then turns them into points, notes and count rates; later steps index
 * the rows without checking again, so that order matters. The first failure anywhere gives up the
 * whole file, with a message that grows more specific on its way out.
 */
#include "readers/BrmlFormat.h"

#include <algorithm>

#include "readers/VendorScan.h"
#include "readers/XmlText.h"
#include "readers/ZipArchive.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Bruker BRML";

// Looks at the name after the last slash, so the folder does not matter. The size test asks for at
// least one character between "RawData" (7) and ".xml" (4): RawData0.xml passes, RawData.xml does
// not.
bool IsRawDataEntry(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return file.substr(0, 7) == "RawData" && file.size() > 11 &&
           file.substr(file.size() - 4) == ".xml";
}

// RawData2.xml before RawData10.xml.
bool EntryOrder(const std::string& a, const std::string& b) {
    // Between names of equal length, comparing characters also orders their numbers. In one
    // folder, Experiment0/RawData2.xml has 24 characters and Experiment0/RawData10.xml has 25, so
    // the 2 comes first, where a plain string comparison would put the 10 first.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Brings the different spellings of a drive to one label, so that columns, the scan axis and the
// fixed drives can be compared as strings. An empty result means a drive this reader does not
// follow, and callers skip it; a coupled axis gives an empty label too, which is why PrimaryAxis
// chooses 2Theta for it itself.
std::string DriveLabel(std::string_view id) {
    const ScanAxis axis = AxisOfName(id);
    if (axis == ScanAxis::TwoTheta) return "2Theta";
    if (axis == ScanAxis::Omega) return "Omega";
    if (axis == ScanAxis::Chi) return "Chi";
    if (axis == ScanAxis::Phi) return "Phi";
    return "";
}

// Which Datum column holds what.
struct Columns {
    // Column numbers count from 0 and index a row directly; -1 means that no view named the
    // column.
    int time = -1;
    int absorption = -1;
    int counts = -1;
    int channels = 1;         // of the counter: a 1-D detector's frame holds many
    double blanking = -9999;  // the counter's value in rows never measured
    std::vector<std::pair<std::string, int>> axes;  // drive label, column
    std::vector<std::string> unread;                // recordings other than the counter
};

// Bounds a view's column numbers, so that a file cannot make a row's index overflow.
constexpr int kMaxColumns = 4096;

// The axes a view's varying fields record, from its first column on.
void VaryingColumns(const pugi::xml_node& view, int start, Columns& c) {
    const pugi::xml_node varying = ChildNamed(view, "Varying");
    int field = 0;
    for (pugi::xml_node f = varying.first_child(); f; f = f.next_sibling()) {
        if (LocalName(f) != "FieldDefinitions") continue;
        // Some instruments name the axis only in the field's name.
        std::string id = f.attribute("AxisId").value();
        if (id.empty()) id = f.attribute("FieldName").value();
        const std::string label = DriveLabel(id);
        if (!label.empty()) c.axes.emplace_back(label, start + field);
        // Counted for a field with an unknown axis too, since it still takes up a column. In a
        // view starting at column 1, an unknown field followed by Omega puts Omega in column 2.
        ++field;
    }
}

// The counter a view records, or the name of another recording, which is not read.
void RecordingColumns(const pugi::xml_node& view, int start, Columns& c) {
    const pugi::xml_node recording = ChildNamed(view, "Recording");
    if (!recording) return;
    const std::string category = recording.attribute("Category").value();
    const std::string name = recording.attribute("LogicName").value();
    // The first counter wins: once counts is set, a second counter falls to the other branch and
    // is listed as unread.
    if (c.counts < 0 && (category == "Count" || name.find("Counter") != std::string::npos)) {
        c.counts = start;
        // The number of channels is the length of the view, not of its recording; a missing Length
        // means one channel. The clamp keeps counts + channels - 1 at 8191 or less, as start is at
        // most 4096.
        c.channels = std::clamp(view.attribute("Length").as_int(1), 1, kMaxColumns);
        c.blanking = ParseNumber(ChildText(recording, "BlankingValue")).value_or(c.blanking);
    } else {
        c.unread.push_back(name.empty() ? category : name);
    }
}

Columns ColumnsOf(const pugi::xml_node& route) {
    Columns c;
    const pugi::xml_node views = ChildNamed(route, "DataViews");
    for (pugi::xml_node v = views.first_child(); v; v = v.next_sibling()) {
        if (LocalName(v) != "RawDataView") continue;
        const int start = v.attribute("Start").as_int(-1);
        // A view without a Start reads as -1 and is passed over, so whatever it describes counts
        // as not recorded.
        if (start < 0 || start > kMaxColumns) continue;
        const std::string logic = v.attribute("LogicName").value();
        if (logic == "MeasuredTime") c.time = start;
        if (logic == "AbsorptionFactor") c.absorption = start;
        VaryingColumns(v, start, c);
        RecordingColumns(v, start, c);
    }
    return c;
}

// Reads one route into one scan. Rows, times and the first unmeasured row pile up in the members
// and are not reset, so an object serves for a single Read. The nodes are handles into the parsed
// document, which must outlive the reader.
class RouteReader {
  public:
    RouteReader(const pugi::xml_node& root, const pugi::xml_node& route)
        : root_(root), route_(route) {}
    bool Read(XyScan& scan, std::string& error);

  private:
    // The steps of Read, in their order; each false with the reason in error_.
    bool PrimaryAxis(ScanInfo& out);
    bool Rows();
    bool Row(const pugi::xml_node& datum);
    bool Measured(ScanInfo& out);
    void Points(XyScan& scan);
    bool Notes(const XyScan& scan, ScanInfo& out);
    bool CountingTimes(XyScan& scan);
    void FixedDrives(ScanInfo& out) const;
    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    pugi::xml_node root_, route_;
    pugi::xml_node info_;  // the route's ScanInformation
    std::string primaryId_;
    double start_ = 0, increment_ = 0, reference_ = 0;
    Columns columns_;
    int xColumn_ = -1, omegaColumn_ = -1;
    // The rows as the file gives them. A scan stopped before its end keeps its planned rows,
    // the unmeasured ones holding the counter's blanking value.
    std::vector<std::vector<double>> rows_;
    std::size_t values_ = 0;
    std::size_t firstUnmeasured_ = 0;  // from 1; 0 while every row was measured
    std::vector<double> times_;
    std::string error_;
};

bool RouteReader::PrimaryAxis(ScanInfo& out) {
    info_ = ChildNamed(route_, "ScanInformation");
    if (!info_) return Fail("the data route has no ScanInformation");
    out.axisName = info_.attribute("VisibleName").value();
    if (out.axisName.empty()) out.axisName = info_.attribute("ScanName").value();

    // The primary axis of the scan, and its start and increment for files without axis columns.
    const pugi::xml_node axes = ChildNamed(info_, "ScanAxes");
    pugi::xml_node primary;
    for (pugi::xml_node a = axes.first_child(); a; a = a.next_sibling()) {
        if (LocalName(a) != "ScanAxisInfo") continue;
        // The first axis stands in until one marked Primary replaces it, so a file that marks none
        // still has a scan axis.
        if (!primary || std::string_view(a.attribute("UIVisibility").value()) == "Primary")
            primary = a;
    }
    if (!primary) return Fail("the scan has no scan axis");
    primaryId_ = primary.attribute("AxisId").value();
    if (primaryId_.empty()) primaryId_ = primary.attribute("AxisName").value();
    out.axis = AxisOfName(out.axisName);
    // The scan's visible name decides the kind of axis; the axis id is asked only when that name
    // says nothing usable. A coupled scan is thus recognised by its name even though its primary
    // axis may be a single drive.
    if (out.axis == ScanAxis::Unknown || out.axis == ScanAxis::Other) {
        out.axis = AxisOfName(primaryId_);
        if (out.axisName.empty()) out.axisName = primaryId_;
    }
    // A coupled scan is plotted over 2theta. For an axis without a label xLabel is empty, matches
    // no column, and the positions are then computed from start and increment.
    const std::string xLabel = out.axis == ScanAxis::Coupled ? "2Theta" : DriveLabel(primaryId_);
    columns_ = ColumnsOf(route_);
    for (const auto& [label, column] : columns_.axes) {
        if (label == xLabel && xColumn_ < 0) xColumn_ = column;
        if (label == "Omega" && omegaColumn_ < 0) omegaColumn_ = column;
    }
    start_ = ParseNumber(ChildText(primary, "Start")).value_or(0);
    increment_ = ParseNumber(ChildText(primary, "Increment")).value_or(0);
    reference_ = ParseNumber(ChildText(primary, "Reference")).value_or(0);
    return true;
}

bool RouteReader::Row(const pugi::xml_node& d) {
    const std::size_t datum = rows_.size() + 1;
    if (datum > MaxVendorPoints)
        return Fail("more than " + std::to_string(MaxVendorPoints) + " points");
    std::string text = ElementText(d);
    std::replace(text.begin(), text.end(), ',', ' ');
    // One more than kMaxColumns, because the highest column number a view may start at, 4096,
    // needs 4097 values.
    NumberList list = ParseNumberList(text, kMaxColumns + 1);
    if (!list.Ok() || list.values.empty())
        return Fail("Datum " + std::to_string(datum) + ": " + (list.Ok() ? "empty" : list.error));
    std::vector<double>& row = list.values;
    const int last = static_cast<int>(row.size()) - 1;
    // Without a counter view the last value of the row is taken as the count; channels is then
    // still 1, so the check below holds.
    const int countColumn = columns_.counts >= 0 ? columns_.counts : last;
    // This is the check that lets Points and Notes index the rows freely. Counts in column 4 with
    // 3 channels need index 6, so a row of 6 values is refused. Columns that are -1 pass.
    if (countColumn + columns_.channels - 1 > last || xColumn_ > last || columns_.time > last ||
        omegaColumn_ > last || columns_.absorption > last)
        return Fail("Datum " + std::to_string(datum) + " has fewer columns than its data views");
    // Limits the values of all rows together: a detector's rows can be long, so limiting the
    // number of rows alone would not bound the memory.
    values_ += row.size();
    if (values_ > MaxVendorPoints)
        return Fail("more than " + std::to_string(MaxVendorPoints) + " values in its rows");
    // Only the first channel is compared with the blanking value, and it speaks for the whole row.
    const bool measured = row[static_cast<std::size_t>(countColumn)] != columns_.blanking;
    if (!measured && firstUnmeasured_ == 0) firstUnmeasured_ = datum;
    // Unmeasured rows may stand only at the end. Points cuts the rows at the first of them, so a
    // measured row after it would be lost without a word.
    if (measured && firstUnmeasured_ != 0)
        return Fail("Datum " + std::to_string(firstUnmeasured_) +
                    " holds no measurement but Datum " + std::to_string(datum) + " after it does");
    rows_.push_back(std::move(row));
    return true;
}

bool RouteReader::Rows() {
    for (pugi::xml_node d = route_.first_child(); d; d = d.next_sibling()) {
        if (LocalName(d) == "Datum" && !Row(d)) return false;
    }
    if (rows_.empty()) return Fail("the data route holds no Datum");
    const std::optional<double> declared = ParseNumber(ChildText(info_, "MeasurementPoints"));
    // The count is compared with all rows, the unmeasured ones included, so this must run before
    // Points shortens them. A count that is absent or not a number is not checked.
    if (declared && *declared != static_cast<double>(rows_.size()))
        return Fail("MeasurementPoints says " + ChildText(info_, "MeasurementPoints") + " but " +
                    std::to_string(rows_.size()) + " Datum follow");
    return true;
}

bool RouteReader::Measured(ScanInfo& out) {
    // firstUnmeasured_ counts from 1: with 100 rows and the first blank one at 61, 60 were
    // measured and plannedPoints becomes 100. Refusing 0 here guarantees that Notes finds a first
    // row.
    const std::size_t measured = firstUnmeasured_ == 0 ? rows_.size() : firstUnmeasured_ - 1;
    if (measured == 0) return Fail("no Datum of the data route was measured");
    if (measured < rows_.size()) out.plannedPoints = rows_.size();
    return true;
}

void RouteReader::Points(XyScan& scan) {
    const auto channels = static_cast<std::size_t>(columns_.channels);
    // A frame is a route of one Datum as the file plans it: a scan of several rows stopped after
    // its first stays a scan of rows.
    const bool frame = channels > 1 && rows_.size() == 1;
    // From here on rows_ holds measured rows only, which keeps the placeholder values out of the
    // points, the times and the absorption check.
    rows_.resize(firstUnmeasured_ == 0 ? rows_.size() : firstUnmeasured_ - 1);
    const std::size_t countColumn =
        static_cast<std::size_t>(columns_.counts >= 0 ? columns_.counts : 0);
    for (const std::vector<double>& r : rows_) {
        const std::size_t counts = columns_.counts >= 0 ? countColumn : r.size() - 1;
        // One time for each row, not for each point: a frame has a single time for all its
        // channels, which CountingTimes allows for.
        if (columns_.time >= 0) times_.push_back(r[static_cast<std::size_t>(columns_.time)]);
        if (frame) {
            // One frame of a 1-D detector: its channels are the points of a scan over 2theta.
            for (std::size_t c = 0; c < channels; ++c) {
                scan.y.push_back(r[counts + c]);
                // With a start of 10, a reference of 0.5 and an increment of 0.02, channel 3 lies
                // at 10.56.
                scan.x.push_back(start_ + reference_ + increment_ * static_cast<double>(c));
            }
            continue;
        }
        scan.y.push_back(r[counts]);
        // The size of x before the push is the index of this point; y has already grown by one, so
        // its size would be one step too far.
        scan.x.push_back(xColumn_ >= 0 ? r[static_cast<std::size_t>(xColumn_)]
                                       : start_ + reference_ +
                                             increment_ * static_cast<double>(scan.x.size()));
    }
    if (channels > 1 && !frame)
        scan.info.notes.push_back("only the first of the detector's " + std::to_string(channels) +
                                  " channels a point read");
}

bool RouteReader::Notes(const XyScan& scan, ScanInfo& out) {
    // Without a column or an increment all points would fall on the same position; a single point
    // needs neither.
    if (xColumn_ < 0 && increment_ == 0 && scan.y.size() > 1)
        return Fail("the scan axis " + primaryId_ + " has no increment and no column");
    if (columns_.absorption >= 0 &&
        std::any_of(rows_.begin(), rows_.end(), [&](const std::vector<double>& r) {
            return r[static_cast<std::size_t>(columns_.absorption)] != 1;
        }))
        out.notes.push_back("absorption factors other than 1 not applied");
    for (const std::string& name : columns_.unread)
        out.notes.push_back("the " + name + " column not read");
    if (out.axis == ScanAxis::Coupled && xColumn_ >= 0 && omegaColumn_ >= 0) {
        const std::vector<double>& r = rows_.front();
        // In a coupled scan omega is half of 2theta plus a constant offset, so the first row is
        // enough: omega 15.2 at 2theta 30 gives 0.2.
        out.thetaOffset =
            r[static_cast<std::size_t>(omegaColumn_)] - r[static_cast<std::size_t>(xColumn_)] / 2;
    }
    return true;
}

bool RouteReader::CountingTimes(XyScan& scan) {
    ScanInfo& out = scan.info;
    const double timePerStep = ParseNumber(ChildText(info_, "TimePerStep")).value_or(0);
    // A time of 0 is one the file did not keep; any other must be one an instrument sets.
    if (timePerStep != 0) {
        if (const std::string fault = CountingTimeFault(timePerStep); !fault.empty())
            return Fail("TimePerStep: " + fault);
    }
    for (std::size_t i = 0; i < times_.size(); ++i) {
        if (times_[i] == 0) continue;
        if (const std::string fault = CountingTimeFault(times_[i]); !fault.empty())
            return Fail("Datum " + std::to_string(i + 1) + ": " + fault);
    }
    // The recorded times are used only if every one is above 0; otherwise TimePerStep serves for
    // all points, so that one scan never mixes two sources. Times of 1, 1 and 0 with a TimePerStep
    // of 2 divide all three counts by 2.
    const bool everyTime = !times_.empty() && std::all_of(times_.begin(), times_.end(),
                                                          [](double t) { return t > 0; });
    if (everyTime || timePerStep > 0) {
        // The index stops at the last time, so all channels of a frame are divided by its one
        // time. With no usable time at all the values stay counts.
        for (std::size_t i = 0; i < scan.y.size(); ++i)
            scan.y[i] /= everyTime ? times_[std::min(i, times_.size() - 1)] : timePerStep;
        out.countsPerSecond = true;
        out.countingTime = everyTime ? times_.front() : timePerStep;
    }
    return true;
}

// Drives that stood still, from the instrument's description.
void RouteReader::FixedDrives(ScanInfo& out) const {
    const pugi::xml_node drives = ChildNamed(ChildNamed(root_, "FixedInformation"), "Drives");
    for (pugi::xml_node d = drives.first_child(); d; d = d.next_sibling()) {
        const std::string label = DriveLabel(d.attribute("LogicName").value());
        if (label.empty() || out.Fixed(label) != nullptr) continue;
        const std::optional<double> v =
            ParseNumber(ChildNamed(d, "Position").attribute("Value").value());
        if (!v) continue;
        const ScanAxis kind = AxisOfName(label);
        // A coupled scan moves 2theta and omega together, so neither is listed as standing still,
        // whatever position the description gives. This needs out.axis, which PrimaryAxis sets.
        const bool moves =
            kind == out.axis || (out.axis == ScanAxis::Coupled &&
                                 (kind == ScanAxis::TwoTheta || kind == ScanAxis::Omega));
        if (!moves) out.fixed.push_back({label, *v, "deg"});
    }
}

bool RouteReader::Read(XyScan& scan, std::string& error) {
    ScanInfo& out = scan.info;
    const bool read = PrimaryAxis(out) && Rows() && Measured(out);
    // Points cannot fail but relies on all three steps before it, and Notes and CountingTimes work
    // on what it leaves. On failure the scan may be partly filled, so the caller must drop it.
    if (read) Points(scan);
    if (!read || !Notes(scan, out) || !CountingTimes(scan)) {
        error = error_;
        return false;
    }
    FixedDrives(out);
    return true;
}

}  // namespace

// Uses the same test as ReadBrml, so a zip recognised here also has an entry to read there.
bool IsBrml(const std::vector<std::string>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const std::string& e) { return IsRawDataEntry(e); });
}

namespace {

// The measured routes of one RawData entry, each a scan; false with the reason.
bool ReadEntry(const std::string& name, const std::string& xml, const ScanHeader& templateHeader,
               ScanFileRead& read, std::string& error) {
    // Owns the document that the nodes below point into, so it has to live until the last route is
    // read.
    const XmlParse parse = ParseXml(xml);
    if (!parse.Ok()) {
        error = name + ": " + parse.error;
        return false;
    }
    const pugi::xml_node root = parse.document.document_element();
    if (LocalName(root) != "RawData") {
        error = name + ": the root element is not RawData";
        return false;
    }
    const pugi::xml_node routes = ChildNamed(root, "DataRoutes");
    std::size_t routeNumber = 0;
    for (pugi::xml_node route = routes.first_child(); route; route = route.next_sibling()) {
        if (LocalName(route) != "DataRoute") continue;
        // Skipped routes are counted too, so the number in an error is the route's place in the
        // entry.
        ++routeNumber;
        const std::string flag = route.attribute("RouteFlag").value();
        // A route without a flag is taken as measured.
        if (!flag.empty() && flag != "Measured") continue;
        // The scans of earlier entries count as well, since read is shared by the whole file.
        if (read.scans.size() >= MaxScansInFile) {
            error = "more than " + std::to_string(MaxScansInFile) + " scans";
            return false;
        }
        XyScan scan;
        if (!RouteReader(root, route).Read(scan, error)) {
            error.insert(0, name + ", data route " + std::to_string(routeNumber) + ": ");
            return false;
        }
        scan.info.format = std::string(kFormat);
        FinishVendorScan(scan, templateHeader);
        read.scans.push_back(std::move(scan));
    }
    return true;
}

}  // namespace

ScanFileRead ReadBrml(std::string_view bytes, const ScanHeader& templateHeader) {
    std::string error;
    const std::unique_ptr<ZipArchive> zip = ZipArchive::Open(bytes, error);
    if (!zip) return UnreadableFile(kFormat, error);
    std::vector<std::string> names;
    for (const std::string& n : zip->Names()) {
        if (IsRawDataEntry(n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end(), EntryOrder);
    if (names.empty()) return UnreadableFile(kFormat, "the zip archive has no RawData entry");
    ScanFileRead read;
    read.format = std::string(kFormat);
    for (const std::string& name : names) {
        std::string xml;
        // Scans already read from earlier entries are dropped with the failing one, so a caller
        // does not get part of a file as if it were all of it.
        if (!zip->Read(name, xml, error) || !ReadEntry(name, xml, templateHeader, read, error))
            return UnreadableFile(kFormat, error);
    }
    // An entry without a measured route is no error by itself; only a file in which no entry has
    // one is refused.
    if (read.scans.empty()) return UnreadableFile(kFormat, "the file holds no measured data route");
    return read;
}

}  // namespace orivane
