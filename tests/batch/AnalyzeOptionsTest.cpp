// The options of `orivane analyze`: each reaches the box or answer it stands for, and a value
// that is no number or out of range is refused with its reason and status 2 before any file is
// read.
#include "AnalyzeRunner.h"
#include "BatchFixture.h"

namespace orivane::test {
namespace {

// Each test runs on one generated pair, p.xyp and r.xyp, in dir/in, and sends its results to
// dir/out. The fixture never creates dir/out, so finding it there after a run shows that the run
// got as far as writing.
class AnalyzeOptions : public Sandbox {
  protected:
    void SetUp() override {
        // The base goes first: it sets dir and empties it, and MakePair writes below dir.
        Sandbox::SetUp();
        // A factor of 1.0 keeps the sample's own intensities. The numbers expected further down,
        // such as the limit 14.7, belong to this data.
        MakePair(dir / "in", "p.xyp", "r.xyp", 1.0);
    }
    // Puts the two scans, --quiet and --out in front of the given options, so {"--top", "10"}
    // becomes p.xyp r.xyp --quiet --out dir/out --top 10. The options stay last on purpose: in a
    // case such as "--film 100" the missing second number is then really missing, with no other
    // argument behind it to be taken for it.
    std::vector<std::string> Pair(std::vector<std::string> options) {
        options.insert(options.begin(),
                       {(dir / "in" / "p.xyp").string(), (dir / "in" / "r.xyp").string(), "--quiet",
                        "--out", (dir / "out").string()});
        return options;
    }
    // Results are named after the omega scan, so r.xyp gives r.inf. A missing file reads as an
    // empty text, and a search in it then fails.
    std::string Info() { return ReadFile(dir / "out" / "r.inf"); }
};

TEST_F(AnalyzeOptions, RefusedValuesStopBeforeAnyFileIsRead) {
    struct Case {
        std::vector<std::string> options;
        // A part of the text on standard error, not the whole of it.
        std::string message;
    };
    // Values with a leading minus, such as -3, must be read as values and refused for their range,
    // not taken for options. 1e999 is too large for a double and counts as no number. A shard's K
    // starts at 0, so 2/2 lies one past the last shard, 1/2.
    const std::vector<Case> cases{
        {{"--radius", "abc"}, "'abc' is no number"},
        {{"--radius", "0"}, "'0' is out of range: above 0 mm"},
        {{"--radius", "12mm"}, "'12mm' is no number"},
        {{"--length", "-3"}, "out of range"},
        {{"--divergence", "90"}, "'90' is out of range"},
        {{"--illuminated-length", "nan"}, "'nan' is no number"},
        {{"--film", "100", "0"}, "'0' is out of range"},
        {{"--film", "100"}, "--film"},
        {{"--smooth", "0"}, "'0' is out of range: 1 to 32767"},
        {{"--smooth", "2.5"}, "'2.5' is no whole number"},
        {{"--centre", "middle"}, "'middle' is no number"},
        {{"--top", "0"}, "'0' is out of range"},
        {{"--top", "-1"}, "out of range"},
        {{"--curve", "both"}, "both"},
        {{"--two-theta", "180"}, "out of range"},
        {{"--displacement", "1e999"}, "is no number"},
        {{"--nonlinear", "4", "-7", "x", "-12"}, "'x' is no number"},
        {{"--format", "xml"}, "xml"},
        {{"--summary", "run.jpg"}, "'run.jpg' is not a .png, .svg or .pdf file"},
        {{"-j", "0"}, "-j"},
        {{"--shard", "2/2"}, "'2/2' is not K/N with 0 <= K < N"},
        {{"--shard", "1"}, "is not K/N"},
        {{"--clock", "2026-13-01 10:00:00"}, "is not YYYY-MM-DD hh:mm:ss"},
        {{"--fixed-slits", "--illuminated-length", "10"}, "excludes --illuminated-length"},
        {{"--divergence", "0.5", "--illuminated-length", "10"}, "--divergence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front() + " " + c.options.back());
        const AnalyzeResult r = Analyze(Pair(c.options));
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
        EXPECT_EQ(r.records, "");
        // The cases share one directory and nothing clears it between them, so a case that made
        // dir/out would also fail those after it.
        EXPECT_FALSE(fs::exists(dir / "out")) << "the output directory was made";
    }
}

TEST_F(AnalyzeOptions, InputFormsAreExclusive) {
    const std::string peak = (dir / "in" / "p.xyp").string();
    // No input at all, a peak without its omega scan, a pair together with a series, and a list
    // together with a series. The first element spells out its type because the loop deduces the
    // element type from it; bare inner braces would give none.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {peak},
                                                 {peak, peak, "--series", peak},
                                                 {"--pairs", "x.csv", "--series", peak}}) {
        const AnalyzeResult r = Analyze(args);
        EXPECT_EQ(r.status, 2) << r.messages;
        EXPECT_EQ(r.records, "");
    }
}

TEST_F(AnalyzeOptions, HelpDocumentsEveryOption) {
    // Help is an answer, not an error: it goes to standard output, hence records, with status 0.
    const AnalyzeResult r = Analyze({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--radius",    "--length",       "--divergence", "--fixed-slits", "--illuminated-length",
          "--film",      "--smooth",       "--centre",     "--top",         "--curve",
          "--two-theta", "--displacement", "--nonlinear",  "--out",         "--log",
          "--yes",       "--format",       "--jobs",       "--shard",       "--quiet",
          "--pairs",     "--series",       "--clock",      "--plots",       "--plot-format",
          "--summary"}) {
        EXPECT_NE(r.records.find(option), std::string::npos) << option;
    }
}

// Each option against what the information file or the record shows of it.
TEST_F(AnalyzeOptions, EachValueReachesItsBox) {
    struct Case {
        std::vector<std::string> options;
        std::string infoLine;  // a text the information file then holds
    };
    // --film takes two numbers, thickness and coefficient, and both must show in one line. The
    // clock is given year first but stored month first: 2026-12-15 becomes 12-15-2026.
    const std::vector<Case> cases{
        {{"--radius", "185"}, "Diffractometer radius = 185 mm"},
        {{"--length", "15"}, "Actual specimen length = 15 mm"},
        {{"--illuminated-length", "12"}, "Fixed illuminated length: 12 mm"},
        {{"--film", "800", "0.0126"}, "800 nm thick - absorption coeff. = 0.0126"},
        {{"--smooth", "7"}, "smoothed over 7 points"},
        {{"--clock", "2026-12-15 10:30:00"}, "stored: 10:30:00  on 12-15-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front());
        // Without this, Info() could read the r.inf of the case before.
        fs::remove_all(dir / "out");
        const AnalyzeResult r = Analyze(Pair(c.options));
        ASSERT_EQ(r.status, 0) << r.records << r.messages;
        EXPECT_NE(Info().find(c.infoLine), std::string::npos) << Info();
    }
}

// The answers and the curve reach the record.
TEST_F(AnalyzeOptions, AnswersReachTheRecord) {
    // Walks the header and the first data row in step and returns the value under the named
    // column, or "(none)". It splits at every comma without regard to quotes, so no field up to
    // the wanted one may hold a comma. With fewer than two lines, at() throws and the test fails.
    auto column = [](const std::string& records, const std::string& name) {
        const std::vector<std::string> lines = Lines(records);
        std::istringstream header(lines.at(0)), values(lines.at(1));
        std::string h, v;
        while (std::getline(header, h, ',') && std::getline(values, v, ','))
            if (h == name) return v;
        return std::string("(none)");
    };
    const AnalyzeResult plain = Analyze(Pair({}));
    ASSERT_EQ(plain.status, 0) << plain.messages << plain.records;
    // The proposed answers: the largest offset, and the centre as the question shows it.
    EXPECT_EQ(column(plain.records, "integration_limit"), "14.7");
    // The record holds the centre with more digits than the question shows: -0.0153... here,
    // rounded to -0.015 for overlap_centre below.
    EXPECT_EQ(column(plain.records, "rc_centre").substr(0, 7), "-0.0153");
    EXPECT_EQ(column(plain.records, "overlap_centre"), "-0.015");

    // 10 lies under the largest offset, 14.7, so it is accepted as it stands.
    const AnalyzeResult answered = Analyze(Pair({"--centre", "0.05", "--top", "10"}));
    ASSERT_EQ(answered.status, 0) << answered.messages;
    EXPECT_EQ(column(answered.records, "overlap_centre"), "0.05");
    EXPECT_EQ(column(answered.records, "integration_limit"), "10");

    const AnalyzeResult positive = Analyze(Pair({"--curve", "positive"}));
    const AnalyzeResult mean = Analyze(Pair({"--curve", "mean"}));
    EXPECT_NE(column(positive.records, "raw_integral"), column(mean.records, "raw_integral"));
    // Equal to the plain run because the mean curve is the default.
    EXPECT_EQ(column(mean.records, "raw_integral"), column(plain.records, "raw_integral"));

    const AnalyzeResult shifted = Analyze(Pair({"--displacement", "50"}));
    EXPECT_NE(column(shifted.records, "peak_centre"), column(plain.records, "peak_centre"));
    // Four zeros must change the peak's intensity, which shows that the default coefficients are
    // not all zero.
    const AnalyzeResult linear = Analyze(Pair({"--nonlinear", "0", "0", "0", "0"}));
    EXPECT_NE(column(linear.records, "peak_max_intensity"),
              column(plain.records, "peak_max_intensity"));
}

// A limit above the largest offset is refused by the program; the pair fails with the question
// instead of asking forever.
TEST_F(AnalyzeOptions, ARefusedAnswerFailsThePair) {
    const AnalyzeResult r = Analyze(Pair({"--top", "40"}));
    // Status 1 means that the pair failed, not the command line: 40 passes the option's own check
    // and is refused only against this pair's limit of 14.7.
    EXPECT_EQ(r.status, 1);
    // The degree sign is written as its two UTF-8 bytes. The blank after \xb0 also ends the
    // escape, which would otherwise take in a following hex digit.
    EXPECT_NE(r.records.find("Integrate Rocking curve: 40\xc2\xb0 is above the top of the overlap "
                             "curves. / Enter top limit of integration, up to 14.7\xc2\xb0 : / "
                             "(the answer 40 was refused)"),
              std::string::npos)
        << r.records;
    EXPECT_FALSE(fs::exists(dir / "out" / "r.crc"));
}

// An omega scan without its two theta: the question fails the pair, unless --two-theta or
// --yes answers it.
TEST_F(AnalyzeOptions, TwoThetaQuestion) {
    // Replaces the r.xyp from SetUp with a copy lacking its two theta line. The leading blank in "
    // 2theta" matters, as the header is matched from the start of the line.
    WriteScaledScan(SampleDir() / "textured rocking curve.xyp", dir / "in" / "r.xyp", 1.0,
                    " 2theta");
    const AnalyzeResult asked = Analyze(Pair({}));
    EXPECT_EQ(asked.status, 1);
    // The commas around the text show that it fills the whole error field, unquoted since it holds
    // no comma itself.
    EXPECT_NE(asked.records.find(",failed,Peak two theta not in Rocking Curve File: Enter two "
                                 "theta used for collecting omega scan: / Default value "
                                 "calculated from limits of theta scan,"),
              std::string::npos)
        << asked.records;
    // This has to come before the next run, which succeeds in the same folder and may write the
    // log.
    EXPECT_FALSE(fs::exists(dir / "out" / "Orivane.Log"));

    const AnalyzeResult given = Analyze(Pair({"--two-theta", "41.68"}));
    EXPECT_EQ(given.status, 0) << given.records;
    // The proposal, from the limits of a scan centred on 0, is 0: the read stops there and says
    // why.
    const AnalyzeResult yes = Analyze(Pair({"--yes"}));
    EXPECT_EQ(yes.status, 1);
    EXPECT_NE(
        yes.records.find(",failed,\"No two theta for the omega scan: Read Omega Scan stopped: "
                         "0. is not a two theta."),
        std::string::npos)
        << yes.records;
}

// Slits that differ between the scans: the question fails the pair, --yes continues.
TEST_F(AnalyzeOptions, YesTakesTheProposedAnswer) {
    std::string rock = ReadFile(dir / "in" / "r.xyp");
    // Both texts are 8 characters long, so the rest of the header keeps its place. If the sample
    // had no such text, find would give npos and replace would throw, so the test cannot go on
    // with slits that still match.
    rock.replace(rock.find(" R = 0.2"), 8, " R = 0.3");
    WriteFile(dir / "in" / "r.xyp", rock);
    const AnalyzeResult asked = Analyze(Pair({}));
    EXPECT_EQ(asked.status, 1);
    // This question holds a comma, so the CSV field is quoted.
    EXPECT_NE(asked.records.find(",failed,\"Unmatched receiving slits: Peak and rocking curves do "
                                 "not match / Click OK to continue, Cancel to retry\","),
              std::string::npos)
        << asked.records;
    const AnalyzeResult yes = Analyze(Pair({"--yes"}));
    EXPECT_EQ(yes.status, 0) << yes.records;
    EXPECT_TRUE(fs::exists(dir / "out" / "r.inf"));
}

}  // namespace
}  // namespace orivane::test
