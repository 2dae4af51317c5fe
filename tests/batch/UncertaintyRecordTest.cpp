// The uncertainty and the March-Dollase fit in analyze's records: the window's numbers and its
// NAME.unc file, a fit that cannot be made leaving the pair standing, and the columns of a run
// without the options left as they were.
#include <nlohmann/json.hpp>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"
#include "batch/PairRecord.h"

namespace orivane::test {
namespace {

class UncertaintyRecord : public Sandbox {
  protected:
    // The sample pair as the uncertainty scenario analyses it, with `extra` options.
    AnalyzeResult Sample(std::vector<std::string> extra) {
        std::vector<std::string> args{(SampleDir() / "textured peak.xyp").string(),
                                      (SampleDir() / "textured rocking curve.xyp").string(),
                                      "--out",
                                      (dir / "out").string(),
                                      "--smooth",
                                      "5",
                                      "--centre",
                                      "-0.021",
                                      "--clock",
                                      "2026-12-15 10:30:00"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Analyze(args);
    }
};

std::map<std::string, std::string> Record(const AnalyzeResult& r) {
    const std::vector<std::string> lines = Lines(r.records);
    EXPECT_EQ(lines.size(), 2u) << r.records << r.messages;
    std::map<std::string, std::string> fields;
    if (lines.size() != 2) return fields;
    // No field of the sample's record holds a comma except the quoted method.
    std::vector<std::string> names, values;
    std::stringstream header(lines[0]);
    for (std::string n; std::getline(header, n, ',');) names.push_back(n);
    const std::string& line = lines[1];
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = 0;
        if (at < line.size() && line[at] == '"') {
            end = line.find('"', at + 1);
            values.push_back(line.substr(at + 1, end - at - 1));
            end += 1;
        } else {
            end = std::min(line.find(',', at), line.size());
            values.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    EXPECT_EQ(names.size(), values.size()) << line;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        fields[names[i]] = values[i];
    return fields;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The numbers of the uncertainty scenario on the sample data (4 s a step, the whole curve), and
// its NAME.unc byte for byte: the batch gives what the window gives.
TEST_F(UncertaintyRecord, TheSampleGivesTheWindowsNumbersAndFile) {
    const AnalyzeResult r =
        Sample({"--top", "14.5", "--uncertainty", "--counting-time", "4", "--fit"});
    ASSERT_EQ(r.status, 0) << r.records << r.messages;
    auto f = Record(r);
    EXPECT_EQ(f["status"], "ok") << f["reason"];
    auto near = [&](const std::string& column, double value, double within) {
        ASSERT_FALSE(f[column].empty()) << column;
        EXPECT_NEAR(std::stod(f[column]), value, within) << column;
    };
    near("raw_integral", 72.6371, 5e-5);
    near("raw_integral_sigma", 0.2999, 5e-4);
    near("volume_fraction_sigma", 0.2999, 5e-4);
    near("raw_integral_sigma_peak", 0.2835, 5e-4);
    near("net_integral_sigma", 0.4525, 5e-5);
    EXPECT_EQ(f["counting_time"], "4");
    EXPECT_EQ(f["uncertainty_method"],
              "Monte Carlo, 200 draws of the scan and the peak, Poisson counts at 4 s per step");
    near("md_r", 0.2046, 5e-5);
    near("md_a", 94.49, 5e-3);
    near("md_reduced_chi2", 95.26, 5e-3);
    near("md_fraction", 0.6631, 5e-5);
    // f at its bound has no uncertainty.
    EXPECT_EQ(f["md_f"], "1");
    EXPECT_EQ(f["md_f_sigma"], "");
    EXPECT_EQ(f["md_refusal"], "");
    // The profile intervals about r; f runs into 1, so its interval has no upper end.
    EXPECT_EQ(f["md_resolved"], "1");
    EXPECT_GT(std::stod(f["md_texture_t"]), 100);
    EXPECT_LT(std::stod(f["md_r_lo95"]), std::stod(f["md_r_lo"]));
    EXPECT_LT(std::stod(f["md_r_lo"]), std::stod(f["md_r"]));
    EXPECT_GT(std::stod(f["md_r_hi"]), std::stod(f["md_r"]));
    EXPECT_GT(std::stod(f["md_r_hi95"]), std::stod(f["md_r_hi"]));
    EXPECT_LT(std::stod(f["md_f_lo"]), 1);
    EXPECT_EQ(f["md_f_hi"], "");
    EXPECT_LT(std::stod(f["md_fraction_lo"]), std::stod(f["md_fraction_hi"]));

    const std::string unc = (dir / "out" / "textured rocking curve.unc").string();
    EXPECT_EQ(f["unc_file"], unc);
    const std::string shown = Replaced(Replaced(ReadFile(unc), (dir / "out").string(), "@OUT@"),
                                       SampleDir().string(), "@DATA@");
    EXPECT_EQ(shown, ReadFile(fs::path(ORIVANE_SOURCE_DIR) / "tests/script/golden/sample.unc"));
}

// A curve too short to fit: the pair and its files stand, the fit's columns are empty and say
// why. Without a counting time the points' scatter stands in, and the record says so.
// Centre and limit left to the program are found again in each draw, and the file says so; on
// the sample, whose proposals are the scenario's answers, the uncertainty barely moves.
TEST_F(UncertaintyRecord, AutomaticCentreAndLimitAreMadeAgainInEachDraw) {
    const AnalyzeResult r =
        Analyze({(SampleDir() / "textured peak.xyp").string(),
                 (SampleDir() / "textured rocking curve.xyp").string(), "--out",
                 (dir / "out").string(), "--smooth", "5", "--uncertainty", "--counting-time", "4"});
    ASSERT_EQ(r.status, 0) << r.records << r.messages;
    auto f = Record(r);
    EXPECT_EQ(f["status"], "ok") << f["reason"];
    EXPECT_NEAR(std::stod(f["raw_integral"]), 72.6371, 5e-5);
    EXPECT_NEAR(std::stod(f["raw_integral_sigma"]), 0.2999, 0.05);
    const std::string unc = ReadFile((dir / "out" / "textured rocking curve.unc").string());
    EXPECT_NE(unc.find("Held fixed: the peak's background line; found again in each draw: the "
                       "centre of the overlap curves and the top limit"),
              std::string::npos)
        << unc;
}

TEST_F(UncertaintyRecord, ARefusedFitLeavesThePairStanding) {
    const AnalyzeResult r = Sample({"--top", "0.3", "--uncertainty", "--fit", "--format", "jsonl"});
    ASSERT_EQ(r.status, 0) << r.records << r.messages;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.records);
    EXPECT_EQ(j["status"], "ok");
    EXPECT_TRUE(j["md_r"].is_null());
    EXPECT_EQ(j["md_refusal"],
              "Fit March-Dollase: The overlap curve has fewer than five points "
              "to fit");
    EXPECT_EQ(j["counting_time"], 0.0);
    EXPECT_NE(j["uncertainty_method"].get<std::string>().find("counting time unknown"),
              std::string::npos);
    EXPECT_GT(j["raw_integral_sigma"].get<double>(), 0);
    EXPECT_TRUE(fs::exists(dir / "out" / "textured rocking curve.crc"));
    EXPECT_TRUE(fs::exists(dir / "out" / "textured rocking curve.unc"));
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, RecordColumns({true, true}));
}

TEST_F(UncertaintyRecord, WithoutTheOptionsTheColumnsAndFilesAreAsBefore) {
    const AnalyzeResult r = Sample({"--top", "14.5"});
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(Lines(r.records)[0] + "\r\n", CsvHeader());
    EXPECT_EQ(RecordColumns().size(), 22u);
    EXPECT_EQ(RecordColumns().back(), "inf_file");
    EXPECT_FALSE(fs::exists(dir / "out" / "textured rocking curve.unc"));

    // A counting time means nothing without the uncertainty: bad usage.
    EXPECT_EQ(Sample({"--counting-time", "4"}).status, 2);
    EXPECT_EQ(Sample({"--uncertainty", "--counting-time", "0"}).status, 2);
}

}  // namespace
}  // namespace orivane::test
