// orivane.read and orivane.formats: instruments' files to numpy arrays, through the readers'
// format table.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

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

// The texts of one read: most of them (keys, axis and format names, sample, comment) are the same
// in every scan of a map, and are made into Python strings once.
class Texts {
  public:
    const py::str& operator()(const std::string& bytes) {
        auto found = made_.find(bytes);
        if (found == made_.end()) found = made_.emplace(bytes, Text(bytes)).first;
        return found->second;
    }

  private:
    std::unordered_map<std::string, py::str> made_;
};

void Put(const py::dict& d, const py::handle& key, const py::handle& value) {
    if (PyDict_SetItem(d.ptr(), key.ptr(), value.ptr()) != 0) throw py::error_already_set();
}

py::dict ScanDict(XyScan&& s, const std::string& fileFormat, Texts& text) {
    py::dict d;
    auto set = [&d, &text](const std::string& key, const py::handle& value) {
        Put(d, text(key), value);
    };
    // Taken before the points move into their arrays.
    const std::string description = s.info.format.empty() ? std::string() : DescribeScan(s);
    const bool cut = s.info.plannedPoints > 0;
    const std::size_t measured = s.x.size();
    set("x", Array(std::move(s.x)));
    set("y", Array(std::move(s.y)));
    set("axis", text(AxisText(s.info.axis)));
    set("axis_name", text(s.info.axisName));
    set("format", text(s.info.format.empty() ? fileFormat : s.info.format));
    set("counting_time",
        s.info.countingTime > 0 ? py::object(py::float_(s.info.countingTime)) : py::none());
    set("counts_per_second", py::bool_(s.info.countsPerSecond));
    py::dict fixed;
    for (const FixedPosition& f : s.info.fixed) Put(fixed, text(f.axis), py::float_(f.value));
    set("fixed", fixed);
    set("sample", text(s.info.sample));
    set("comment", text(TrimBlanks(s.header.comment)));
    // The keywords the program's checks read, with the values the file gave.
    py::dict header;
    const int count = std::min<int>(s.header.keywordCount, ScanHeader::Slots - 1);
    for (int j = 1; j <= count; ++j) {
        const std::string key = TrimBlanks(s.header.keywords[static_cast<std::size_t>(j)]);
        if (!key.empty())
            Put(header, text(key), py::float_(s.header.values[static_cast<std::size_t>(j)]));
    }
    set("header", header);
    py::list lines(s.headerLines.size());
    for (std::size_t i = 0; i < s.headerLines.size(); ++i) lines[i] = text(s.headerLines[i]);
    set("header_lines", lines);
    set("description", Text(description));
    // A measurement stopped before its planned points: how many were measured of how many.
    set("measured", cut ? py::object(py::int_(measured)) : py::none());
    set("planned", cut ? py::object(py::int_(s.info.plannedPoints)) : py::none());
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
    Texts texts;
    py::list scans;
    for (std::size_t i = 0; i < count; ++i) {
        if (!scan || *scan == i + 1)
            scans.append(ScanDict(std::move(read.scans[i]), read.format, texts));
    }
    {
        // The scans' remains go without the GIL, as they came.
        py::gil_scoped_release free;
        read = {};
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
