/*
 * Reads omega scans through the same button press a user makes, from text and XRDML files written
 * to the test's directory, on top of a peak already read and analysed. Answers are queued in the
 * order the questions come, and the dialogs shown since the last look are then compared with the
 * expected ones. For refused or cancelled reads a Snapshot taken before is held against the
 * session after, since such a read must leave the earlier scan in place. Other tests cover the
 * scan choice, the settings file and the counting time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/datafile/DataFileReader.h"
#include "commands/peak/PeakFixture.h"
#include "commands/results/IntegralUncertainty.h"
#include "session/Gestures.h"

namespace orivane::testing {
namespace {

// A made-up omega scan about zero at the made-up peak's two theta.
std::string ScanText(int points) {
    std::ostringstream out;
    out << "Made-up omega scan\r\n 2theta = 41\r\n";
    for (int i = 0; i < points; ++i) {
        // With 21 points the step is 0.2 and index 10 falls on zero, where the intensity is 1100
        // against 300 at the ends. A single point divides by 1 instead of 0 and lands on -2.
        const double x = -2.0 + 4.0 * i / (points > 1 ? points - 1 : 1);
        out << x << ' ' << 100 + 1000 / (1 + x * x) << "\r\n";
    }
    return out.str();
}

class ReadOmegaScanTest : public PeakTest {
  protected:
    // The input directory and the settings file are set before anything is read. The last call
    // drops the dialogs of the set-up, so that a test counts its own.
    ReadOmegaScanTest() {
        s.DataFace().RockInputDir = dir.Path();
        s.DataFace().IniFileBox.SetText(dir.File("Orivane.ini"));
        Read();
        AcceptRedLine();
        NewDialogs();
    }
    // The file must exist and its name be in the box before the click. A failed ASSERT here leaves
    // this helper alone; the calling test runs on.
    void ReadScan(const std::string& name, const std::string& text) {
        dir.Write(name, text);
        s.DataFace().RockNameBox.SetText(name);
        ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().ReadRockFile));
    }
    // Binary mode keeps the CR LF line ends as written. A file that was never created gives an
    // empty string, the same as an empty file.
    std::string Settings() {
        std::ifstream in(dir.File("Orivane.ini"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// What a refused read must leave as it was.
struct Snapshot {
    AnalysisState state;
    bool integrate, frame, storing, correct;
    std::string plotCaption;
    unsigned long long plotRevision;
};
// The values are matched to the members by position, and four of them are bools side by side: a
// swapped pair would still compile and compare the wrong controls. The state is held by value, so
// later reads do not alter it.
Snapshot Take(Session& s) {
    auto& d = s.DataFace();
    return {s.state,
            d.IntegrateRockCurve.visible,
            d.IntegFrame.visible,
            d.StoringResultsLabel.visible,
            d.CorrectRockingCurve.visible,
            s.windows.RockPlot.caption,
            s.windows.RockPlot.surface.revision};
}

TEST_F(ReadOmegaScanTest, OnePointScanIsRefusedAndChangesNothing) {
    ReadScan("good.xyp", ScanText(21));
    ASSERT_EQ(s.state.Rock.RockPointCount, 21);
    s.state.Corr.PrevCorr = CurveArray(1, 3);  // a correction of the scan before
    NewDialogs();
    const Snapshot before = Take(s);
    // Without a visible button beforehand, finding it unchanged afterwards would not show that the
    // refusal left it alone.
    ASSERT_TRUE(before.integrate);

    ReadScan("one.xyp", ScanText(1));
    const std::vector<std::string> dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("title=Invalid Rocking Curve File"), std::string::npos);
    const Snapshot after = Take(s);
    EXPECT_TRUE(after.state.Rock.RockOmega == before.state.Rock.RockOmega);
    EXPECT_TRUE(after.state.Rock.RockInt == before.state.Rock.RockInt);
    EXPECT_EQ(after.state.Rock.RockStep, before.state.Rock.RockStep);
    EXPECT_EQ(after.state.Rock.RockPointCount, before.state.Rock.RockPointCount);
    EXPECT_TRUE(after.state.RockHeader == before.state.RockHeader);
    EXPECT_TRUE(after.state.LastHeader == before.state.LastHeader);
    EXPECT_TRUE(after.state.ScanX == before.state.ScanX);
    EXPECT_TRUE(after.state.Corr.PrevCorr == before.state.Corr.PrevCorr);
    EXPECT_EQ(after.state.Rock.RawRockFwhm, before.state.Rock.RawRockFwhm);
    EXPECT_EQ(after.integrate, before.integrate);
    EXPECT_EQ(after.frame, before.frame);
    EXPECT_EQ(after.storing, before.storing);
    EXPECT_EQ(after.correct, before.correct);
    EXPECT_EQ(after.plotCaption, before.plotCaption);
    EXPECT_EQ(after.plotRevision, before.plotRevision);
    EXPECT_FALSE(s.windows.MDIForm1.busy);
}

// An XRDML file of omega scans about zero at the made-up peak's two theta, the second scan twice
// as strong as the first.
std::string XrdmlScans(int scans) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?><xrdMeasurements xmlns=\"http://www.xrdml.com/"
           "XRDMeasurement/2.0\"><xrdMeasurement>";
    for (int k = 1; k <= scans; ++k) {
        // Omega is given by its two ends alone, so the 21 counts have to be spread evenly from -2
        // to 2, a step of 0.2.
        out << "<scan scanAxis=\"Omega\"><dataPoints><positions axis=\"2Theta\"><commonPosition>41"
               "</commonPosition></positions><positions axis=\"Omega\"><startPosition>-2"
               "</startPosition><endPosition>2</endPosition></positions><counts>";
        for (int i = 0; i < 21; ++i) {
            const double x = -2.0 + 4.0 * i / 20;
            // The factor k tells the scans apart by their middle point: 1100, 2200 and 3300 for
            // the first three.
            out << k * (100 + 1000 / (1 + x * x)) << ' ';
        }
        out << "</counts></dataPoints></scan>";
    }
    out << "</xrdMeasurement></xrdMeasurements>";
    return out.str();
}

TEST_F(ReadOmegaScanTest, ADamagedInstrumentFileIsRefusedWithItsReasonAndChangesNothing) {
    ReadScan("good.xyp", ScanText(21));
    NewDialogs();
    const Snapshot before = Take(s);
    const std::string xml = XrdmlScans(1);
    // The two closing tags at the end take 35 characters, so a cut of 40 also takes the last 5 of
    // "</scan>". The counts are complete, yet the file must be refused as a whole.
    ReadScan("cut.xrdml", xml.substr(0, xml.size() - 40));
    const std::vector<std::string> dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("title=Invalid Rocking Curve File"), std::string::npos);
    EXPECT_NE(dialogs[0].find("cut.xrdml cannot be read: the XML ends before"), std::string::npos)
        << dialogs[0];
    const Snapshot after = Take(s);
    EXPECT_TRUE(after.state.Rock.RockInt == before.state.Rock.RockInt);
    EXPECT_TRUE(after.state.RockHeader == before.state.RockHeader);
    EXPECT_EQ(after.plotRevision, before.plotRevision);
}

TEST_F(ReadOmegaScanTest, AScanOfAFileOfSeveralIsChosenOnceAndRemembered) {
    // The first answer picks the scan and the second gives the divergence, the order in which the
    // two questions appear.
    ts.services.QueueInput("2");
    ts.services.QueueInput("0.5");
    ReadScan("map.xrdml", XrdmlScans(3));
    std::vector<std::string> dialogs = NewDialogs();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs[0].find("title=Choose a scan"), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[0].find("holds 3 scans"), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[0].find("2: Omega scan from -2 to 2, 21 points, 2Theta=41"),
              std::string::npos)
        << dialogs[0];
    // The file gives no divergence, which is asked for as for a text file without it; its
    // 2theta is the file's own.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_NE(dialogs[1].find("title=No incident beam divergence"), std::string::npos);
    ASSERT_EQ(s.state.Rock.RockPointCount, 21);
    // The middle point of the second scan, 2 (100 + 1000), corrected for the detector.
    const double middle = ApplyDetectorCorrection(CurrentDetectorCorrection(s), 2200);
    // Index 11 is omega 0. The expected value goes through the session's own detector correction,
    // so the test does not depend on what that correction is.
    EXPECT_DOUBLE_EQ(s.state.ScanY(11), middle);

    // One answer is enough now: the scan number is remembered for the file, and a second scan
    // question would have taken the 0.5 and failed the dialog count.
    ts.services.QueueInput("0.5");
    ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().ReadRockFile));
    dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("title=No incident beam divergence"), std::string::npos);
    EXPECT_DOUBLE_EQ(s.state.ScanY(11), middle);
    EXPECT_EQ(ts.services.UnusedAnswers(), 0u);
}

TEST_F(ReadOmegaScanTest, SettingsAreWrittenOnlyByAReadThatEnds) {
    // The user goes back at the centring question: nothing is written.
    ts.services.QueueButton(MsgResult::Cancel);
    // The maximum of 30 lies at omega 2 and the scan runs from 1 to 3, away from zero, which
    // brings up the centring question.
    ReadScan("offcentre.xyp", "Made-up\r\n 2theta = 41\r\n1 10\r\n2 30\r\n3 10\r\n");
    EXPECT_EQ(Settings(), "");
    // Read on its own: the settings name it.
    ts.services.QueueButton(MsgResult::No);
    ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().ReadRockFile));
    EXPECT_NE(Settings().find("offcentre.xyp\r\n"), std::string::npos);
    EXPECT_EQ(ts.services.UnusedAnswers(), 0u);
}

// The counting time the instrument's file gives stands for the uncertainty when none is typed;
// a typed one stands before it, and a text file's scan, which gives none, takes the typed one
// alone.
TEST_F(ReadOmegaScanTest, TheCountingTimeComesFromTheFileUnlessOneIsTyped) {
    std::string xml = XrdmlScans(1);
    xml.insert(xml.find("<counts>"), "<commonCountingTime>4</commonCountingTime>");
    ts.services.QueueInput("0.5");
    ReadScan("timed.xrdml", xml);
    ASSERT_EQ(s.state.Rock.RockPointCount, 21);
    EXPECT_EQ(s.state.RockCountingTime, 4);
    auto& box = s.DataFace().CountingTimeBox;
    struct Case {
        std::string typed;
        std::optional<double> expected;
    };
    // A blank entry falls back on the file's 4 seconds, but one that cannot be read as a number
    // gives no value at all instead of the file's.
    for (const Case& c : {Case{"", 4.0}, Case{"  ", 4.0}, Case{"2.5", 2.5}, Case{"four", {}}}) {
        box.SetText(c.typed);
        EXPECT_EQ(CountingTimeOf(s), c.expected) << "'" << c.typed << "'";
    }

    ReadScan("plain.xyp", ScanText(21));
    EXPECT_EQ(s.state.RockCountingTime, 0);
    box.SetText("");
    // Reading a text scan has cleared the time of the file before. With nothing typed the result
    // is then 0, which is distinct from the missing value an unreadable entry gives.
    EXPECT_EQ(CountingTimeOf(s), 0.0);
    box.SetText("3");
    EXPECT_EQ(CountingTimeOf(s), 3.0);
}

// A number that names no scan is said once and the question comes back; Cancel then stops the
// read with no further box, the scan read before kept.
TEST_F(ReadOmegaScanTest, AWrongScanNumberIsAskedAgainAndCancelEndsQuietly) {
    // Taken by the divergence question of the text file; left over, it would be used up as the
    // first scan number.
    ts.services.QueueInput("0.5");
    ReadScan("good.xyp", ScanText(31));
    NewDialogs();
    const Snapshot before = Take(s);
    // Out of range, not whole and not a number: three refusals, then Cancel. That makes four
    // questions with three messages between them, seven dialogs, with the questions at the even
    // indexes.
    for (const char* answer : {"4", "1.5", "two", ""}) ts.services.QueueInput(answer);
    ReadScan("map.xrdml", XrdmlScans(3));
    const std::vector<std::string> dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 7u);
    for (std::size_t i = 0; i < dialogs.size(); i += 2) {
        EXPECT_NE(dialogs[i].find("INPUT title=Choose a scan"), std::string::npos) << dialogs[i];
    }
    for (std::size_t i = 1; i < dialogs.size(); i += 2) {
        EXPECT_NE(dialogs[i].find("MSGBOX title=Choose a scan"), std::string::npos) << dialogs[i];
        EXPECT_NE(dialogs[i].find("Enter a number from 1 to 3"), std::string::npos) << dialogs[i];
    }
    EXPECT_NE(dialogs[1].find("There is no scan 4 in file"), std::string::npos) << dialogs[1];
    const Snapshot after = Take(s);
    // The scans in the refused file have 21 points, so 31 can come only from the earlier read.
    EXPECT_EQ(after.state.Rock.RockPointCount, 31);
    EXPECT_TRUE(after.state.Rock.RockInt == before.state.Rock.RockInt);
    EXPECT_EQ(after.plotRevision, before.plotRevision);
    EXPECT_EQ(ts.services.UnusedAnswers(), 0u);
}

}  // namespace
}  // namespace orivane::testing
