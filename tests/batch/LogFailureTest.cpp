// A shared log that can no longer be written during a run: no result files stand without their
// lines, no record claims a pair went through, and the run stops there.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"
#include "batch/BatchRun.h"
#include "batch/PairList.h"
#include "batch/PairRun.h"
#include "batch/SharedLog.h"

namespace orivane::test {
namespace {

class LogFailure : public Sandbox {
  protected:
    // A pair's outcome that went through, with one result file held under a temporary name.
    PairOutcome Held(const std::string& name) {
        PairOutcome o;
        o.record.ok = true;
        o.record.peak = name + ".xyp";
        o.record.rock = name + "r.xyp";
        o.peakLogName = name;
        o.logLines = name + " line\r\n";
        const fs::path temporary = dir / "out" / ("." + name + ".crc.1-0.tmp");
        WriteFile(temporary, name + " result");
        o.files.push_back({temporary.string(), (dir / "out" / (name + ".crc")).string()});
        return o;
    }
};

// Filing a group: the lines of the pairs whose files stand, and only theirs, reach the log.
TEST_F(LogFailure, OnlyPairsWhoseFilesStandKeepTheirLines) {
    fs::create_directories(dir / "out");
    const fs::path log = dir / "out" / "Orivane.Log";
    const struct {
        const char* name;
        bool logIsFolder;     // the log cannot be written
        bool bTargetFolder;   // the second pair's file can no longer take its name
        bool lines;           // whether the pairs have log lines
        std::string failure;  // what FileOutcomes gives
        bool aStands, bStands;
    } cases[] = {
        {"both stand", false, false, true, "", true, true},
        {"b cannot stand", false, true, true, "", true, false},
        {"log is a folder", true, false, true,
         "the log " + log.string() + " could not be written (file error 64)", false, false},
        // Nothing to write: the log is not even opened.
        {"no lines for a log that is a folder", true, false, false, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "out");
        fs::create_directories(dir / "out");
        if (c.logIsFolder) fs::create_directory(log);
        if (c.bTargetFolder) fs::create_directory(dir / "out" / "b.crc");
        std::vector<PairOutcome> group;
        group.push_back(Held("a"));
        group.push_back(Held("b"));
        if (!c.lines)
            for (PairOutcome& o : group) o.logLines.clear();
        EXPECT_EQ(FileOutcomes(group, log.string()), c.failure);
        EXPECT_EQ(group[0].record.ok, c.aStands) << group[0].record.reason;
        EXPECT_EQ(group[1].record.ok, c.bStands) << group[1].record.reason;
        EXPECT_EQ(fs::is_regular_file(dir / "out" / "a.crc"), c.aStands);
        EXPECT_EQ(fs::is_regular_file(dir / "out" / "b.crc"), c.bStands);
        if (!c.logIsFolder) {
            const std::string lines = ReadFile(log);
            EXPECT_EQ(lines.find("a line") != std::string::npos, c.aStands) << lines;
            EXPECT_EQ(lines.find("b line") != std::string::npos, c.bStands) << lines;
            EXPECT_EQ(lines.rfind("File", 0), 0u) << lines;
        } else if (!c.aStands) {
            EXPECT_NE(group[0].record.reason.find("could not be written (file error 64)"),
                      std::string::npos);
        }
        for (const auto& e : fs::directory_iterator(dir / "out"))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

// A log that may not shrink (a sealed memory file, as a log whose size cannot be cut back): the
// lines of a pair whose files could not stand stay in it, so filing stops there instead of
// appending the others' lines a second time.
TEST_F(LogFailure, ALogThatCannotBeCutBackStopsFilingWithoutRepeatingLines) {
    fs::create_directories(dir / "out");
    fs::create_directory(dir / "out" / "b.crc");
    const int sealed = ::memfd_create("log", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    ASSERT_GE(sealed, 0);
    ASSERT_EQ(::fcntl(sealed, F_ADD_SEALS, F_SEAL_SHRINK), 0);
    const std::string log = "/proc/self/fd/" + std::to_string(sealed);
    std::vector<PairOutcome> group;
    group.push_back(Held("a"));
    group.push_back(Held("b"));
    const std::string failure = FileOutcomes(group, log);
    EXPECT_EQ(failure.rfind("the log " + log +
                                " could not be cut back to its length before (file "
                                "error ",
                            0),
              0u)
        << failure;
    EXPECT_TRUE(group[0].record.ok) << group[0].record.reason;
    EXPECT_FALSE(group[1].record.ok);
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / "a.crc"));
    const std::string lines = ReadFile(log);
    EXPECT_EQ(lines.find("a line"), lines.rfind("a line")) << lines;
    (void)::close(sealed);
}

// Taking back a group's lines cuts only what this writer added: lines another writer appended
// meanwhile (a second shard writing the same log) stay, and the cut is refused.
TEST_F(LogFailure, CuttingBackLeavesAnotherWritersLines) {
    const fs::path path = dir / "shared.log";
    PairOutcome a = Held("a");
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        WriteFile(path, "before\r\n");
        SharedLog log(path.string());
        ASSERT_EQ(log.Append({&a}), "");
        if (other) {
            std::ofstream(path, std::ios::app) << "other\r\n";
        }
        EXPECT_EQ(log.CutBack(), other ? "the log " + path.string() +
                                             " was appended to by another writer meanwhile: its "
                                             "lines were not taken back"
                                       : "");
        EXPECT_EQ(ReadFile(path), other ? "before\r\na line\r\nother\r\n" : "before\r\n");
    }
}

// Records kept as text; once the first group's records are flushed, the log becomes a folder.
class SpoilingRecords : public std::stringbuf {
  public:
    SpoilingRecords(fs::path link, fs::path folder)
        : link_(std::move(link)), folder_(std::move(folder)) {}

