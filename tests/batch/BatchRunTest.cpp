// Many pairs: a series with a broken pair, the same output for any number of threads, shards
// that add up to the whole run, and JSON records that carry the CSV's numbers.
#include <csv.h>

#include <nlohmann/json.hpp>
#include <set>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"
#include "batch/PairList.h"

namespace orivane::test {
namespace {

// Builds a numbered series in the sandbox and the options to analyse it, so that a test states
// just what differs between its runs.
class Batch : public Sandbox {
  protected:
    // A numbered series: peaks s1a, s2a, s3a, ... whose omega scans the window names s2, s3, ...
    void MakeSeries(int count) {
        // Pair i joins s(i)a with s(i+1): for i = 1 that is s1a.xyp and s2.xyp, scaled by 1.1. The
        // factor differs from pair to pair, so results filed under the wrong pair would show.
        for (int i = 1; i <= count; ++i) {
            MakePair(dir / "in", "s" + std::to_string(i) + "a.xyp",
                     "s" + std::to_string(i + 1) + ".xyp", 1.0 + 0.1 * i);
        }
    }
    // Puts the common options in front of the test's own. The fixed clock keeps the time of day
    // out of the output, without which two runs could not be compared byte for byte.
    std::vector<std::string> Series(std::vector<std::string> options, const std::string& out) {
        options.insert(options.begin(), {"--series", (dir / "in" / "s1a.xyp").string(), "--out",
                                         (dir / out).string(), "--clock", "2026-12-15 10:30:00"});
        return options;
    }
};

// Reads CSV text into rows of fields with libcsv, not with the program's own code; row 0 is the
// header.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    struct Rows {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> row;
    } rows;
    csv_parser p{};
    // In strict mode libcsv stops at a misplaced quote, so the byte count checked below falls
    // short of the text's size.
    csv_init(&p, CSV_STRICT);
    // libcsv takes plain C function pointers, so the lambdas capture nothing and reach the rows
    // through the user pointer.
    auto field = [](void* s, std::size_t n, void* r) {
        static_cast<Rows*>(r)->row.emplace_back(static_cast<char*>(s), n);
    };
    auto end = [](int, void* r) {
        auto& rr = *static_cast<Rows*>(r);
        rr.rows.push_back(std::move(rr.row));
        // A moved-from vector has an unspecified content; clearing it makes the next row start
        // empty.
        rr.row.clear();
    };
    EXPECT_EQ(csv_parse(&p, text.data(), text.size(), field, end, &rows), text.size());
    // Delivers a last field and row that no line end has closed; without it, text that stops in
    // mid-line would lose them.
    csv_fini(&p, field, end, &rows);
    csv_free(&p);
    return rows.rows;
}

TEST_F(Batch, ASeriesWithABrokenPairFilesOnlyTheGoodOnes) {
    MakeSeries(3);
    // The second pair's omega scan holds one data point: the program refuses it.
    WriteFile(dir / "in" / "s3.xyp", "broken\r\n 2theta = 41.68\r\n-1.0 100\r\n");
    const AnalyzeResult r = Analyze(Series({"-j", "2"}, "out"));
    // One failed pair makes the status 1, while the other pairs are still analysed and filed.
    EXPECT_EQ(r.status, 1);
    const auto rows = ParseCsv(r.records);
    // The header and three pairs: a failed pair keeps its row, and the rows follow the series
    // although two threads share the work.
    ASSERT_EQ(rows.size(), 4u) << r.records;
    EXPECT_EQ(rows[1][2], "ok");
    EXPECT_EQ(rows[2][2], "failed");
    EXPECT_EQ(rows[3][2], "ok");
    EXPECT_NE(rows[2][1].find("s3.xyp"), std::string::npos);
    EXPECT_NE(rows[2][3].find("Invalid Rocking Curve File: File "), std::string::npos)
        << rows[2][3];
    EXPECT_NE(rows[2][3].find("holds only one data point"), std::string::npos) << rows[2][3];
    // Column 19 holds the path of the .crc file. Result files take the omega scan's stem, so the
    // pair s1a and s2 files s2.crc; a failed pair leaves the cell empty.
    EXPECT_EQ(rows[1][19], (dir / "out" / "s2.crc").string());
    EXPECT_EQ(rows[2][19], "");

    // No files of the broken pair, none left half-made, and no log line of it.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Contents(dir / "out")) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Orivane.Log", "s2.crc", "s2.inf", "s2.ovl",
                                               "s4.crc", "s4.inf", "s4.ovl"}));
    const std::vector<std::string> log = Lines(ReadFile(dir / "out" / "Orivane.Log"));
    // One header line and two lines for each of the two good pairs: 1 + 2 * 2 = 5. The lines stand
    // in series order, with peak before rocking curve.
    ASSERT_EQ(log.size(), 5u) << ReadFile(dir / "out" / "Orivane.Log");
    EXPECT_EQ(log[0].rfind("File", 0), 0u);
    EXPECT_EQ(log[1].rfind("s1a ", 0), 0u);
    EXPECT_EQ(log[2].rfind("s2   FWHM:", 0), 0u);
    EXPECT_EQ(log[3].rfind("s3a ", 0), 0u);
    EXPECT_EQ(log[4].rfind("s4   FWHM:", 0), 0u);
}

