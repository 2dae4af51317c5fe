// orivane convert: instruments' data files written in the program's text format.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Subcommands.h"
#include "readers/ScanFormats.h"
#include "readers/ScanSteps.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"
#include "session/SafeFile.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

struct ConvertRequest {
    std::vector<std::string> inputs;
    std::string output;    // a directory, "-" for standard output, empty for beside each input
    std::size_t scan = 0;  // from 1; 0 for every scan
    bool list = false;
};

// The text file of one scan: beside the input or in the output directory, named after the input,
// with the scan's number when the file gives several.
std::filesystem::path TargetOf(const std::filesystem::path& input, const std::string& output,
                               std::size_t number, bool numbered) {
    std::filesystem::path name = input.stem();
    if (numbered) name += "-" + std::to_string(number);
    name += ".xyp";
    return (output.empty() ? input.parent_path() : std::filesystem::path(output)) / name;
}

// Why a scan is not converted, as the rest of its message after "scan N"; empty when it is.
std::string RefusalOf(const XyScan& scan) {
    if (scan.x.empty()) return " holds no points";
    // An angle beyond a full turn, or a count the file could only give as the largest number
    // (or as none), is no instrument's reading: writing it would pass it on as data.
    const auto beyond = [](double v, double limit) {
        return !std::isfinite(v) || std::abs(v) >= limit;
    };
    const auto badAngle = std::find_if(scan.x.begin(), scan.x.end(),
                                       [&](double v) { return beyond(v, 360.0 + 1e-9); });
    if (badAngle != scan.x.end()) {
        return ": point " + std::to_string(1 + (badAngle - scan.x.begin())) +
               " holds an angle beyond a full turn (" + PlainNumberText(*badAngle) + ")";
    }
    const auto badCount = std::find_if(scan.y.begin(), scan.y.end(), [&](double v) {
        return beyond(v, std::numeric_limits<double>::max());
    });
    if (badCount != scan.y.end()) {
        return ": point " + std::to_string(1 + (badCount - scan.y.begin())) +
               " holds a count beyond the range of numbers";
    }
    // The analysis reads only scans whose angles rise or fall at a fixed step: convert
    // writes no other.
    if (const int at = FirstIrregularStep(scan.x); at >= 0) {
        const auto k = static_cast<std::size_t>(at);
        return ": angles must rise or fall at a fixed step (" + PlainNumberText(scan.x[k - 1]) +
               " is followed by " + PlainNumberText(scan.x[k]) + ")";
    }
    if (scan.x.size() > static_cast<std::size_t>(MaxScanLines)) {
        return " has " + std::to_string(scan.x.size()) + " points, more than the " +
               std::to_string(MaxScanLines) + " the program reads";
    }
    return {};
}

void ListScans(const std::string& input, const ScanFileRead& read, std::ostream& out) {
    for (std::size_t i = 0; i < read.scans.size(); ++i) {
        const XyScan& scan = read.scans[i];
        out << input << ": scan " << i + 1 << ": "
            << (scan.info.format.empty() ? read.format : scan.info.format) << ": "
            << DescribeScan(scan) << "\n";
    }
}

// A file's converted scans, completed under their temporary names, and the targets that could
// not be written.
struct ConvertedSet {
    std::vector<HeldFile> held;
    std::vector<std::string> failedTargets;
};

// Completes one scan's text file under its temporary name; false when it cannot (said on `err`).
bool WriteHeld(const std::filesystem::path& target, const std::string& text, ConvertedSet& set,
               std::ostream& err) {
    SafeFile file;
    HeldFile held;
    int error = file.Open(target.string());
    if (error == 0) {
        file.Write(text);
        error = file.FinishUnsynced(held);
    }
    if (error != 0) {
        err << target.string() << ": cannot be written (file error " << error << ")\n";
        set.failedTargets.push_back(target.string());
        return false;
    }
    set.held.push_back(held);
    return true;
}

