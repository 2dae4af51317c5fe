/*
 * Checks the curve computed for a peak tilted by a given offset, and the file it is stored in.
 * OffsetPeakCommand reads the offset box, fills OffsetInt, proposes a file name and shows the
 * store button; StoreOffsetPeakCommand then writes the file and hides the button again. The order
 * matters, since the second command writes what the first one left in the session.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/texture/GeometryModel.h"
#include "commands/studies/OffsetPeakCommands.h"
#include "commands/studies/StudiesFixture.h"
#include "commands/texture/GeometryModelSession.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "text/NumberText.h"

namespace orivane::testing {
namespace {

class OffsetTest : public StudiesTest {
  protected:
    // Brings the session to the point where an offset can be entered, then discards the dialogs so
    // far so that each test counts only its own.
    void Prepare() {
        Analyse();
        auto& d = s.DataFace();
        d.OffsetPeakOption.Select();
        d.OutputDirBox.SetText(dir.Path());
        NewDialogs();
    }
    // Reads in binary so that the \r\n line ends can be compared; a file that cannot be opened
    // gives an empty string.
    std::string FileText(const std::string& name) {
        std::ifstream in(dir.File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(OffsetTest, OffsetsUpToTheBraggAngleAreComputedAndNamed) {
    Prepare();
    auto& d = s.DataFace();
    auto& st = s.state;
    // The computation takes the whole range as the peak, so these two limits are kept here to show
    // that the command puts them back.
    const std::int16_t lo = st.Geometry.PeakLoIndex, hi = st.Geometry.PeakHiIndex;
    // The Bragg angle is half of the 2theta shown in the box; it is itself an allowed offset,
    // which one of the cases uses.
    const std::string bragg = PlainNumberText(BoxNumber(d.PeakTwoThetaBox) / 2);
    struct Case {
        std::string offset;
        std::string file;
    };
    // The name is built from the number and not from the typed text: 0.50 becomes .5 without its
    // leading zero, which gives p1..5 with two points. The 2.5 case must stay last, because the
    // checks after the loop use its curve.
    const std::vector<Case> cases{{"0", "p1.0"},
                                  {"-1", "p1.-1"},
                                  {"0.50", "p1..5"},
                                  {bragg, "p1." + bragg},
                                  {"2.5", "p1.2.5"}};
    for (const Case& c : cases) {
        d.ThetaOffsetBox.SetText(c.offset);
        OffsetPeakCommand(s);
        EXPECT_TRUE(NewDialogs().empty()) << c.offset;
        EXPECT_EQ(d.OffsetPeakFileBox.Text(), c.file);
        EXPECT_TRUE(d.StoreOffsetPeak.visible);
        EXPECT_EQ(d.OffsetPeak.backColor, colors::DarkCyan);
        EXPECT_EQ(st.Geometry.PeakLoIndex, lo);
        EXPECT_EQ(st.Geometry.PeakHiIndex, hi);
    }
    EXPECT_EQ(s.windows.OffsetPlot.caption, "Offset Plot");

    // The last, 2.5 degrees: every point through the model at its own theta, the whole range
    // taken as the peak.
    const int n = st.RangeTwoTheta.Upper();
    EXPECT_EQ(st.OffsetInt.Lower(), 0);
    EXPECT_EQ(st.OffsetInt.Upper(), st.PeakPointCount);
    // Index 0 is present but holds no point; the measured points start at 1.
    EXPECT_EQ(st.OffsetInt(0), 0);
    GeometryParams model = GeometryFromSession(s);
    model.PeakLoIndex = 1;
    model.PeakHiIndex = static_cast<std::int16_t>(n);
    // Every fifth point is recomputed independently with the model set to that point.
    for (int i = 1; i <= n; i += 5) {
        model.PeakTwoThetaIndex = static_cast<std::int16_t>(i);
        // Theta is half of the point's 2theta, and dividing by 0.5 degrees in radians multiplies
        // the result by about 114.6.
        EXPECT_DOUBLE_EQ(
            st.OffsetInt(i),
            1 / Rad(0.5) * TwoCircleDefocus(model, Rad(st.RangeTwoTheta(i) / 2), Rad(2.5)));
    }
    // Unlike the two peak limits, this index is not put back and stays at the last point.
    EXPECT_EQ(st.Geometry.PeakTwoThetaIndex, n);
}

TEST_F(OffsetTest, OffsetsBeyondTheBraggAngleOrNotNumbersAreRefused) {
    Prepare();
    auto& d = s.DataFace();
    auto& st = s.state;
    const std::int16_t lo = st.Geometry.PeakLoIndex, hi = st.Geometry.PeakHiIndex;
    const double bragg = BoxNumber(d.PeakTwoThetaBox) / 2;
    struct Case {
        std::string offset;
        std::string title;
    };
    // The first two lie just outside the allowed range, one on each side of 0; the third fails
    // earlier as a number and so has another title.
    const std::vector<Case> cases{{PlainNumberText(bragg + 0.01), "Orivane"},
                                  {PlainNumberText(-bragg - 1), "Orivane"},
                                  {"2.5x", "Invalid entry"}};
    for (const Case& c : cases) {
        d.ThetaOffsetBox.SetText(c.offset);
        // A marker text: if it is still there afterwards, the refused command has not proposed a
        // name.
        d.OffsetPeakFileBox.SetText("unchanged");
        OffsetPeakCommand(s);
        EXPECT_EQ(NewTitles(), std::vector<std::string>{c.title}) << c.offset;
        EXPECT_EQ(d.OffsetPeakFileBox.Text(), "unchanged");
        EXPECT_FALSE(d.StoreOffsetPeak.visible);
        EXPECT_EQ(st.Geometry.PeakLoIndex, lo);
        EXPECT_EQ(st.Geometry.PeakHiIndex, hi);
    }
}

TEST_F(OffsetTest, TheFileHoldsThreeColumnsAndIsWrittenWholeOrNotAtAll) {
    Prepare();
    auto& d = s.DataFace();
    auto& st = s.state;
    d.ThetaOffsetBox.SetText("1");
    OffsetPeakCommand(s);
    StoreOffsetPeakCommand(s);
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_FALSE(d.StoreOffsetPeak.visible);
    std::string expected;
    for (int i = 1; i <= st.RangeTwoTheta.Upper(); ++i) {
        const double v = st.OffsetInt(i);
        // The sign is taken from the value and not from the rounded text, so -0.001 is expected as
        // -0.00. The last column is 0.00 because this test reads no comparison file.
        expected += FormatNumber(st.RangeTwoTheta(i), "  0.00") + "   " + (v < 0 ? "-" : "") +
                    FormatNumber(std::abs(v), "0.00") + "    0.00\r\n";
    }
    EXPECT_EQ(FileText("p1.1"), expected);

    // An output directory that does not exist: the error, nothing written, the button kept.
    OffsetPeakCommand(s);
    // The directory is changed after the curve has been computed, so that only the store command
    // meets the missing folder.
    d.OutputDirBox.SetText(dir.File("missing"));
    StoreOffsetPeakCommand(s);
    EXPECT_EQ(NewDialogs().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing/p1.1")));
    // The curve is still unsaved, so the button stays for another try.
    EXPECT_TRUE(d.StoreOffsetPeak.visible);
}

}  // namespace
}  // namespace orivane::testing