TEST_F(Batch, AnyNumberOfThreadsGivesTheSameOutputAndFiles) {
    MakeSeries(5);
    const AnalyzeResult one = Analyze(Series({"-j", "1"}, "one"));
    const AnalyzeResult two = Analyze(Series({"-j", "2"}, "two"));
    ASSERT_EQ(one.status, 0) << one.records;
    ASSERT_EQ(two.status, 0);
    // Rewrites each path under one output directory as the same path under another. The records
    // and files name their own location, which would otherwise be the one difference between the
    // runs.
    auto relocated = [&](std::string text, const std::string& from, const std::string& to) {
        const std::string a = (dir / from).string(), b = (dir / to).string();
        for (std::size_t at = text.find(a); at != std::string::npos; at = text.find(a, at))
            text.replace(at, a.size(), b);
        return text;
    };
    EXPECT_EQ(relocated(one.records, "one", "two"), two.records);
    auto filesOne = Contents(dir / "one");
    for (auto& [name, bytes] : filesOne) bytes = relocated(bytes, "one", "two");
    EXPECT_EQ(filesOne, Contents(dir / "two"));
    // Three files for each of five pairs and the shared log: 5 * 3 + 1 = 16. The count also keeps
    // two empty directories from passing as equal.
    EXPECT_EQ(filesOne.size(), 16u);
}

TEST_F(Batch, ShardsAddUpToTheWholeRun) {
    MakeSeries(5);
    const AnalyzeResult whole = Analyze(Series({"-j", "2"}, "out"));
    // Both shards file into this same directory, so that the paths in their records match the
    // whole run's; its log is read first, and the shards log elsewhere.
    const std::string wholeLog = ReadFile(dir / "out" / "Orivane.Log");
    const AnalyzeResult first =
        Analyze(Series({"--shard", "0/2", "--log", (dir / "log0").string()}, "out"));
    const AnalyzeResult second =
        Analyze(Series({"--shard", "1/2", "--log", (dir / "log1").string()}, "out"));
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    const auto all = ParseCsv(whole.records);
    const auto a = ParseCsv(first.records);
    const auto b = ParseCsv(second.records);
    // Each count includes a header row. Of five pairs, shard 0 takes the 1st, 3rd and 5th (4 rows)
    // and shard 1 the 2nd and 4th (3 rows).
    ASSERT_EQ(all.size(), 6u);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(a[0], all[0]);
    EXPECT_EQ(b[0], all[0]);
    // Every N-th pair from the K-th: the shards interleave into the whole run.
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Row 0 is the header, so pair 3 is a[(3 + 1) / 2] = a[2] and pair 4 is b[4 / 2] = b[2].
        EXPECT_EQ(all[i], (i % 2 == 1 ? a[(i + 1) / 2] : b[i / 2])) << "pair " << i;
    }
    // The shards' CSV concatenates, header once, into a file with the same records.
    const std::vector<std::string> la = Lines(first.records), lb = Lines(second.records);
    // Joining the shards gives the order 1, 3, 5, 2, 4, so the lines are compared as multisets:
    // order is ignored, but a doubled or lost line still shows.
    std::multiset<std::string> joined(la.begin(), la.end());
    joined.insert(lb.begin() + 1, lb.end());
    const std::vector<std::string> lw = Lines(whole.records);
    EXPECT_EQ(joined, std::multiset<std::string>(lw.begin(), lw.end()));
    // And the log lines of both shards are the whole run's.
    const std::vector<std::string> log0 = Lines(ReadFile(dir / "log0")),
                                   log1 = Lines(ReadFile(dir / "log1")), logAll = Lines(wholeLog);
    std::multiset<std::string> logs(log0.begin(), log0.end());
    // Each shard started a new log with its own header line; the second one is skipped so that the
    // header counts once.
    logs.insert(log1.begin() + 1, log1.end());
    EXPECT_EQ(logs, std::multiset<std::string>(logAll.begin(), logAll.end()));
}

