// The run's picture: what it shows of each pair, its labels and its caption, and that analyze
// writes it in the format its name asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnalyzeRunner.h"
#include "BatchFixture.h"
#include "batch/RunSummary.h"
#include "plot/Colors.h"

namespace orivane::test {
namespace {

std::vector<std::string> Texts(const PlotSurface& s) {
    std::vector<std::string> texts;
    for (const DrawItem& item : s.items)
        if (item.kind == DrawItem::Kind::Text) texts.push_back(item.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::size_t LinesIn(const PlotSurface& s, Rgb color) {
    return static_cast<std::size_t>(std::count_if(
        s.items.begin(), s.items.end(),
        [&](const auto& i) { return i.kind == DrawItem::Kind::Line && i.color == color; }));
}

std::size_t Points(const PlotSurface& s) {
    return static_cast<std::size_t>(
        std::count_if(s.items.begin(), s.items.end(),
                      [](const auto& i) { return i.kind == DrawItem::Kind::Point; }));
}

// Three pairs that went through and one that failed, third of four.
std::vector<SummaryPoint> FourPairs(bool comments) {
    std::vector<SummaryPoint> points;
    for (int i = 0; i < 4; ++i) {
        SummaryPoint p;
        p.ok = i != 2;
        if (p.ok) {
            p.volumeFraction = 70 + i;
            p.sigma = 0.1;
            p.r = 0.2 + 0.01 * i;
            p.rLo = *p.r - 0.001;
            p.rHi = *p.r + 0.002;
        }
        p.comment = comments || i != 1 ? std::to_string(100 + 50 * i) + " C" : "";
        p.name = "s" + std::to_string(i + 1) + "a.xyp + s" + std::to_string(i + 2) + ".xyp";
        p.reason = p.ok ? "" : "No positive net intensity";
        points.push_back(p);
    }
    return points;
}

TEST(RunSummary, ShowsEachPairAtItsPlaceWithTheBarsAndPanelsAskedFor) {
    struct Case {
        bool comments, uncertainty, fit;
    };
    for (const Case c :
         {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.comments) + std::to_string(c.uncertainty) +
                     std::to_string(c.fit));
        const PlotSurface s = RunSummarySurface(FourPairs(c.comments), c.uncertainty, c.fit);
        const std::vector<std::string> texts = Texts(s);
        const std::size_t panels = c.fit ? 2 : 1;
        // Every pair that went through is a point in each panel; the failed one a cross of two
        // red lines in each, and the caption's line with its place, files and reason.
        EXPECT_EQ(Points(s), 3 * panels);
        EXPECT_EQ(LinesIn(s, colors::Red), 2 * panels);
        EXPECT_TRUE(Has(texts, "1 of 4 pairs failed:"));
        EXPECT_TRUE(Has(texts, "x  3: s3a.xyp + s4.xyp: No positive net intensity"));
        // The x axis names the comments only when every pair has one.
        EXPECT_EQ(Has(texts, "100 C") && Has(texts, "250 C"), c.comments);
        EXPECT_EQ(Has(texts, "1") && Has(texts, "4"), !c.comments);
        // A bar is three lines: the uncertainty's in the first panel, r's interval in the second.
        const std::size_t bars = (c.uncertainty ? 3 : 0) + (c.fit ? 3 : 0);
        EXPECT_EQ(LinesIn(s, Rgb{0, 0, 200}), 3 * bars);
        EXPECT_EQ(Has(texts, "March-Dollase r, with its 68 % interval"), c.fit);
    }
}

TEST(RunSummary, ARunWithoutFailuresHasNoCaption) {
    std::vector<SummaryPoint> points = FourPairs(true);
    points.erase(points.begin() + 2);
    const std::vector<std::string> texts = Texts(RunSummarySurface(points, false, false));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.find("failed") != t.npos; }));
}

class Summary : public Sandbox {};

TEST_F(Summary, AnalyzeDrawsTheRunInTheFormatItsNameAsks) {
    MakePair(dir / "in", "a.xyp", "b.xyp", 1.0);
    WriteFile(dir / "in" / "list.csv", "a.xyp,b.xyp,first\r\nmissing.xyp,b.xyp,second\r\n");
    for (const auto& [name, start] : {std::pair{"run.svg", "<?xml"}, std::pair{"run.pdf", "%PDF"},
                                      std::pair{"run.png", "\x89PNG"}}) {
        const AnalyzeResult r =
            Analyze({"--pairs", (dir / "in" / "list.csv").string(), "--out", (dir / "out").string(),
                     "--summary", (dir / name).string(), "--quiet"});
        EXPECT_EQ(r.status, 1) << r.messages;
        EXPECT_TRUE(ReadFile(dir / name).starts_with(start)) << name;
    }
}

}  // namespace
}  // namespace orivane::test