  protected:
    int sync() override {
        // The first flush is the header's.
        if (++flushes_ == 2) {
            fs::remove(link_);
            fs::create_directory_symlink(folder_, link_);
        }
        return 0;
    }

  private:
    fs::path link_, folder_;
    int flushes_ = 0;
};

// A log that fails mid-run stops the run with a message and a failing exit: the pairs filed before
// keep their files and lines, the pairs of the group that met it are failed and leave no file,
// and no pair is filed after it.
TEST_F(LogFailure, ALogFailingMidRunStopsTheRun) {
    std::vector<PairInput> pairs;
    const std::size_t count = 20;  // more than two windows of the run's two workers
    for (std::size_t k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        MakePair(dir / "in", "p" + n + ".xyp", "r" + n + ".xyp",
                 1.0 + 0.1 * static_cast<double>(k));
        pairs.push_back({(dir / "in" / ("p" + n + ".xyp")).string(),
                         (dir / "in" / ("r" + n + ".xyp")).string(), std::nullopt});
    }
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "folder");
    WriteFile(dir / "real.log", "");
    fs::create_symlink(dir / "real.log", dir / "out" / "link.log");
    PairsOf source(pairs);
    AnalysisOptions options;
    options.outputDir = (dir / "out").string();
    options.settingsFile = "";
    BatchSettings settings;
    settings.jobs = 2;
    settings.quiet = true;
    settings.logPath = (dir / "out" / "link.log").string();
    SpoilingRecords recorded(dir / "out" / "link.log", dir / "folder");
    std::ostream records(&recorded);
    std::ostringstream messages;
    const int status = RunBatch(source, count, options, settings, records, messages);
    EXPECT_EQ(status, 1);
    EXPECT_NE(messages.str().find("orivane analyze: the log " + settings.logPath +
                                  " could not be written (file error 64): the run stops after"),
              std::string::npos)
        << messages.str();
    const std::vector<std::string> rows = Lines(recorded.str());
    ASSERT_GE(rows.size(), 3u) << recorded.str();
    EXPECT_LT(rows.size(), 1 + count) << recorded.str();
    EXPECT_NE(rows[1].find(",ok,"), std::string::npos) << rows[1];
    const std::string log = ReadFile(dir / "real.log");
    bool failedSeen = false;
    for (std::size_t k = 1; k <= count; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        const bool recorded = k < rows.size();
        const bool ok = recorded && rows[k].find(",ok,") != std::string::npos;
        EXPECT_FALSE(failedSeen && ok) << "a pair filed after the log failed";
        if (recorded && !ok) {
            failedSeen = true;
            EXPECT_NE(rows[k].find("could not be written (file error 64)"), std::string::npos)
                << rows[k];
        }
        EXPECT_EQ(fs::exists(dir / "out" / ("r" + n + ".crc")), ok);
        EXPECT_EQ(log.find("\np" + n + " ") != std::string::npos, ok) << log;
    }
    EXPECT_TRUE(failedSeen);
    for (const auto& e : fs::directory_iterator(dir / "out"))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

}  // namespace
}  // namespace orivane::test