TEST_F(Batch, JsonRecordsCarryTheNumbersOfTheCsv) {
    MakeSeries(2);
    // Empties the omega scan of the second pair (s2a with s3), so that a failed record is compared
    // in both formats too.
    WriteFile(dir / "in" / "s3.xyp", "");
    const AnalyzeResult csv = Analyze(Series({}, "csv"));
    const AnalyzeResult json = Analyze(Series({"--format", "jsonl"}, "json"));
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(json.status, 1);
    const auto rows = ParseCsv(csv.records);
    const std::vector<std::string> lines = Lines(json.records);
    ASSERT_EQ(rows.size(), 3u);
    // JSON lines have no header, so line i goes with CSV row i + 1.
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The ordered type keeps the keys as written, where the plain one would sort them; the
        // check by column position depends on it.
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(lines[i]);
        ASSERT_EQ(j.size(), rows[0].size());
        std::size_t c = 0;
        for (const auto& [key, value] : j.items()) {
            SCOPED_TRACE(key);
            EXPECT_EQ(key, rows[0][c]);
            const std::string& cell = rows[i + 1][c];
            if (value.is_null()) {
                EXPECT_EQ(cell, "");
            } else if (value.is_number()) {
                // Compared exactly, not within a tolerance: both formats must carry enough digits
                // to give back the same double.
                EXPECT_EQ(value.get<double>(), std::stod(cell));
            } else {
                std::string text = value.get<std::string>();
                const std::string from = (dir / "json").string(), to = (dir / "csv").string();
                // The two runs filed into different directories, so a text that begins with the
                // JSON run's directory gets the CSV run's before the comparison.
                if (text.rfind(from, 0) == 0) text = to + text.substr(from.size());
                EXPECT_EQ(text, cell);
            }
            ++c;
        }
    }
    EXPECT_EQ(rows[2][2], "failed");
}

// The list has a heading row, a quoted comment with a comma in it and a row without a comment. Its
// names are relative and are looked up beside the list, not in the working directory.
TEST_F(Batch, APairListNamesItsPairsAndComments) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    WriteFile(dir / "in" / "list.csv",
              "peak,rock,comment\r\na.xyp,b.xyp,\"Specimen 1, annealed\"\r\nmissing.xyp,b.xyp\r\n");
    const AnalyzeResult r = Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out",
                                     (dir / "out").string(), "-j", "2"});
    EXPECT_EQ(r.status, 1);
    const auto rows = ParseCsv(r.records);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], (dir / "in" / "a.xyp").string());
    EXPECT_EQ(rows[1][2], "ok");
    EXPECT_EQ(rows[2][3],
              "Invalid file name: File " + (dir / "in" / "missing.xyp").string() + " not found");
    EXPECT_NE(ReadFile(dir / "out" / "b.inf").find("   Comment: Specimen 1, annealed\r\n"),
              std::string::npos);
    // Progress and the failure on standard error.
    EXPECT_NE(r.messages.find("analyze: failed"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("2/2 pairs, 1 failed"), std::string::npos) << r.messages;

    WriteFile(dir / "bad.csv", "a.xyp\r\n");
    const AnalyzeResult bad = Analyze({"--pairs", (dir / "bad.csv").string()});
    // A malformed list is bad usage, status 2, unlike a pair that fails during the run, which
    // gives 1.
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.messages.find("row 1: expected peak,rock[,comment], found 1 column"),
              std::string::npos)
        << bad.messages;
}

