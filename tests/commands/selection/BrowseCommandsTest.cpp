/*
 * Checks how choosing a file in an open dialog changes the names and directories in the selection
 * window. The tests queue the dialog's answer, click a browse button and read the boxes; a click
 * with no file queued counts as Cancel. Choosing a peak or a rocking curve moves the input
 * directory, and choosing an output name sets the names of the three result files together. A
 * choice that brings nothing new must leave the window as it was, which marker values set
 * beforehand make visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "commands/selection/SelectionFixture.h"

namespace orivane {
namespace {

using testing::SelectionWindow;

// The read commands are not offered, so that only the choice itself is seen.
struct BrowseWindow : SelectionWindow {
    BrowseWindow() {
        d.ReadPeakFile.visible = false;
        d.ReadRockFile.visible = false;
    }
};

// The filter names every data file first, then the program's text files, then each instrument's
// format by name.
std::string DataFilter(const std::string& text) {
    // The instrument patterns are the same for peaks and rocking curves; text carries the part
    // that differs, such as *.xyp; *.tts for a peak.
    const std::string vendor = "*.xrdml; *.raw; *.uxd; *.brml; *.ras; *.rasx";
    // A filter is a row of label and pattern pairs split by bars, so text and vendor appear in a
    // label and again in its pattern.
    return "All data files (" + text + "; " + vendor + ")|" + text + "; " + vendor +
           "|X-ray data (" + text + ")|" + text +
           "|XRDML (*.xrdml)|*.xrdml|Bruker RAW (*.raw)|*.raw|Bruker UXD (*.uxd)|*.uxd"
           "|Bruker BRML (*.brml)|*.brml|Rigaku RAS (*.ras)|*.ras|Rigaku RASX (*.rasx)|*.rasx"
           "|All (*.*)|*.*";
}

// The arrows take their value from the digits in the name, 12 from Peak12.XYP. Both input
// directories follow the choice, unlike for a rocking curve, where the peak's stays.
TEST(BrowseCommands, ThePeakDialogSetsDirectoryAndName) {
    BrowseWindow w;
    w.dir.Write("Data/Peak12.XYP", "x");
    w.services.QueueFile(w.dir.File("Data/Peak12.XYP"));
    w.Click(w.d.PeakBrowse);
    EXPECT_EQ(w.DialogLines().at(0),
              "OPEN title=Open peak file | filter=" + DataFilter("*.xyp; *.tts") +
                  " | dir=" + w.dir.Path() + " | file= -> " + w.dir.File("Data/Peak12.XYP"));
    EXPECT_EQ(w.d.PeakNameBox.Text(), "Peak12.XYP");
    EXPECT_EQ(w.d.InputDirBox.Text(), w.dir.File("Data"));
    EXPECT_EQ(w.d.PeakInputDir, w.dir.File("Data"));
    EXPECT_EQ(w.d.RockInputDir, w.dir.File("Data"));
    EXPECT_EQ(w.d.PeakArrows.Value(), 12);
}

TEST(BrowseCommands, ChoosingTheNamedFileAgainOrCancellingChangesNothing) {
    BrowseWindow w;
    w.d.PeakNameBox.SetText("peak1.xyp");
    w.d.PeakNameBox.foreColor = colors::Black;
    // The trailing slash must not make the file already named count as a new choice.
    w.d.InputDirBox.SetText(w.dir.Path() + "/");
    w.d.PeakInputDir = "kept";
    w.services.QueueFile(w.dir.File("peak1.xyp"));
    w.Click(w.d.PeakBrowse);
    w.Click(w.d.PeakBrowse);  // cancelled
    // Both dialogs did open, so the unchanged values below are not due to a click without effect.
    EXPECT_EQ(w.services.Dialogs().size(), 2u);
    EXPECT_EQ(w.d.PeakNameBox.foreColor, colors::Black);
    EXPECT_EQ(w.d.PeakInputDir, "kept");
    // The same name in another case is another file on this host.
    w.services.QueueFile(w.dir.File("Peak1.xyp"));
    w.Click(w.d.PeakBrowse);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "Peak1.xyp");
    // The marker text has given way to the directory, which shows that this choice was taken.
    EXPECT_EQ(w.d.PeakInputDir, w.dir.Path());
}

// Nothing here writes scan7.oms, since the choice alone matters while the read command is hidden.
// The result names are the chosen name with their own extensions.
TEST(BrowseCommands, TheRockingCurveDialogLeavesThePeakDirectory) {
    BrowseWindow w;
    w.d.RockNameBox.SetText("old3.xyp");
    w.services.QueueFile(w.dir.File("scans/scan7.oms"));
    w.Click(w.d.RockBrowse);
    EXPECT_EQ(w.DialogLines().at(0), "OPEN title=Open rocking curve file | filter=" +
                                         DataFilter("*.xyp; *.oms") + " | dir=" + w.dir.Path() +
                                         " | file=old3.xyp -> " + w.dir.File("scans/scan7.oms"));
    EXPECT_EQ(w.d.RockNameBox.Text(), "scan7.oms");
    EXPECT_EQ(w.d.RockInputDir, w.dir.File("scans"));
    // The peak directory keeps its starting value although the shared box has moved to the scans
    // folder.
    EXPECT_EQ(w.d.PeakInputDir, w.dir.Path());
    EXPECT_EQ(w.d.InputDirBox.Text(), w.dir.File("scans"));
    EXPECT_EQ(w.d.RockArrows.Value(), 7);
    EXPECT_EQ(w.d.CorrFileBox.Text() + " " + w.d.OvlFileBox.Text() + " " + w.d.InfoFileBox.Text(),
              "scan7.crc scan7.ovl scan7.inf");
}

TEST(BrowseCommands, TheOutputDialogSetsDirectoryAndTheThreeNames) {
    BrowseWindow w;
    w.d.OutputDirBox.SetText(w.dir.Path());
    w.d.CorrFileBox.SetText("scan7.crc");
    // Closed on the preset name, or cancelled: nothing changes.
    w.services.QueueFile("scan7.crc");
    w.Click(w.d.OutNameBrowse);
    w.Click(w.d.OutNameBrowse);
    EXPECT_EQ(w.DialogLines().at(0),
              "OPEN title=Select output file name | filter=Output files (*.crc)|*.crc|All "
              "(*.*)|*.* | dir=" +
                  w.dir.Path() + " | file=scan7.crc -> scan7.crc");
    EXPECT_EQ(w.d.OutputDirBox.Text(), w.dir.Path());
    EXPECT_EQ(w.d.CorrFileBox.Text(), "scan7.crc");
    w.services.QueueFile(w.dir.File("Results/Alumina.crc"));
    w.Click(w.d.OutNameBrowse);
    EXPECT_EQ(w.d.OutputDirBox.Text(), w.dir.File("Results"));
    // The dialog's own start directory moves along with the box.
    EXPECT_EQ(w.d.CommonDialog2.initDir, w.dir.File("Results"));
    EXPECT_EQ(w.d.CorrFileBox.Text() + " " + w.d.OvlFileBox.Text() + " " + w.d.InfoFileBox.Text(),
              "Alumina.crc Alumina.ovl Alumina.inf");
}

// A name chosen without an extension gets the rocking curve's, as leaving the box gives it; a
// folder that is not there is made when the user says so, else nothing is taken.
TEST(BrowseCommands, TheOutputNameGetsItsExtensionAndItsFolder) {
    struct Case {
        const char* chosen;
        std::optional<MsgResult> make;  // the folder question, when asked
        const char* names;              // the three boxes after
        bool movedToFolder;
    } cases[] = {
        {"Alumina", std::nullopt, "Alumina.crc Alumina.ovl Alumina.inf", false},
        {"Alumina.CRC", std::nullopt, "Alumina.CRC Alumina.ovl Alumina.inf", false},
        {"newrun/mysample", MsgResult::Yes, "mysample.crc mysample.ovl mysample.inf", true},
        {"newrun/mysample.crc", MsgResult::No, "scan7.crc scan7.ovl scan7.inf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each case gets a new window with its own directory, so a folder made in one is not there
        // in the next.
        BrowseWindow w;
        w.d.OutputDirBox.SetText(w.dir.Path());
        w.d.CorrFileBox.SetText("scan7.crc");
        w.d.OvlFileBox.SetText("scan7.ovl");
        w.d.InfoFileBox.SetText("scan7.inf");
        w.services.QueueFile(w.dir.File(c.chosen));
        // An answer is queued just where the folder question is expected; the dialog count below
        // shows whether it was asked.
        if (c.make) w.services.QueueButton(*c.make);
        w.Click(w.d.OutNameBrowse);
        // An extension typed in capitals is kept, as in Alumina.CRC, while the two derived names
        // use lower case.
        EXPECT_EQ(
            w.d.CorrFileBox.Text() + " " + w.d.OvlFileBox.Text() + " " + w.d.InfoFileBox.Text(),
            c.names);
        EXPECT_EQ(w.d.OutputDirBox.Text(), c.movedToFolder ? w.dir.File("newrun") : w.dir.Path());
        // Without a Yes the folder must not appear on disk either.
        EXPECT_EQ(std::filesystem::is_directory(w.dir.File("newrun")), c.movedToFolder);
        EXPECT_EQ(w.services.Dialogs().size(), c.make ? 2u : 1u);
        if (c.make) {
            EXPECT_NE(w.services.Dialogs()[1].line.find("The folder " + w.dir.File("newrun") +
                                                        " does not exist."),
                      std::string::npos);
        }
    }
}

// The plain SelectionWindow leaves the read command visible, so the choice is followed by reading
// the file. The peak named beforehand holds a single x, so the 201 points must have come from the
// chosen file.
TEST(BrowseCommands, ChoosingAPeakReadsItWhenReadPeakFileIsOffered) {
    SelectionWindow w;
    w.dir.Write("other/peak1.xyp", "x");
    const std::string chosen = w.dir.File("samples/textured peak.xyp");
    // copy_file does not create missing folders, so the target folder is made first.
    std::filesystem::create_directories(w.dir.File("samples"));
    std::filesystem::copy_file(std::string(ORIVANE_SOURCE_DIR) + "/data/textured peak.xyp", chosen);
    w.d.PeakNameBox.SetText("peak1.xyp");
    w.d.InputDirBox.SetText(w.dir.File("other"));
    w.services.QueueFile(chosen);
    w.Click(w.d.PeakBrowse);
    EXPECT_EQ(w.s.state.PeakPointCount, 201);
    EXPECT_NE(w.s.windows.Output.Text.Text().find(chosen), std::string::npos);
}

}  // namespace
}  // namespace orivane
