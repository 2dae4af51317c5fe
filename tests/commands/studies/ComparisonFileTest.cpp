/*
 * Follows a comparison curve from its file to the stored offset table. An experimental peak must
 * be analysed first; ReadCompFileCommand then loads the second peak, accepting its background
 * fills CompInt, and the offset commands carry it into the output. The tags of ReadPeakFile and
 * PeakPlot show which step the session has reached, and a refused file must leave them and the
 * loaded peak alone.
 */
#include "commands/studies/OffsetPeakCommands.h"
#include "commands/studies/StudiesFixture.h"
#include "session/Gestures.h"

namespace orivane::testing {
namespace {

class ComparisonFileTest : public StudiesTest {
  protected:
    // The experimental peak analysed, the offset mode chosen and the comparison file named.
    void Prepare(const std::string& compText) {
        Analyse();
        auto& d = s.DataFace();
        d.OffsetPeakOption.Select();
        d.OutputDirBox.SetText(dir.Path());
        dir.Write("comp.xyp", compText);
        d.RockInputDir = dir.Path();
        d.RockNameBox.SetText("comp.xyp");
        // Discards the dialogs raised so far, so that a test sees only those of the command it
        // runs next.
        NewDialogs();
    }
};

TEST_F(ComparisonFileTest, AFileOfAnotherPointCountIsRefused) {
    // Ending the scan earlier gives fewer points than the analysed peak has, which is what the
    // command refuses.
    PeakShape shorter;
    shorter.to = 41.5;
    Prepare(PeakFileText(Sample(shorter)));
    const CurveArray peak = s.state.PeakInt;
    ReadCompFileCommand(s);
    EXPECT_EQ(NewTitles(), std::vector<std::string>{"Invalid Comparison File"});
    EXPECT_EQ(s.DataFace().ReadPeakFile.tag, "Peak");
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    EXPECT_EQ(s.state.PeakInt, peak);
}

TEST_F(ComparisonFileTest, AMissingFileIsNamed) {
    Prepare("");
    // Prepare did write comp.xyp, so only the changed name makes the file missing.
    s.DataFace().RockNameBox.SetText("absent.xyp");
    ReadCompFileCommand(s);
    const auto dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("absent.xyp not found"), std::string::npos);
}

// Same number of points over another angle range, its offset in the " dtheta" header: its
// background is chosen on PeakPlot like a peak's, and the result compared index by index.
TEST_F(ComparisonFileTest, AComparisonPeakGoesThroughThePeakPathAndIntoTheOffsetFile) {
    PeakShape other;
    other.from = 40.5;
    other.to = 42.5;
    other.centre = 41.6;
    other.height = 700;
    const std::string header = "Peak tilted by 2.5 degrees\r\n dtheta = 2.5\r\n";
    // Cuts the first line off the generated text and puts the two header lines in its place; the
    // length to cut is measured on the text of a default peak.
    Prepare(header + PeakFileText(Sample(other)).substr(PeakFileText({}).find('\n') + 1));
    auto& d = s.DataFace();
    auto& st = s.state;
    const CurveArray experimental = st.Geometry.RangeInt;
    ReadCompFileCommand(s);
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_NE(Output().find("Opening Comparison File " + dir.File("comp.xyp") + "\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(d.ReadPeakFile.tag, "Comp");
    // The command stops here and waits: CompInt is checked only after the background line has been
    // accepted.
    EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");

    AcceptRedLine();
    EXPECT_EQ(d.ReadCompFile.tag, "True");
    EXPECT_EQ(d.ThetaOffsetBox.Text(), " 2.5");
    EXPECT_DOUBLE_EQ(st.RangeTwoTheta(1), 40.5);
    // The angles are now those of the comparison file, but the experimental intensities stay, so
    // point 1 is compared with point 1 whatever its angle.
    EXPECT_EQ(st.Geometry.RangeInt, experimental);
    ASSERT_EQ(st.CompInt.Count(), st.PeakPointCount);
    // With steps of 0.02 from 40.5, the angle 41.6 is 55 steps on, which is index 56 when counting
    // from 1.
    EXPECT_GT(st.CompInt(56), 600);  // the comparison peak's top, at 41.6

    OffsetPeakCommand(s);
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_EQ(d.OffsetPeakFileBox.Text(), "p1.2.5");
    // The array now starts at 0, yet index 56 must still hold the same point.
    EXPECT_EQ(st.CompInt.Lower(), 0);
    EXPECT_GT(st.CompInt(56), 600);
    StoreOffsetPeakCommand(s);
    EXPECT_TRUE(NewDialogs().empty());
    std::ifstream in(dir.File("p1.2.5"), std::ios::binary);
    std::string line;
    // The file has one line per point and no heading, so the 56th line read is point 56.
    for (int i = 1; i <= 56; ++i) std::getline(in, line);
    EXPECT_EQ(line.substr(0, 7), "  41.60");
    // A value in the hundreds takes four blanks, three digits, the point and two decimals, ten
    // characters; the \r that getline leaves makes eleven.
    EXPECT_EQ(line.substr(line.size() - 11), FormatNumber(st.CompInt(56), "    0.00") + "\r");
}

}  // namespace
}  // namespace orivane::testing
