#include <filesystem>
#include <fstream>

#include "commands/peak/PeakFixture.h"
#include "support/FileSizeLimit.h"

namespace orivane::testing {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PeakLogTest : public PeakTest {
  protected:
    Control& Button() { return s.windows.PeakPlot.PrintToLog; }
    void File() { gestures::Click(s, s.windows.PeakPlot, Button()); }
    void RightPress() {
        gestures::MouseDown(s, s.windows.PeakPlot, Button(), RightButton, 0, 0, 0);
    }
    std::string Log() { return Slurp(s.state.LogFilePath); }
    bool LogExists() { return std::filesystem::exists(s.state.LogFilePath); }
};

const std::string Titles =
    "Twotheta°  dspac    FWHM°  Breadth° PkInteg  Imax(BS)   PkBgd  StDev  BreadthRS\r\n";
const std::string Comment = "Made-up peak" + std::string(68, ' ');
const std::string P1Record =
    "p1  41.000    0.21995  0.201  0.2168   213.0     982.2     60.0    6.34    0.0230    " +
    Comment + "\r\n";
const std::string AbcRecord =
    "abc  41.300    0.21843  0.201  0.2168   213.0     982.2     63.0    7.88    0.0230    " +
    Comment + "\r\n";

// The header comes before the first record of a new log only. With a name of 2 characters its
// titles (column 4) would overlap "File" and start a new line; with 3 they follow it directly.
TEST_F(PeakLogTest, HeaderAndRecordsStandInTheirColumns) {
    Read(PeakShape{}, "p1.xyp");
    AcceptRedLine();
    File();
    Read(PeakShape{.centre = 41.3}, "abc.xyp");
    AcceptRedLine();
    File();
    EXPECT_EQ(Log(), "File\r\n   " + Titles + P1Record + AbcRecord);
    // The d spacing starts at column a + 13, the comment at a + 84.
    EXPECT_EQ(P1Record.find("0.21995"), 14u);
    EXPECT_EQ(AbcRecord.find("Made-up"), 86u);
    EXPECT_EQ(Button().backColor, colors::DarkCyan);
    EXPECT_EQ(s.windows.PeakPlot.tag, "");

    std::filesystem::remove(s.state.LogFilePath);
    Read(PeakShape{.centre = 41.3}, "abc.xyp");
    AcceptRedLine();
    File();
    EXPECT_EQ(Log(), "File" + Titles + AbcRecord);
    EXPECT_TRUE(NewDialogs().empty());
}

// Each computed peak is logged once; not while a background is being chosen, and not again
// after an unzoom recomputes it.
TEST_F(PeakLogTest, APeakIsLoggedOnceAndOnlyWithResults) {
    Read();
    File();
    EXPECT_EQ(NewDialogs(),
              std::vector<std::string>{
                  "MSGBOX title=Error! | text= Click OK and select background | buttons=OK"});
    EXPECT_FALSE(LogExists());

    AcceptRedLine();
    File();
    const std::string once = Log();
    File();
    DblClick(41, 300);
    File();
    EXPECT_EQ(Log(), once);
    EXPECT_TRUE(NewDialogs().empty());

    // "Auto" files every new computation by itself, but an unzoom adds no second record.
    s.DataFace().AutoInteg.Select();
    Read(PeakShape{.centre = 41.3}, "abc.xyp");
    AcceptRedLine();
    DblClick(41, 300);
    EXPECT_EQ(Log(), once + AbcRecord);
    EXPECT_EQ(s.windows.PeakPlot.tag, "");
}

// Results that change after they were logged (a new specimen displacement, recomputed by a
// double click) may be logged again, and "Auto" files them; an unzoom of the same results does
// not.
TEST_F(PeakLogTest, ResultsThatChangedAfterLoggingMayBeLoggedAgain) {
    Read();
    AcceptRedLine();
    File();
    const std::string once = Log();
    auto& d = s.DataFace();
    const auto displace = [&](const char* micrometres) {
        gestures::Type(s, d, d.DisplacementBox, micrometres);
        gestures::Leave(s, d, d.DisplacementBox);
        DblClick(41, 300);
    };
    displace("100");
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    File();
    const std::string twice = Log();
    ASSERT_GT(twice.size(), once.size());
    EXPECT_EQ(twice.substr(0, once.size()), once);
    EXPECT_EQ(twice.substr(once.size(), 10), "p1  41.054");

    d.AutoInteg.Select();
    displace("0");
    DblClick(41, 300);
    EXPECT_EQ(Log(), twice + P1Record);
    EXPECT_EQ(s.windows.PeakPlot.tag, "");
    EXPECT_TRUE(NewDialogs().empty());
}

// Appending leaves every byte already in the log as it was; a last line left open is ended
// before the record, so that the record does not run into it.
TEST_F(PeakLogTest, AppendingLeavesTheLogAsItWas) {
    const std::string old = "File\r\n   " + Titles + "older record\r\nunfinished";
    dir.Write("Orivane.Log", old);
    Read();
    AcceptRedLine();
    File();
    EXPECT_EQ(Log(), old + "\r\n" + P1Record);
}

// A disk that fills while a record is filed leaves the log with its whole records only, so that
// the next filing does not end a fragment and keep a broken record for ever.
TEST_F(PeakLogTest, AFullDiskLeavesNoPartOfARecord) {
    const std::string old = "File\r\n   " + Titles + "older record\r\n";
    dir.Write("Orivane.Log", old);
    Read();
    AcceptRedLine();
    {
        FileSizeLimit limit(old.size() + 20);
        File();
    }
    const auto dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("could not be written"), std::string::npos) << dialogs[0];
    EXPECT_EQ(Log(), old);
    File();
    EXPECT_EQ(Log(), old + P1Record);
}

