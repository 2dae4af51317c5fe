// Records as CSV and JSON, and what filing a pair adds to the shared log.
#include <csv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "batch/BatchRun.h"
#include "batch/PairRecord.h"
#include "batch/Progress.h"
#include "commands/peak/PeakLog.h"

namespace orivane {
namespace {

// Splits a single CSV record into its fields. No row callback is given, so fields of several
// records would run together in one vector.
std::vector<std::string> ParseLine(const std::string& line) {
    std::vector<std::string> fields;
    csv_parser p{};
    csv_init(&p, CSV_STRICT);
    auto field = [](void* s, std::size_t n, void* f) {
        static_cast<std::vector<std::string>*>(f)->emplace_back(static_cast<char*>(s), n);
    };
    EXPECT_EQ(csv_parse(&p, line.data(), line.size(), field, nullptr, &fields), line.size());
    csv_fini(&p, field, nullptr, &fields);
    csv_free(&p);
    return fields;
}

// Each text holds something CSV has to quote: a comma, quotes, a line break, or a leading blank,
// which libcsv strips from an unquoted field.
TEST(PairRecord, TextsComeBackWholeFromCsvAndJson) {
    PairRecord r;
    r.peak = "/data/peak, annealed \"A\".xyp";
    r.rock = " leading blank.xyp";
    r.reason = "Title: first line / second, with \"quotes\"";
    r.peakCentre = 41.67925903177536;
    r.rockCentre = -0.021;
    r.crcFile = "/out/line\nbreak.crc";
    const std::string csv = CsvRecord(r);
    ASSERT_EQ(csv.substr(csv.size() - 2), "\r\n");
    const std::vector<std::string> fields = ParseLine(csv);
    ASSERT_EQ(fields.size(), RecordColumns().size());
    EXPECT_EQ(fields[0], r.peak);
    EXPECT_EQ(fields[1], r.rock);
    // The record's status was not set, so a fresh PairRecord counts as failed until something says
    // otherwise.
    EXPECT_EQ(fields[2], "failed");
    EXPECT_EQ(fields[3], r.reason);
    EXPECT_EQ(fields[4], "41.67925903177536");
    // A number that was not set is an empty cell in CSV and null in JSON, so it cannot be taken
    // for a measured 0.
    EXPECT_EQ(fields[5], "");
    EXPECT_EQ(fields[19], r.crcFile);
    EXPECT_EQ(ParseLine(CsvHeader()), RecordColumns());

    const nlohmann::json j = nlohmann::json::parse(JsonRecord(r));
    EXPECT_EQ(j["peak_file"], r.peak);
    EXPECT_EQ(j["status"], "failed");
    EXPECT_EQ(j["peak_centre"].get<double>(), *r.peakCentre);
    EXPECT_TRUE(j["d_spacing"].is_null());
}

TEST(PairRecord, NumbersReadBackAsTheSameDouble) {
    // Covers a repeating binary fraction, full-length values, a very small number, a whole number
    // and negative zero.
    for (double v : {0.1, -0.021386776830573773, 72.63707875719754, 1e-300, 12037.0, -0.0}) {
        EXPECT_EQ(std::stod(RecordNumber(v)), v) << RecordNumber(v);
    }
    // CSV has no agreed spelling for a value that is not a number, so the cell stays empty.
    EXPECT_EQ(RecordNumber(std::nan("")), "");
}

TEST(PairRecord, FilingALogAddsTheHeaderToANewLogAndEndsAnUnfinishedLine) {
    const std::string lines = "p7   41.679 ...\r\nr7   FWHM: ...\r\n";
    const std::string header = PeakLogHeader(2);
    struct Case {
        long long length;
        bool ended;
        std::string expected;
    };
    // A log of length 0 or 1 still gets the header, one of 2 or more does not. If its last line is
    // unfinished, a CR LF comes first, so that the addition starts on a line of its own.
    for (const Case& c :
         {Case{0, true, header + lines}, Case{1, false, "\r\n" + header + lines},
          Case{1, true, header + lines}, Case{2, true, lines}, Case{500, false, "\r\n" + lines}}) {
        EXPECT_EQ(LogAddition(c.length, c.ended, "p7", lines), c.expected) << c.length;
    }
}

TEST(PairRecord, ProgressSaysDoneFailedAndTimeToGo) {
    EXPECT_EQ(Progress::Text(0, 200, 0, 0), "0/200 pairs, 0 failed, 0.0 s");
    // The time to go assumes a steady pace: 50 pairs took 10 s, so the other 150 need 10 * 150 /
    // 50 = 30 s. With no pair done, or with none left, there is no estimate.
    EXPECT_EQ(Progress::Text(50, 200, 2, 10), "50/200 pairs, 2 failed, 10.0 s, about 30.0 s to go");
    EXPECT_EQ(Progress::Text(100, 200, 0, 90),
              "100/200 pairs, 0 failed, 1 min 30 s, about 1 min 30 s to go");
    // 3.25 is exact in binary and lies halfway between two tenths; it is shown as 3.2, rounded to
    // the even digit.
    EXPECT_EQ(Progress::Text(200, 200, 1, 3.25), "200/200 pairs, 1 failed, 3.2 s");
}

}  // namespace
}  // namespace orivane
