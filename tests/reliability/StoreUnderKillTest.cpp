#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "reliability/ProgramRun.h"
#include "reliability/StoreCases.h"
#include "reliability/StoreChecks.h"

namespace orivane::testing {
namespace {

constexpr int Kills = 30;

// A file's bytes with the run's folder written as @DIR@, so that runs in different folders
// compare.
std::optional<std::string> InRun(const ScratchDir& dir, const std::string& relative) {
    std::optional<std::string> bytes = Contents(dir.File(relative));
    if (bytes) *bytes = ReplaceAll(*bytes, dir.Path(), "@DIR@");
    return bytes;
}

// What whole runs leave: each target's final bytes and every other version a run writes on its
// way (a session saves its settings more than once), the lines the log may hold, and how long
// the run took.
struct Reference {
    std::map<std::string, std::string> after;
    std::map<std::string, std::set<std::string>> versions;
    std::set<std::string> logLines;
    long long micros = 0;
};

// Runs the case whole (with `script` in place of the case's own) and adds what it left.
ProgramEnd RunWholeInto(const StoreCase& c, const std::string& script, Reference& ref) {
    ScratchDir dir("orivane-store");
    StoreCase run = c;
    run.script = script;
    PutBefore(run, dir);
    const ProgramEnd end = RunProgram({ArgsIn(c, dir), dir.Path()});
    for (const std::string& target : c.targets) {
        if (const auto bytes = InRun(dir, target)) ref.versions[target].insert(*bytes);
        ref.after[target] = InRun(dir, target).value_or("");
    }
    if (!c.log.empty()) {
        for (const std::string& line : CrLfLines(InRun(dir, c.log).value_or("")))
            ref.logLines.insert(line);
    }
    return end;
}

Reference MakeReference(const StoreCase& c) {
    Reference ref;
    // The script cut after each click, so that each version a command stores is known.
    for (std::size_t end = c.script.find('\n'); end != std::string::npos;
         end = c.script.find('\n', end + 1)) {
        const std::size_t start = c.script.rfind('\n', end - 1);
        const std::size_t line = start == std::string::npos ? 0 : start + 1;
        if (c.script.compare(line, 6, "click ") == 0) {
            RunWholeInto(c, c.script.substr(0, end + 1), ref);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const ProgramEnd end = RunWholeInto(c, c.script, ref);
    ref.micros = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - start)
                     .count();
    EXPECT_EQ(end.status, 0) << end.output;
    for (const std::string& target : c.targets) {
        EXPECT_NE(ref.after[target], c.before.contains(target) ? c.before.at(target) : "")
            << target << " is not changed by the run";
    }
    EXPECT_EQ(c.log.empty(), ref.logLines.empty());
    return ref;
}

const Reference& RunWhole(const StoreCase& c) {
    static std::map<std::string, Reference> made;
    if (!made.contains(c.name)) made[c.name] = MakeReference(c);
    return made.at(c.name);
}

// Each target holds its old bytes (or is absent when it was) or its new bytes, nothing between.
std::string TargetFault(const StoreCase& c, const Reference& ref, const ScratchDir& dir,
                        const std::string& target) {
    const auto bytes = InRun(dir, target);
    const auto old = c.before.find(target);
    const bool wasThere = old != c.before.end();
    if (!bytes) return wasThere ? target + " is gone" : "";
    if (ref.versions.contains(target) && ref.versions.at(target).contains(*bytes)) return "";
    if (wasThere && *bytes == old->second) return "";
    return target + " is neither the old file nor the new one (" + std::to_string(bytes->size()) +
           " bytes)";
}

// Each set holds the old bytes of every member (or lacks those that were absent) or the new
// bytes of every member.
std::string SetFault(const StoreCase& c, const Reference& ref, const ScratchDir& dir,
                     const std::vector<std::string>& set) {
    std::size_t old = 0, whole = 0;
    for (const std::string& target : set) {
        const auto bytes = InRun(dir, target);
        const auto before = c.before.find(target);
        if (before == c.before.end() ? !bytes : bytes == before->second) ++old;
        if (bytes == ref.after.at(target)) ++whole;
    }
    if (old == set.size() || whole == set.size()) return "";
    return "the set of " + set.front() + " mixes stores: " + std::to_string(old) + " old, " +
           std::to_string(whole) + " new of " + std::to_string(set.size());
}

// Another store into the results' folder, which completes what a killed run left half done.
void StoreBeside(const ScratchDir& dir) {
    const std::string next = dir.File("next/following scan.xrdml");
    dir.Write("next/following scan.xrdml",
              Contents(std::string(ORIVANE_SOURCE_DIR) +
                       "/tests/scenarios/formats-data/textured peak.xrdml")
                  .value());
    (void)RunProgram({{ORIVANE_PROGRAM, "convert", next, "-o", dir.File("out")}, dir.Path()});
    std::filesystem::remove(dir.File("out/following scan.xyp"));
}

}  // namespace

void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

namespace {

class StoreUnderKill : public ::testing::TestWithParam<StoreCase> {};

// Killed at random moments, a run leaves every file whole, old or new, and the log in whole
// lines; once the next store into the folder has begun, each set of files that belong together
// is all old or all new; the temporaries of the killed runs are gone after the next whole run.
TEST_P(StoreUnderKill, EveryFileIsOldOrNewWhole) {
    const StoreCase& c = GetParam();
    const Reference& ref = RunWhole(c);
    ScratchDir dir("orivane-kill");
    std::mt19937_64 random(std::random_device{}());
    long long span = ref.micros;
    int killed = 0;
    int leftTemporaries = 0;
    for (int i = 0; i < Kills; ++i) {
        // The targets go back to their old bytes (or away); the log and any temporaries stay.
        PutBefore(c, dir);
        for (const std::string& target : c.targets) {
            if (!c.before.contains(target)) std::filesystem::remove(dir.File(target));
        }
        const long long at = std::uniform_int_distribution<long long>(0, span)(random);
        const ProgramEnd end = RunProgram({ArgsIn(c, dir), dir.Path()}, at);
        killed += end.killed ? 1 : 0;
        // A run that ended before its kill was quicker than the first: later kills come sooner.
        if (!end.killed) {
            EXPECT_EQ(end.status, 0) << end.output;
            span = std::max(span * 3 / 4, 1000LL);
        }
        leftTemporaries += Temporaries(dir.Path()).empty() ? 0 : 1;
        for (const std::string& target : c.targets) {
            const std::string fault = TargetFault(c, ref, dir, target);
            EXPECT_EQ(fault, "") << "killed after " << at << " us";
        }
        if (!c.log.empty()) {
            EXPECT_EQ(LogFault(InRun(dir, c.log), ref.logLines), "")
                << "killed after " << at << " us";
        }
        if (!c.sets.empty()) {
            StoreBeside(dir);
            for (const auto& set : c.sets)
                EXPECT_EQ(SetFault(c, ref, dir, set), "") << "killed after " << at << " us";
        }
    }
    // Most kills must land while the program runs, or the test would prove nothing.
    EXPECT_GE(killed, Kills / 2);
    std::cout << c.name << ": " << killed << " of " << Kills << " runs killed, " << leftTemporaries
              << " left temporaries\n";

    PutBefore(c, dir);
    const ProgramEnd end = RunProgram({ArgsIn(c, dir), dir.Path()});
    EXPECT_EQ(end.status, 0) << end.output;
    for (const std::string& target : c.targets) {
        EXPECT_EQ(InRun(dir, target), ref.after.at(target)) << target;
    }
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

// After a run on a disk of `limit` bytes each target is whole, old or new, and none larger than
// the disk is new; returns the targets that kept their old bytes.
std::vector<std::string> FullDiskTargets(const StoreCase& c, const Reference& ref,
                                         const ScratchDir& dir, long long limit) {
    std::vector<std::string> kept;
    for (const std::string& target : c.targets) {
        const auto bytes = InRun(dir, target);
        if (c.listsTheOthers == target) {
            // It says which of the others were stored, so it differs from every whole run's.
            EXPECT_TRUE(!bytes || bytes->ends_with("\r\n")) << target;
        } else {
            EXPECT_EQ(TargetFault(c, ref, dir, target), "");
        }
        if (ref.after.at(target).size() > static_cast<std::size_t>(limit)) {
            EXPECT_NE(bytes, ref.after.at(target)) << target << " is larger than the disk";
        }
        if (bytes != ref.after.at(target)) kept.push_back(target);
    }
    return kept;
}

// A failed store is never silent. A batch pair stops at its first failure (which may be its
// private log) and its record says why; elsewhere each file that kept its old bytes is named.
void ExpectKeptFilesTold(const StoreCase& c, const ScratchDir& dir, const ProgramEnd& end,
                         const std::vector<std::string>& kept) {
    if (c.stopsAtFirstFailure) {
        if (kept.empty()) return;
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.output.find(",failed,,"), std::string::npos) << end.output;
        EXPECT_NE(end.output.find(",failed,"), std::string::npos) << end.output;
        // Nor does its record name a result file, none of them stands.
        for (const std::string& target : c.targets) {
            EXPECT_EQ(end.output.find("," + dir.File(target)), std::string::npos) << end.output;
        }
        return;
    }
    std::vector<std::string> unnamed;
    for (const std::string& target : kept) {
        // The overlap file's line names the file without its folder, as it always has.
        const std::string name = std::filesystem::path(target).filename().string();
        if (end.output.find(dir.File(target)) == std::string::npos &&
            end.output.find(name + " not stored") == std::string::npos) {
            unnamed.push_back(target);
        }
    }
    EXPECT_EQ(unnamed, std::vector<std::string>{}) << end.output;
}

// The log holds whole lines; one that could not be written to while every file was stored is
// named.
void ExpectFullDiskLog(const StoreCase& c, const Reference& ref, const ScratchDir& dir,
                       const ProgramEnd& end, const std::optional<std::string>& logBefore,
                       bool someKept) {
    if (c.log.empty()) return;
    const auto log = InRun(dir, c.log);
    EXPECT_EQ(LogFault(log, ref.logLines), "");
    if (log == logBefore && !ref.logLines.empty() && !someKept) {
        EXPECT_NE(end.output.find(dir.File(c.log)), std::string::npos) << end.output;
    }
}

// A disk that fills at any size keeps every old file whole, leaves no temporary, and each file
// that could not be replaced is named in a message.
TEST_P(StoreUnderKill, AFullDiskKeepsTheOldFilesAndSaysWhich) {
    const StoreCase& c = GetParam();
    const Reference& ref = RunWhole(c);
    // 20000 bytes hold the smaller pictures of the plots but not the larger.
    for (const long long limit : {0LL, 100LL, 1000LL, 6000LL, 20000LL}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        ScratchDir dir("orivane-full");
        PutBefore(c, dir);
        const auto logBefore = c.log.empty() ? std::nullopt : InRun(dir, c.log);
        const ProgramEnd end = RunProgram({ArgsIn(c, dir), dir.Path(), limit});
        // The session goes on to its end; a command line says that some input failed.
        EXPECT_TRUE(end.status == 0 || end.status == 1) << end.status << end.output;
        const std::vector<std::string> kept = FullDiskTargets(c, ref, dir, limit);
        ExpectKeptFilesTold(c, dir, end, kept);
        if (c.fullDiskTexts.contains(limit)) {
            for (const std::string& text : c.fullDiskTexts.at(limit)) {
                EXPECT_NE(end.output.find(text), std::string::npos) << text << "\n" << end.output;
            }
        }
        ExpectFullDiskLog(c, ref, dir, end, logBefore, !kept.empty());
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreUnderKill, ::testing::ValuesIn(StoreCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orivane::testing