// An omega scan named as its own result in the output folder is refused, not replaced.
TEST_F(Batch, AnOmegaScanNamedAsItsResultIsRefusedAndKept) {
    for (const char* name : {"scan.crc", "scan.ovl", "scan.inf"}) {
        SCOPED_TRACE(name);
        fs::remove_all(dir / "in");
        MakePair(dir / "in", "a.xyp", name, 1.0);
        const std::string before = ReadFile(dir / "in" / name);
        WriteFile(dir / "in" / "list.csv", std::string("peak,rock\r\na.xyp,") + name + "\r\n");
        const AnalyzeResult r = Analyze(
            {"--pairs", (dir / "in" / "list.csv").string(), "--out", (dir / "in").string()});
        EXPECT_EQ(r.status, 1) << r.records;
        const auto rows = ParseCsv(r.records);
        ASSERT_EQ(rows.size(), 2u) << r.records;
        EXPECT_EQ(rows[1][2], "failed");
        EXPECT_NE(rows[1][3].find("would be replaced by the result file"), std::string::npos)
            << rows[1][3];
        EXPECT_EQ(ReadFile(dir / "in" / name), before);
    }
}

// A list saved with UTF-8's byte order mark keeps its header a header; a comment of Q stores no
// information file, and the record names none.
TEST_F(Batch, AListWithAByteOrderMarkAndACommentOfQ) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    WriteFile(dir / "in" / "list.csv", "\xEF\xBB\xBFpeak,rock,comment\r\na.xyp,b.xyp,Q\r\n");
    const AnalyzeResult r =
        Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out", (dir / "out").string()});
    EXPECT_EQ(r.status, 0) << r.records << r.messages;
    const auto rows = ParseCsv(r.records);
    ASSERT_EQ(rows.size(), 2u) << r.records;
    EXPECT_EQ(rows[1][2], "ok");
    EXPECT_FALSE(fs::exists(dir / "out" / "b.inf"));
    EXPECT_TRUE(fs::exists(dir / "out" / "b.crc"));
    for (const std::string& cell : rows[1]) EXPECT_EQ(cell.find("b.inf"), std::string::npos);
}

// An option the window's box would refuse fails the pair, saying why, never computed as 0.
TEST_F(Batch, AnOptionTheWindowRefusesFailsThePairSayingWhy) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    WriteFile(dir / "in" / "list.csv", "a.xyp,b.xyp\r\n");
    const AnalyzeResult r = Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out",
                                     (dir / "out").string(), "--displacement", "1e6"});
    EXPECT_EQ(r.status, 1) << r.records;
    const auto rows = ParseCsv(r.records);
    ASSERT_EQ(rows.size(), 2u) << r.records;
    EXPECT_EQ(rows[1][2], "failed");
    EXPECT_NE(rows[1][3].find("The displacement must lie between"), std::string::npos)
        << rows[1][3];
    EXPECT_FALSE(fs::exists(dir / "out" / "b.crc"));
}

// Two omega scans of the same name in different folders would give result files of one name: the
// later pair is refused, naming the earlier, and the earlier's files and record stand.
TEST_F(Batch, ALaterOmegaScanOfAnEarliersNameIsRefused) {
    MakePair(dir / "one", "a.xyp", "scan.xyp", 1.0);
    MakePair(dir / "two", "a.xyp", "scan.xyp", 1.2);
    WriteFile(dir / "list.csv", "one/a.xyp,one/scan.xyp\r\ntwo/a.xyp,two/scan.xyp\r\n");
    const AnalyzeResult r =
        Analyze({"--pairs", (dir / "list.csv").string(), "--out", (dir / "out").string()});
    EXPECT_EQ(r.status, 1) << r.records;
    const auto rows = ParseCsv(r.records);
    ASSERT_EQ(rows.size(), 3u) << r.records;
    EXPECT_EQ(rows[1][2], "ok");
    EXPECT_EQ(rows[2][2], "failed");
    EXPECT_NE(rows[2][3].find("would replace those of the omega scan " +
                              (dir / "one" / "scan.xyp").string()),
              std::string::npos)
        << rows[2][3];
    EXPECT_NE(ReadFile(dir / "out" / "scan.inf").find((dir / "one" / "scan.xyp").string()),
              std::string::npos);
}

