/*
 * Checks what storing a corrected or simulated rocking curve leaves on disk and tells the user. A
 * case answers the comment question and clicks the command through Store, then looks at the curve,
 * overlap and information files, the dialogs and the output text. The central rule is that the
 * files form a set: when one cannot be replaced, the earlier ones stay as they were. Failures are
 * brought about by removing the directory, by putting a directory where a file belongs or by
 * taking away write permission.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "analysis/results/ResultFiles.h"
#include "commands/results/ResultsFixture.h"
#include "session/Gestures.h"

namespace orivane::testing {
namespace {

using StoreTest = ResultsTest;
namespace fs = std::filesystem;

// Splits at carriage return plus line feed. A blank line in the middle is kept as an empty string,
// but the final line end adds none, so the size is the number of lines: two ended lines give 2.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // An unended last line runs to the end of the text; start then lands past it and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class StoreResultsTest : public StoreTest {
  protected:
    // The answer is queued first because the click asks for the comment at once; an empty one
    // counts as Cancel. The assertion leaves just this helper, so the calling test goes on after a
    // failed click.
    void Store(const std::string& comment) {
        services.QueueInput(comment);
        ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().StoreResults));
    }
    std::string Crc() const { return ReadFile(OutFile("scan7.crc")); }
    std::string Ovl() const { return ReadFile(OutFile("scan7.ovl")); }
    std::string Inf() const { return ReadFile(OutFile("scan7.inf")); }
};

// The dialog records the comment as typed, with its outer blanks, while the information file gets
// it without them.
TEST_F(StoreResultsTest, AllThreeFilesWithTheCommentTrimmed) {
    Store("  Film on glass  ");
    const auto& dialogs = services.Dialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].line,
              "INPUT title=Enter / Change Comment | prompt=   This is the comment from:  " +
                  dir.File("scan7.xyp") + "\\n   It will be stored in info file:  \\n    " +
                  OutFile("scan7.inf") +
                  "\\n   Change the comment if you want\\n   To store crc and ovl files but no "
                  "inf file, set comment = Q\\n   Click cancel to abort filing results "
                  "completely | default=Textured film ->   Film on glass  ");
    const auto inf = Lines(Inf());
    // The first 21 lines are followed by the two file lines, the width and the centre.
    ASSERT_EQ(inf.size(), 21U + 4U);
    EXPECT_EQ(inf[0], "Initial Information:   This info file stored: 10:30:00  on 12-15-2026");
    EXPECT_EQ(inf[3], "   Comment: Film on glass");
    EXPECT_EQ(inf[21], "   Corrected rocking curve file:  " + OutFile("scan7.crc") + " stored");
    EXPECT_EQ(inf[22], "   Overlap file:  " + OutFile("scan7.ovl") + "   stored");
    // The upper bound has a blank where a minus sign would stand, which gives two blanks before
    // 0.450.
    EXPECT_EQ(inf[23], "   FWHM = 0.850 \u00b0, from -0.400 to  0.450");
    EXPECT_EQ(inf[24], "   Central omega = .025");
    // 21 points less two at each end for a smoothing over 5; overlap points 0..100.
    EXPECT_EQ(Lines(Crc()).size(), 4U + 17U);
    EXPECT_EQ(Lines(Ovl()).size(), 4U + 101U);
    // The whole output is compared, so it also holds that the information file, though stored,
    // gets no line of its own.
    EXPECT_EQ(Output(), "   Corrected rocking curve file " + OutFile("scan7.crc") +
                            "   stored\r\n   Overlap file " + OutFile("scan7.ovl") + " stored\r\n");
    auto& d = s.DataFace();
    EXPECT_EQ(d.StoreResults.backColor, colors::DarkCyan);
    EXPECT_EQ(d.ReadPeakFile.backColor, colors::Cyan);
    EXPECT_EQ(d.CorrFileBox.tag, "");
    // The list is exact, so a leftover such as a temporary file would be seen.
    EXPECT_EQ(ListDir(OutDir()), (std::vector<std::string>{"scan7.crc", "scan7.inf", "scan7.ovl"}));
}

// The answer is judged before it is trimmed: Q alone leaves out the information file, whereas a q
// between blanks is a comment and loses its blanks afterwards.
TEST_F(StoreResultsTest, TheFilingChoices) {
    // Cancel: nothing.
    const Rgb colour = s.DataFace().StoreResults.backColor;
    Store("");
    EXPECT_TRUE(ListDir(OutDir()).empty());
    EXPECT_EQ(s.DataFace().CorrFileBox.tag, "");
    EXPECT_EQ(s.DataFace().StoreResults.backColor, colour);
    // Q or q: the two curve files only.
    for (const char* q : {"Q", "q"}) {
        Store(q);
        EXPECT_EQ(ListDir(OutDir()), (std::vector<std::string>{"scan7.crc", "scan7.ovl"})) << q;
        // The directory is emptied so that the second pass cannot succeed on the files of the
        // first.
        fs::remove_all(OutDir());
        fs::create_directories(OutDir());
    }
    // " q " is a comment.
    Store(" q ");
    EXPECT_EQ(Lines(Inf())[3], "   Comment: q");
}

// Without a width no centre is stated either, so both lines go and the two file lines remain after
// the first 21.
TEST_F(StoreResultsTest, AZeroWidthLeavesOutTheWidthLines) {
    s.state.Fwhm = 0;
    Store("c");
    const auto inf = Lines(Inf());
    ASSERT_EQ(inf.size(), 21U + 2U);
    EXPECT_EQ(inf.back(), "   Overlap file:  " + OutFile("scan7.ovl") + "   stored");
}

// All three files are tried, which makes four dialogs: the comment and one failure per file. The
// store does not create the directory itself.
TEST_F(StoreResultsTest, AMissingOutputDirectoryWritesNothingAndSaysSo) {
    fs::remove_all(OutDir());
    Store("c");
    const auto lines = DialogLines();
    ASSERT_EQ(lines.size(), 4U);
    // The loop checks that each message was shown, not the order in which they came.
    for (const std::string name : {"scan7.inf", "scan7.crc", "scan7.ovl"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "MSGBOX title=Error number 76 opening file " + OutFile(name) +
                                " | text=PATH NOT FOUND | buttons=OK -> OK (unanswered)"),
                  lines.end())
            << name;
    }
    // The information file is reported first here, and the overlap file by its name without the
    // path.
    EXPECT_EQ(Output(), "   Information file " + OutFile("scan7.inf") +
                            " not stored\r\n   Corrected rocking curve file " +
                            OutFile("scan7.crc") +
                            " not stored\r\n   Overlap file scan7.ovl not stored\r\n");
    EXPECT_FALSE(fs::exists(OutDir()));
}

// One failure ends the attempt, as the two dialogs show, yet all three files are reported as not
// stored.
TEST_F(StoreResultsTest, AnInformationFileThatCannotBeOpenedStoresNoneOfTheSet) {
    // A directory stands where the information file would go.
    fs::create_directories(OutFile("scan7.inf"));
    Store("c");
    EXPECT_EQ(services.Dialogs().size(), 2U);  // the comment, then the failure
    EXPECT_EQ(Output(), "   Information file " + OutFile("scan7.inf") +
                            " not stored\r\n   Corrected rocking curve file " +
                            OutFile("scan7.crc") +
                            " not stored\r\n   Overlap file scan7.ovl not stored\r\n");
    EXPECT_EQ(ListDir(OutDir()), (std::vector<std::string>{"scan7.inf"}));
    EXPECT_TRUE(fs::is_directory(OutFile("scan7.inf")));
}

// A store that fails part-way leaves the earlier set whole: no new file stands beside an old one,
// and every file of the set says it was not stored.
TEST_F(StoreResultsTest, AFailurePartWayKeepsTheEarlierSet) {
    struct Case {
        const char* blocked;  // the file a directory takes the place of
        std::size_t dialogs;  // the comment and the one failure
    };
    for (const Case& c : {Case{"scan7.ovl", 2}, Case{"scan7.crc", 2}}) {
        // Each pass starts from an empty directory, so its first store can lay down a complete
        // set.
        fs::remove_all(OutDir());
        fs::create_directories(OutDir());
        Store("first");
        const std::string crc = Crc(), ovl = Ovl(), inf = Inf();
        s.state.Corr.CorrSmooth(10) = 9999;
        s.state.Overlap.OvlMean(5) = 9999;
        // The file must go first, because a directory cannot be created over it.
        fs::remove(OutFile(c.blocked));
        fs::create_directories(OutFile(c.blocked));
        // Dialogs and output pile up over both passes, so the sizes taken here mark where the
        // second store's own part begins.
        const std::size_t dialogsBefore = services.Dialogs().size();
        const std::size_t outputBefore = Output().size();
        // The comment differs from the first one in both passes, so an information file replaced
        // by this store could not match inf.
        Store("second");
        EXPECT_EQ(services.Dialogs().size() - dialogsBefore, c.dialogs) << c.blocked;
        for (const char* name : {"scan7.crc", "scan7.ovl", "scan7.inf"}) {
            // The blocked name is a directory by now and has no text to compare.
            if (std::string(name) == c.blocked) continue;
            EXPECT_EQ(ReadFile(OutFile(name)), name == std::string("scan7.crc")   ? crc
                                               : name == std::string("scan7.ovl") ? ovl
                                                                                  : inf)
                << c.blocked << " " << name;
        }
        // The information file is reported last here, unlike in the cases where it could not be
        // opened.
        EXPECT_EQ(Output().substr(outputBefore),
                  "   Corrected rocking curve file " + OutFile("scan7.crc") +
                      " not stored\r\n   Overlap file scan7.ovl not stored\r\n   "
                      "Information file " +
                      OutFile("scan7.inf") + " not stored\r\n")
            << c.blocked;
        // The blocked name is still listed, as a directory, so exactly three names also mean that
        // no temporary file was left.
        EXPECT_EQ(ListDir(OutDir()),
                  (std::vector<std::string>{"scan7.crc", "scan7.inf", "scan7.ovl"}));
    }
}

// Write permission on a directory governs adding, renaming and removing entries, not rewriting a
// file already there. Writing straight into the old files could thus still succeed, and their
// unchanged text shows that this did not happen.
TEST_F(StoreResultsTest, AReadOnlyOutputDirectoryKeepsTheEarlierFiles) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    Store("first");
    const std::string crc = Crc(), ovl = Ovl(), inf = Inf();
    // Point 10 lies within the points 3 to 19 that remain after smoothing over 5, so a new curve
    // file would differ from the first.
    s.state.Corr.CorrSmooth(10) = 9999;
    fs::permissions(OutDir(), fs::perms::owner_read | fs::perms::owner_exec);
    Store("second");
    // Write permission comes back before the checks, so nothing that follows meets a locked
    // directory.
    fs::permissions(OutDir(), fs::perms::owner_all);
    EXPECT_EQ(Crc(), crc);
    EXPECT_EQ(Ovl(), ovl);
    EXPECT_EQ(Inf(), inf);
    EXPECT_EQ(ListDir(OutDir()), (std::vector<std::string>{"scan7.crc", "scan7.inf", "scan7.ovl"}));
    EXPECT_NE(DialogLines().back().find("PERMISSION DENIED"), std::string::npos);
}

// The width comes from the simulated curve and not from the stored 0.85. The peak of 100 is at
// point 16, omega 17.5. Half of it, 50, is reached 50 / 6 = 8.333 points away on each side, or
// 4.167 in omega, giving 13.333 to 21.667 and a width of 8.333.
TEST_F(StoreResultsTest, AfterASimulationOnlyTheSimulatedCurveIsWritten) {
    auto& d = s.DataFace();
    d.SimulateOption.SetSelectedQuietly(true);
    d.CorrectOption.SetSelectedQuietly(false);
    d.ReadRockFile.tag = "Omega";
    // The simulation's curve: a triangle over 31 points; the correction's arrays are stale.
    AnalysisState& st = s.state;
    // RockOmega and RockNoBgd alone are resized; the other arrays keep the fixture's 21 points, so
    // a store that read them would give other numbers.
    st.Rock.RockPointCount = 31;
    st.Rock.RockOmega.Redim(1, 31);
    st.Corr.RockNoBgd.Redim(1, 31);
    for (int i = 1; i <= 31; ++i) {
        st.Rock.RockOmega(i) = 10 + 0.5 * (i - 1);
        st.Corr.RockNoBgd(i) = 100 - 6 * std::abs(i - 16);
    }
    // Smoothing over 7 would take three points off each end of a corrected curve and leave 25, so
    // the 31 expected below show that it is ignored.
    st.Smooth.SmoothNum = 7;
    Store("sim");

    const auto crc = Lines(Crc());
    ASSERT_EQ(crc.size(), 4U + 31U);  // every point: a simulated curve is not smoothed
    EXPECT_EQ(crc[1], "   FWHM = 8.333 from 13.333 to 21.667");
    EXPECT_EQ(crc[2], "   Central omega = 17.50");
    EXPECT_EQ(crc[4], "   10.0               10.0");
    // Four heading lines come before the points, so index 19 is point 16, the peak.
    EXPECT_EQ(crc[19], "   17.5               100.0");
    EXPECT_FALSE(fs::exists(OutFile("scan7.ovl")));
    EXPECT_NE(Output().find("   Overlap file scan7.ovl not stored: a simulated rocking curve has "
                            "no overlap curves\r\n"),
              std::string::npos);

    const auto inf = Lines(Inf());
    // One line less than for a corrected curve, as there is no overlap file to name.
    ASSERT_EQ(inf.size(), 21U + 3U);
    EXPECT_EQ(inf[18], "   31 INTENSITIES READ IN -  omega = 10.0 to 25.0");
    EXPECT_EQ(inf[20], "   Maximum Rocking curve Intensity = 100  cf.  for Peak");
    EXPECT_EQ(inf[21], "   Corrected rocking curve file:  " + OutFile("scan7.crc") + " stored");
    EXPECT_EQ(inf[22], "   FWHM = 8.333 \u00b0, from 13.333 to  21.667");
}

}  // namespace
}  // namespace orivane::testing

namespace orivane::testing {
namespace {

// An input named as one of the results in the output folder would be replaced by them: the
// store is refused before its first question, naming both files, and the input stays as it was.
TEST_F(StoreResultsTest, AResultNamedAsAnInputIsRefusedAndTheInputKept) {
    struct Case {
        const char* name;
        // Chooses which path holds the input: the peak file's or the rocking curve's.
        bool peak;
    };
    for (const Case& c : {Case{"scan7.crc", false}, Case{"scan7.ovl", false},
                          Case{"scan7.inf", false}, Case{"scan7.crc", true}}) {
        SCOPED_TRACE(c.name);
        const std::string input = OutFile(c.name);
        fs::remove_all(OutDir());
        fs::create_directories(OutDir());
        // The path is relative to the scratch directory and names the same file as input.
        dir.Write(std::string("out/") + c.name, "the data\r\n");
        (c.peak ? s.state.PeakFilePath : s.state.RockFilePath) = input;
        // Dialogs of an earlier pass are taken out of the way, so shown holds this store's alone.
        services.TakeNewDialogs();
        Store("c");
        const auto shown = services.TakeNewDialogs();
        // The one dialog is the refusal; the comment queued by Store was not asked for.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].line.find(input + "\\n  would be replaced by the result file " + input),
                  std::string::npos)
            << shown[0].line;
        EXPECT_EQ(s.outcome.question, QuestionId::ResultOverwritesInput);
        EXPECT_EQ(ReadFile(input), "the data\r\n");
        // The single name shows that nothing of the set was written, not even the results whose
        // names were free.
        EXPECT_EQ(ListDir(OutDir()), std::vector<std::string>{c.name});
        // Both paths are cleared so that the next pass has one input only.
        s.state.PeakFilePath.clear();
        s.state.RockFilePath.clear();
        services.ForgetTakenDialogs();
    }
}

}  // namespace
}  // namespace orivane::testing