// The scans of a file take their names together, or none does when one could not be written;
// false when they do not (said on `err`).
bool Commit(ConvertedSet& set, std::ostream& err) {
    if (!set.failedTargets.empty()) {
        for (const HeldFile& h : set.held) {
            err << h.target << ": not written, as " << set.failedTargets.front()
                << " of the same file could not be\n";
        }
        DiscardHeldSet(set.held);
        return true;
    }
    if (set.held.empty()) return true;
    if (const SetCommit c = CommitHeldGroup({set.held}).front(); c.error != 0) {
        err << c.target << ": cannot be written (file error " << c.error << ")\n";
        return false;
    }
    return true;
}

// Converts one input; false when it failed (said on `err`).
bool ConvertOne(const ConvertRequest& request, const std::string& input, std::ostream& out,
                std::ostream& err) {
    std::ifstream in(input, std::ios::binary);
    if (!in || std::filesystem::is_directory(input)) {
        err << input << ": cannot be opened\n";
        return false;
    }
    const ScanFileRead read = ReadScanFile(in, MakeTemplateHeader());
    if (!read.Ok()) {
        err << input << ": " << FailureText(read.failure) << "\n";
        return false;
    }
    if (request.list) {
        ListScans(input, read, out);
        return true;
    }
    const std::size_t count = read.scans.size();
    // A file that yields no scan, or a scan without points, is no conversion: a damaged file
    // (cut in its first bytes, of an unknown variant) would otherwise become an empty text scan.
    if (count == 0) {
        err << input << ": holds no scan\n";
        return false;
    }
    if (request.scan > count) {
        err << input << ": holds no scan " << request.scan << " (it holds " << count << ")\n";
        return false;
    }
    // A file's scans stand together: each is completed under its temporary name, and they are
    // synced, renamed and their folder synced as one group, or none of them replaces its target.
    bool ok = true;
    ConvertedSet set;
    for (std::size_t i = 0; i < count; ++i) {
        if (request.scan != 0 && i + 1 != request.scan) continue;
        const XyScan& scan = read.scans[i];
        if (const std::string why = RefusalOf(scan); !why.empty()) {
            err << input << ": scan " << i + 1 << why << "\n";
            ok = false;
            continue;
        }
        const std::string text = WriteTextScan(scan);
        if (request.output == "-") {
            out << text;
            continue;
        }
        const std::filesystem::path target =
            TargetOf(input, request.output, i + 1, count > 1 && request.scan == 0);
        std::error_code ec;
        if (std::filesystem::equivalent(target, input, ec)) {
            err << input << ": converting it would overwrite it\n";
            ok = false;
            continue;
        }
        ok = WriteHeld(target, text, set, err) && ok;
    }
    return Commit(set, err) && ok;
}

int RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.output.empty() && request.output != "-" &&
        !std::filesystem::is_directory(request.output)) {
        err << "orivane convert: " << request.output << " is not a directory\n";
        return 2;
    }
    bool ok = true;
    for (const std::string& input : request.inputs) ok = ConvertOne(request, input, out, err) && ok;
    return ok ? 0 : 1;
}

}  // namespace

void AddConvert(CLI::App& app, int& status) {
    auto request = std::make_shared<ConvertRequest>();
    CLI::App* sub = app.add_subcommand(
        "convert",
        "Write each scan of instruments' data files (XRDML, Bruker RAW, UXD and BRML, Rigaku RAS "
        "and RASX, or text) in the program's text format, with the header values the program "
        "reads (2theta, I, R, theta, comment) as header keywords");
    sub->add_option("IN", request->inputs, "The data files to convert")->required();
    sub->add_option("-o,--output", request->output,
                    "Write into the directory DIR instead of beside each input, or to standard "
                    "output with -")
        ->option_text("DIR|-");
    sub->add_option("--scan", request->scan,
                    "Convert only scan N of a file of several (from 1); each scan otherwise, "
                    "written as NAME-1.xyp, NAME-2.xyp, ...")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    sub->add_flag("--list", request->list,
                  "Only list the scans each file holds: axis, range, points, fixed positions and "
                  "counting time");
    sub->footer(
        "Exit status: 0 when every file was converted, 1 when some file failed (each failure "
        "on standard error with the file name and the reason), 2 for bad usage.");
    sub->callback([request, &status] { status = RunConvert(*request, std::cout, std::cerr); });
}

}  // namespace orivane
