/*
 * Reads the scans of a RASX zip archive one numbered folder at a time. For each scan, ReadRasx
 * takes the conditions XML and the profile text from the archive, lets ConditionsOf collect the
 * axis, speed, range and sample, and passes both to the ReadRigakuProfile and FinishRigakuScan
 * steps that RAS files use too. An error in one scan refuses the whole file.
 */
#include "readers/RasxFormat.h"

#include "readers/RigakuScan.h"
#include "readers/UxdFormat.h"
#include "readers/VendorScan.h"
#include "readers/XmlText.h"
#include "readers/ZipArchive.h"
#include "text/LineText.h"

namespace orivane {

namespace {

constexpr std::string_view kFormat = "Rigaku RASX";

// The number appears twice in the path: 0 gives "Data0/Profile0.txt".
std::string ProfileName(std::size_t n) {
    return "Data" + std::to_string(n) + "/Profile" + std::to_string(n) + ".txt";
}

RigakuConditions ConditionsOf(const pugi::xml_node& root) {
    RigakuConditions c;
    // Elements that are absent come back as null nodes, which pugixml lets one query: they have no
    // children and empty attributes, so missing conditions turn into empty fields here instead of
    // failing.
    const pugi::xml_node general = ChildNamed(root, "GeneralInformation");
    c.sample = ShownText(ChildText(general, "SampleName"));
    c.comment = ShownText(ChildText(general, "Comment"));
    if (c.comment.empty()) c.comment = ShownText(ChildText(general, "Memo"));
    const pugi::xml_node scan = ChildNamed(root, "ScanInformation");
    c.axisName = ChildText(scan, "AxisName");
    // A step that is missing or unreadable becomes 0, which turns off the check of the range in
    // FinishRigakuScan.
    c.step = ParseNumber(ChildText(scan, "Step")).value_or(0);
    c.speedText = ChildText(scan, "Speed");
    c.start = ParseNumber(ChildText(scan, "Start"));
    c.stop = ParseNumber(ChildText(scan, "Stop"));
    c.declaredPoints = ParseNumber(ChildText(scan, "DataCount"));
    c.speedUnit = ChildText(scan, "SpeedUnit");
    c.intensityUnit = ChildText(scan, "IntensityUnit");
    const pugi::xml_node axes = ChildNamed(root, "Axes");
    for (pugi::xml_node a = axes.first_child(); a; a = a.next_sibling()) {
        if (LocalName(a) != "Axis" || c.axes.size() >= 1024) continue;
        c.axes.push_back({a.attribute("Name").value(), a.attribute("Position").value(),
                          a.attribute("Unit").value()});
    }
    return c;
}

}  // namespace

bool IsRasx(const std::vector<std::string>& entries) {
    for (const std::string& e : entries) {
        if (e == ProfileName(0)) return true;
    }
    return false;
}

ScanFileRead ReadRasx(std::string_view bytes, const ScanHeader& templateHeader) {
    std::string error;
    const std::unique_ptr<ZipArchive> zip = ZipArchive::Open(bytes, error);
    if (!zip) return UnreadableFile(kFormat, error);
    ScanFileRead read;
    read.format = std::string(kFormat);
    // Numbers must run on from 0: the first profile missing ends the loop, so with Data0 and Data2
    // only the first is read.
    for (std::size_t n = 0; zip->Has(ProfileName(n)); ++n) {
        if (n >= MaxScansInFile)
            return UnreadableFile(kFormat,
                                  "more than " + std::to_string(MaxScansInFile) + " scans");
        const std::string folder = "Data" + std::to_string(n) + "/";
        std::string conditionsName = folder + "MesurementConditions" + std::to_string(n) + ".xml";
        // The misspelt name is tried first; if neither entry exists, the Read below fails and its
        // error refuses the file.
        if (!zip->Has(conditionsName))
            conditionsName = folder + "MeasurementConditions" + std::to_string(n) + ".xml";
        std::string xml, text;
        if (!zip->Read(conditionsName, xml, error)) return UnreadableFile(kFormat, error);
        const XmlParse conditions = ParseXml(xml);
        if (!conditions.Ok())
            return UnreadableFile(kFormat, conditionsName + ": " + conditions.error);
        if (!zip->Read(ProfileName(n), text, error)) return UnreadableFile(kFormat, error);
        XyScan scan;
        // Without a line end, the last line may have lost digits and still parse as numbers. RAS
        // needs no such flag, as its profiles are closed by a marker.
        const bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
        // The entry holds nothing but the profile, so its lines are numbered from 1.
        if (!ReadRigakuProfile(SplitLines(text), 1, scan, error, open) ||
            !FinishRigakuScan(scan, ConditionsOf(conditions.document.document_element()),
                              std::string(kFormat), templateHeader, error))
            return UnreadableFile(kFormat, ProfileName(n) + ": " + error);
        read.scans.push_back(std::move(scan));
    }
    if (read.scans.empty())
        return UnreadableFile(kFormat, "the zip archive has no entry " + ProfileName(0));
    return read;
}

}  // namespace orivane
