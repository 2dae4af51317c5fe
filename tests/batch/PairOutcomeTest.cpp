// What a pair's record says when a step of the main path stops it, and the comment a pair's
// information file takes when nobody types one.
#include <nlohmann/json.hpp>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"

namespace orivane::test {
namespace {

class PairOutcome : public Sandbox {
  protected:
    // The one record of a run of a single pair, as JSON.
    nlohmann::json Run(const std::string& peak, const std::string& rock,
                       std::vector<std::string> options) {
        std::vector<std::string> args = {(dir / "in" / peak).string(),
                                         (dir / "in" / rock).string(),
                                         "--out",
                                         (dir / "out").string(),
                                         "--format",
                                         "jsonl"};
        args.insert(args.end(), options.begin(), options.end());
        const AnalyzeResult r = Analyze(args);
        const std::vector<std::string> lines = Lines(r.records);
        EXPECT_EQ(lines.size(), 1u) << r.records << r.messages;
        return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines[0]);
    }
    // The omega scan with its first line, the comment, left blank.
    void DropComment(const std::string& rock) {
        std::string text = ReadFile(dir / "in" / rock);
        text.erase(0, text.find("\r\n"));
        WriteFile(dir / "in" / rock, text);
    }
};

// Each step of the main path that refuses names the message it refused with, or the question
// nobody could answer; the pair leaves no files behind.
TEST_F(PairOutcome, ARefusedStepGivesItsMessageAsTheReason) {
    struct Case {
        const char* step;
        std::function<void(const fs::path&)> spoil;
        std::vector<std::string> options;
        std::string reason;  // the start of the record's reason
    };
    const std::vector<Case> cases = {
        {"Read Peak File",
         [](const fs::path& in) { WriteFile(in / "a.xyp", ""); },
         {},
         "Invalid Peak File:"},
        {"the background selection",
         [](const fs::path& in) {
             std::string flat = "flat\r\n";
             for (int i = 0; i < 10; ++i) flat += std::to_string(40 + 0.1 * i) + " 100\r\n";
             WriteFile(in / "a.xyp", flat);
         },
         {},
         "Problem with data file: File too small"},
        {"Read Omega Scan",
         [](const fs::path& in) {
             WriteFile(in / "b.xyp", "one\r\n 2theta = 41.68\r\n-1 100\r\n");
         },
         {},
         "Invalid Rocking Curve File:"},
        {"Correct Texture Scan", nullptr, {"--smooth", "9999"}, "Smoothing too wide:"},
        {"the overlap centre", nullptr, {"--centre", "85"}, "Invalid center:"},
        {"Integrate Texture", nullptr, {"--top", "89"}, "Integrate Rocking curve:"},
        {"Store Rocking Curve Results",
         [](const fs::path& in) { fs::create_directories(in.parent_path() / "out" / "b.crc"); },
         {},
         "Error number 75 opening file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        fs::remove_all(dir / "in");
        fs::remove_all(dir / "out");
        fs::create_directories(dir / "out");
        MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
        if (c.spoil) c.spoil(dir / "in");
        const nlohmann::json record = Run("a.xyp", "b.xyp", c.options);
        EXPECT_EQ(record.value("status", ""), "failed");
        const std::string reason = record.value("reason", "");
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
        EXPECT_FALSE(fs::exists(dir / "out" / "b.ovl"));
        EXPECT_FALSE(fs::exists(dir / "out" / "b.inf"));
    }
}

// A scan without a comment is stored under the comment given for the run, else under its own
// file name; the name is a comment even when it reads as the request for no information file.
TEST_F(PairOutcome, AScanWithoutACommentIsNamedByTheRunOrByItsFile) {
    struct Case {
        const char* rock;
        std::vector<std::string> options;
        const char* comment;  // the information file's comment; none: no information file
    };
    const std::vector<Case> cases = {
        {"b.xyp", {}, "b"},
        {"q.xyp", {}, "q"},
        {"b.xyp", {"--comment", "Batch 7, annealed"}, "Batch 7, annealed"},
        {"b.xyp", {"--comment", "Q"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rock) + " " + (c.options.empty() ? "" : c.options[1]));
        fs::remove_all(dir / "in");
        fs::remove_all(dir / "out");
        MakePair(dir / "in", "a.xyp", c.rock, 1.0);
        DropComment(c.rock);
        const nlohmann::json record = Run("a.xyp", c.rock, c.options);
        EXPECT_EQ(record.value("status", ""), "ok") << record.value("reason", "");
        const fs::path info = dir / "out" / (fs::path(c.rock).stem().string() + ".inf");
        if (c.comment == nullptr) {
            EXPECT_FALSE(fs::exists(info));
            EXPECT_EQ(record.value("inf_file", "?"), "");
        } else {
            EXPECT_NE(ReadFile(info).find(std::string("   Comment: ") + c.comment + "\r\n"),
                      std::string::npos)
                << ReadFile(info);
            EXPECT_EQ(record.value("inf_file", ""), info.string());
        }
    }
}

// A list's rows take the run's comment where their own cell is missing or empty.
TEST_F(PairOutcome, AListsRowsWithoutACommentTakeTheRunsComment) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    MakePair(dir / "in", "c.xyp", "d.xyp", 1.1);
    MakePair(dir / "in", "e.xyp", "f.xyp", 1.2);
    WriteFile(dir / "in" / "list.csv",
              "peak,rock,comment\r\na.xyp,b.xyp,Own\r\nc.xyp,d.xyp,\r\n"
              "e.xyp,f.xyp\r\n");
    const AnalyzeResult r = Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out",
                                     (dir / "out").string(), "--comment", "Run"});
    EXPECT_EQ(r.status, 0) << r.records << r.messages;
    for (const auto& [rock, comment] : std::vector<std::pair<std::string, std::string>>{
             {"b", "Own"}, {"d", "Run"}, {"f", "Run"}}) {
        EXPECT_NE(ReadFile(dir / "out" / (rock + ".inf")).find("   Comment: " + comment + "\r\n"),
                  std::string::npos)
            << rock;
    }
}

}  // namespace
}  // namespace orivane::test
