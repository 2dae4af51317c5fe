// orivane convert: instruments' data files written in the program's text format.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Subcommands.h"
#include "readers/ScanFormats.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"
#include "session/SafeFile.h"

namespace orivane {

namespace {

// The defaults here are what an option left off the command line means. AddConvert binds the
// parser straight to these fields, and RunConvert and ConvertOne then only read them.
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
    // Only the last extension goes, so "a.b.raw" becomes "a.b.xyp". A bare file name has an empty
    // parent path, which leaves the target relative to the current directory.
    std::filesystem::path name = input.stem();
    if (numbered) name += "-" + std::to_string(number);
    name += ".xyp";
    return (output.empty() ? input.parent_path() : std::filesystem::path(output)) / name;
}

void ListScans(const std::string& input, const ScanFileRead& read, std::ostream& out) {
    for (std::size_t i = 0; i < read.scans.size(); ++i) {
        const XyScan& scan = read.scans[i];
        out << input << ": scan " << i + 1 << ": "
            << (scan.info.format.empty() ? read.format : scan.info.format) << ": "
            << DescribeScan(scan) << "\n";
    }
}

// Commits a file's written scans as one group, or discards them all when one of them could not
// be written; false when they did not all replace their targets (said on `err`).
bool FinishSet(std::vector<HeldFile>& set, const std::vector<std::string>& failedTargets,
               std::ostream& err) {
    if (!failedTargets.empty()) {
        for (const HeldFile& h : set) {
            err << h.target << ": not written, as " << failedTargets.front()
                << " of the same file could not be\n";
        }
        DiscardHeldSet(set);
        return true;
    }
    if (set.empty()) return true;
    if (const SetCommit c = CommitHeldGroup({set}).front(); c.error != 0) {
        err << c.target << ": cannot be written (file error " << c.error << ")\n";
        return false;
    }
    return true;
}

// What writing one scan gave: its file completed under a temporary name, or why not.
struct ScanWrite {
    std::string message;       // said on the error stream, in the scans' order ("" none)
    std::string failedTarget;  // a target that could not be written: the file's set falls
    std::optional<HeldFile> held;
};

ScanWrite WriteScan(const std::string& input, const XyScan& scan,
                    const std::filesystem::path& target) {
    ScanWrite w;
    std::error_code ec;
    if (std::filesystem::equivalent(target, input, ec)) {
        w.message = input + ": converting it would overwrite it";
        return w;
    }
    SafeFile file;
    HeldFile held;
    int error = file.Open(target.string());
    if (error == 0) {
        file.Write(WriteTextScan(scan));
        error = file.FinishUnsynced(held);
    }
    if (error != 0) {
        w.message =
            target.string() + ": cannot be written (file error " + std::to_string(error) + ")";
        w.failedTarget = target.string();
    } else {
        w.held = held;
    }
    return w;
}

// Writes the scans `numbers` (from 1) of `read` into their files, on a few threads when there are
// many: creating each file costs the file system more than formatting it.
std::vector<ScanWrite> WriteScans(const ConvertRequest& request, const std::string& input,
                                  const ScanFileRead& read,
                                  const std::vector<std::size_t>& numbers) {
    std::vector<ScanWrite> writes(numbers.size());
    const bool numbered = read.scans.size() > 1 && request.scan == 0;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < numbers.size(); k = next++) {
            const std::size_t n = numbers[k];
            writes[k] =
                WriteScan(input, read.scans[n - 1], TargetOf(input, request.output, n, numbered));
        }
    };
    const std::size_t threads = std::min<std::size_t>(8, 1 + numbers.size() / 32);
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return writes;
}

// The scans of `read` the request converts (from 1), each said on `err` when it cannot be
// written as text; `ok` false then.
std::vector<std::size_t> WritableScans(const ConvertRequest& request, const std::string& input,
                                       const ScanFileRead& read, std::ostream& err, bool& ok) {
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < read.scans.size(); ++i) {
        if (request.scan != 0 && i + 1 != request.scan) continue;
        if (const std::string why = UnwritableScanReason(read.scans[i]); !why.empty()) {
            err << input << ": scan " << i + 1 << why << "\n";
            ok = false;
            continue;
        }
        numbers.push_back(i + 1);
    }
    return numbers;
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
    const std::size_t count = read.scans.size();
    if (request.list) {
        ListScans(input, read, out);
        return true;
    }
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
    bool ok = true;
    const std::vector<std::size_t> numbers = WritableScans(request, input, read, err, ok);
    if (request.output == "-") {
        for (const std::size_t n : numbers) out << WriteTextScan(read.scans[n - 1]);
        return ok;
    }
    // A file's scans stand together: each is completed under its temporary name, and they are
    // synced, renamed and their folder synced as one group, or none of them replaces its target.
    std::vector<HeldFile> set;
    std::vector<std::string> failedTargets;
    for (ScanWrite& w : WriteScans(request, input, read, numbers)) {
        if (!w.message.empty()) err << w.message << "\n";
        if (!w.failedTarget.empty()) failedTargets.push_back(w.failedTarget);
        if (w.held) set.push_back(*w.held);
        ok = ok && w.held.has_value();
    }
    return FinishSet(set, failedTargets, err) && ok;
}

int RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err) {
    // Checked before any input is read, so a bad -o ends with status 2 and nothing converted. The
    // directory is not created.
    if (!request.output.empty() && request.output != "-" &&
        !std::filesystem::is_directory(request.output)) {
        err << "orivane convert: " << request.output << " is not a directory\n";
        return 2;
    }
    bool ok = true;
    // ConvertOne stands left of && so that it runs for each input; the other way round, the first
    // failure would skip all later inputs.
    for (const std::string& input : request.inputs) ok = ConvertOne(request, input, out, err) && ok;
    return ok ? 0 : 1;
}

}  // namespace

void AddConvert(CLI::App& app, int& status) {
    // Parsing happens after this function has returned, while the options still refer to these
    // fields. The callback's copy of the pointer keeps them alive.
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
    // The check rejects an explicit 0, so 0 in the request can only mean that the option was not
    // given.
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
    // `status` is captured by reference, so the caller's variable must outlive the parse; it is
    // written only when this subcommand is chosen.
    sub->callback([request, &status] { status = RunConvert(*request, std::cout, std::cerr); });
}

}  // namespace orivane