TEST_F(PeakLogTest, ALogThatCannotBeOpenedIsReportedAndKeepsTheResultsToLog) {
    s.state.LogFilePath = dir.File("missing/Orivane.Log");
    Read();
    AcceptRedLine();
    File();
    const auto dialogs = NewDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find(s.state.LogFilePath), std::string::npos) << dialogs[0];
    EXPECT_FALSE(LogExists());
    EXPECT_EQ(s.windows.PeakPlot.tag, "File");
    EXPECT_EQ(Button().backColor, colors::Cyan);
    EXPECT_FALSE(ts.services.Busy());
}

TEST_F(PeakLogTest, ARightPressOffersToDeleteTheLog) {
    const std::string prompt = "MSGBOX title=Delete peak data logfile? | text=Click OK to delete " +
                               s.state.LogFilePath +
                               "\\nClick Cancel to abort delete | buttons=OKCancel";
    Read();
    AcceptRedLine();
    File();
    // No log: nothing asked, nothing changed.
    std::filesystem::remove(s.state.LogFilePath);
    RightPress();
    EXPECT_TRUE(NewDialogs().empty());
    EXPECT_EQ(s.windows.PeakPlot.tag, "");
    EXPECT_EQ(Button().backColor, colors::DarkCyan);

    // Cancel keeps the file, OK deletes it; both let the current peak be logged again.
    File();
    EXPECT_FALSE(LogExists());
    dir.Write("Orivane.Log", "kept\r\n");
    for (MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
        ts.services.QueueButton(answer);
        RightPress();
        EXPECT_EQ(NewDialogs(), std::vector<std::string>{prompt});
        EXPECT_EQ(LogExists(), answer == MsgResult::Cancel);
        EXPECT_EQ(s.windows.PeakPlot.tag, "File");
        EXPECT_EQ(Button().backColor, colors::Cyan);
    }
    File();
    EXPECT_EQ(Log(), "File\r\n   " + Titles + P1Record);

    // During a selection the prompt leaves the selection open: the results on record belong to
    // the peak before.
    Read();
    ts.services.QueueButton(MsgResult::Cancel);
    RightPress();
    EXPECT_EQ(NewDialogs(), std::vector<std::string>{prompt});
    EXPECT_EQ(s.windows.PeakPlot.tag, "GetBgd");
}

}  // namespace
}  // namespace orivane::testing