// A log that cannot take lines (a folder, a device) is refused before any pair runs: no pair's
// result files stand without their log lines.
TEST_F(Batch, ALogThatIsNoFileIsRefusedBeforeAnyPair) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    WriteFile(dir / "in" / "list.csv", "a.xyp,b.xyp\r\n");
    for (const std::string& log : {(dir / "in").string(), std::string("/dev/full")}) {
        SCOPED_TRACE(log);
        const AnalyzeResult r = Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out",
                                         (dir / "out").string(), "--log", log});
        EXPECT_EQ(r.status, 2) << r.messages;
        EXPECT_NE(r.messages.find("is not a file the log can be appended to"), std::string::npos)
            << r.messages;
        EXPECT_FALSE(fs::exists(dir / "out" / "b.crc"));
    }
}

// A long list is read piece by piece: pairs and their rows come out as reading it whole gives
// them, a shard takes every Nth in order, and a bad row far into the list is found before any
// pair runs, a file that breaks further on still taking precedence over a bad row.
TEST_F(Batch, ALongListStreamsInOrderAndItsLaterErrorsStopTheRunFirst) {
    std::string text = "peak,rock,comment\r\n";
    for (int k = 0; k < 6000; ++k) {
        text += "p" + std::to_string(k) + ".xyp,/abs/r" + std::to_string(k) + ".xyp" +
                (k % 2 == 0 ? ",\"note " + std::to_string(k) + ", kept\"" : "") + "\r\n";
    }
    ASSERT_GT(text.size(), 2u * 65536);
    WriteFile(dir / "long.csv", text);
    std::size_t count = 0;
    EXPECT_EQ(CheckPairList((dir / "long.csv").string(), count), "");
    EXPECT_EQ(count, 6000u);
    PairListReader reader((dir / "long.csv").string());
    ShardOf shard(reader, 1, 3);
    std::vector<PairInput> taken;
    PairInput pair;
    while (shard.Next(pair)) taken.push_back(pair);
    EXPECT_EQ(shard.Error(), "");
    ASSERT_EQ(taken.size(), ShardSize(6000, 1, 3));
    ASSERT_EQ(taken.size(), 2000u);
    for (std::size_t j = 0; j < taken.size(); ++j) {
        const int k = static_cast<int>(1 + 3 * j);
        EXPECT_EQ(taken[j].peak, (dir / ("p" + std::to_string(k) + ".xyp")).string());
        EXPECT_EQ(taken[j].rock, "/abs/r" + std::to_string(k) + ".xyp");
        EXPECT_EQ(taken[j].comment.value_or("-"),
                  k % 2 == 0 ? "note " + std::to_string(k) + ", kept" : "-");
    }

    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    const std::string good = "a.xyp,b.xyp\r\n";
    std::string rows;
    ASSERT_GT(5999u * good.size(), 65536u);
    for (int k = 0; k < 5999; ++k) rows += good;
    const std::string where = (dir / "in" / "bad.csv").string() + ", row ";
    const struct {
        std::string text, message;
    } cases[] = {
        {rows + "a.xyp\r\n" + good, where + "6000: expected peak,rock[,comment], found 1 column"},
        {rows + ",b.xyp\r\n", where + "6000: a peak and an omega scan must both be named"},
        {"a.xyp\r\n" + rows + "\"a.xyp,b.xyp\r\n", where + "6001: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fs::remove_all(dir / "out");
        WriteFile(dir / "in" / "bad.csv", c.text);
        const AnalyzeResult r = Analyze(
            {"--pairs", (dir / "in" / "bad.csv").string(), "--out", (dir / "out").string()});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.records, "");
        EXPECT_NE(r.messages.find("orivane analyze: " + c.message), std::string::npos)
            << r.messages;
        EXPECT_FALSE(fs::exists(dir / "out" / "b.inf"));
    }
}

}  // namespace
}  // namespace orivane::test
