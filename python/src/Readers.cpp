// orivane.read and orivane.formats: instruments' files to numpy arrays, through the readers'
// format table.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Module.h"
#include "readers/ScanFormats.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"
#include "text/LineText.h"

namespace py = pybind11;

namespace orivane::python {

namespace {

std::string AxisText(ScanAxis a) {
    switch (a) {
        case ScanAxis::TwoTheta:
            return "2theta";
        case ScanAxis::Omega:
            return "omega";
        case ScanAxis::Coupled:
            return "coupled";
        case ScanAxis::Phi:
            return "phi";
        case ScanAxis::Chi:
            return "chi";
        case ScanAxis::Other:
            return "other";
        case ScanAxis::Unknown:
            break;
    }
    return "unknown";
}

py::dict ScanDict(const XyScan& s, const std::string& fileFormat) {
    py::dict d;
    d["x"] = Array(s.x);
    d["y"] = Array(s.y);
    d["axis"] = AxisText(s.info.axis);
    d["axis_name"] = Text(s.info.axisName);
    d["format"] = Text(s.info.format.empty() ? fileFormat : s.info.format);
    d["counting_time"] =
        s.info.countingTime > 0 ? py::object(py::float_(s.info.countingTime)) : py::none();
    d["counts_per_second"] = s.info.countsPerSecond;
    py::dict fixed;
    for (const FixedPosition& f : s.info.fixed) fixed[Text(f.axis)] = f.value;
    d["fixed"] = fixed;
    d["sample"] = Text(s.info.sample);
    d["comment"] = Text(TrimBlanks(s.header.comment));
    // The keywords the program's checks read, with the values the file gave.
    py::dict header;
    const int count = std::min<int>(s.header.keywordCount, ScanHeader::Slots - 1);
    for (int j = 1; j <= count; ++j) {
        const std::string key = TrimBlanks(s.header.keywords[static_cast<std::size_t>(j)]);
        if (!key.empty()) header[Text(key)] = s.header.values[static_cast<std::size_t>(j)];
    }
    d["header"] = header;
    py::list lines;
    for (const std::string& line : s.headerLines) lines.append(Text(line));
    d["header_lines"] = lines;
    d["description"] = Text(s.info.format.empty() ? std::string() : DescribeScan(s));
    // A measurement stopped before its planned points: how many were measured of how many.
    const bool cut = s.info.plannedPoints > 0;
    d["measured"] = cut ? py::object(py::int_(s.x.size())) : py::none();
    d["planned"] = cut ? py::object(py::int_(s.info.plannedPoints)) : py::none();
    return d;
}

py::list Read(const std::string& path, std::optional<std::size_t> scan) {
    ScanFileRead read;
    {
        py::gil_scoped_release free;
        std::ifstream in(path, std::ios::binary);
        std::error_code ec;
        if (!in || std::filesystem::is_directory(path, ec))
            throw ReadFailure(path + ": cannot be opened");
        read = ReadScanFile(in, MakeTemplateHeader());
    }
    if (!read.Ok()) throw ReadFailure(path + ": " + FailureText(read.failure));
    const std::size_t count = read.scans.size();
    if (scan && (*scan < 1 || *scan > count))
        throw ReadFailure(path + ": holds no scan " + std::to_string(*scan) + " (it holds " +
                          std::to_string(count) + ")");
    py::list scans;
    for (std::size_t i = 0; i < count; ++i) {
        if (!scan || *scan == i + 1) scans.append(ScanDict(read.scans[i], read.format));
    }
    return scans;
}

py::list Formats() {
    py::list formats;
    for (const ScanFormat& f : ScanFormats())
        formats.append(py::make_tuple(std::string(f.name), std::string(f.extensions)));
    return formats;
}

}  // namespace

void AddReaders(py::module_& m) {
    m.def("read", &Read, py::arg("path"), py::arg("scan") = py::none());
    m.def("formats", &Formats);
}

}  // namespace orivane::python
