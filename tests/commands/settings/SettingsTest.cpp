/*
 * Saves and loads the settings file through the window's boxes and checks both the bytes on disk
 * and the state of the window afterwards. SettingsWindow points IniFileBox at a scratch file and
 * clears the six entries; a test then fills boxes or writes the file and calls StoreIniFile or
 * GetIniSettings, while the start-up tests run Startup on a scratch home. Round trips read into a
 * second session, so an entry that was not loaded cannot pass by still standing in the first
 * window. A failed write must leave both the old file and the window's signs of a save as they
 * were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/settings/Settings.h"
#include "session/Gestures.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::ScratchDir;
using testing::ScratchHome;
using testing::TestSession;

// Reads in binary so that CR LF endings reach the comparison unchanged. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order is whatever directory_iterator gives, so a comparison holds only where one name is
// expected. The tests use it to show that a save, done or refused, leaves no second file beside
// the settings.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A window whose settings file lies in a scratch directory.
struct SettingsWindow : TestSession {
    ScratchDir dir;
    DataFaceWindow& d = s.DataFace();
    std::string path = dir.File("Orivane.ini");
    SettingsWindow() {
        d.IniFileBox.SetText(path);
        // The empty braces give six empty strings, so "|||||" for an unread file does not depend
        // on what a new window holds.
        Enter({});
    }
    // The six entries the file keeps, in its order, joined by "|".
    static std::string SixOf(const DataFaceWindow& d) {
        // Static, so that the window of a plain TestSession can be compared as well.
        return d.InputDirBox.Text() + "|" + d.OutputDirBox.Text() + "|" + d.DiffRadBox.Text() +
               "|" + d.DivergenceLengthBox.Text() + "|" + d.PeakNameBox.Text() + "|" +
               d.RockNameBox.Text();
    }
    std::string Six() const { return SixOf(d); }
    // Enters the six, in the same order.
    void Enter(const std::array<std::string, 6>& six) {
        // The order must match SixOf and the expected file texts, because an entry is known by its
        // position alone.
        Control* boxes[] = {&d.InputDirBox,         &d.OutputDirBox, &d.DiffRadBox,
                            &d.DivergenceLengthBox, &d.PeakNameBox,  &d.RockNameBox};
        for (std::size_t i = 0; i < six.size(); ++i) boxes[i]->SetText(six[i]);
    }
};

TEST(Settings, WrittenAndReadBackGiveTheSameSixEntries) {
    SettingsWindow w;
    w.Enter({"/data/in", "/data/out", "200", "0.5", "peak12b.xyp", "scan7.oms"});
    // Hidden first, so that it must be the save that shows them again.
    w.d.ReadPeakFile.visible = false;
    w.d.ReadRockFile.visible = false;
    ASSERT_TRUE(gestures::Click(w.s, w.d, w.d.SaveIniFile));
    EXPECT_EQ(Contents(w.path), "/data/in,  /data/out\r\n200,  0.5\r\npeak12b.xyp,  scan7.oms\r\n");
    EXPECT_TRUE(w.d.ReadPeakFile.visible);
    EXPECT_TRUE(w.d.ReadRockFile.visible);
    EXPECT_EQ(w.d.SaveIniFile.backColor, colors::DarkCyan);
    EXPECT_EQ(Listing(w.dir.Path()), std::vector<std::string>{"Orivane.ini"});

    TestSession again;
    again.s.DataFace().IniFileBox.SetText(w.path);
    EXPECT_TRUE(GetIniSettings(again.s));
    const auto& d = again.s.DataFace();
    EXPECT_EQ(SettingsWindow::SixOf(d), w.Six());
    // The omega scan keeps its name while its number goes to the scroll bar.
    EXPECT_EQ(d.RockArrows.Value(), 7);
    // File number 1 must not stay open after a read; the table below checks the same for missing
    // and cut-off files.
    EXPECT_FALSE(again.s.files.IsOpen(1));
}

TEST(Settings, ReadsWhatAFileHoldsAndTellsWhetherItWasWhole) {
    struct Case {
        std::string name, bytes;
        bool whole;
        std::string six;
    };
    // Longer than the 65536 characters kept of a line. The other 34464 are dropped and do not
    // spill over: the next entry still comes from the next line.
    const std::string longLine(100000, 'L');
    // The result is true once a third line has been read. Ten bytes give nothing although they
    // hold two entries, while one byte more gets the line read. A line is split at its first
    // comma, so "/my,dir,  /out" becomes "/my" and "dir,  /out", and a line without a comma fills
    // only the first entry of its pair. Blanks around an entry are trimmed.
    const Case cases[] = {
        {"missing", "", false, "|||||"},
        {"empty", "", false, "|||||"},
        {"ten bytes", "/in,  /out", false, "|||||"},
        {"eleven bytes", "/in,  /outX", false, "/in|/outX||||"},
        {"after line 1", "/in,  /out\r\n", false, "/in|/out||||"},
        {"after line 2", "/in,  /out\r\n200,  0.5\r\n", false, "/in|/out|200|0.5||"},
        {"whole", "/in,  /out\r\n200,  0.5\r\npeak.xyp,  rock.xyp\r\n", true,
         "/in|/out|200|0.5|peak.xyp|rock.xyp"},
        {"lines after the third", "/a,b\r\n1,2\r\np,r\r\nmore,lines\r\n", true, "/a|b|1|2|p|r"},
        {"a comma in a directory", "/my,dir,  /out\r\n200,  0.5\r\np,  r\r\n", true,
         "/my|dir,  /out|200|0.5|p|r"},
        {"no commas", "  /in  \r\n200\r\npeak.xyp\r\n", true, "/in||200||peak.xyp|"},
        {"LF only", "/in, /out\n200, 0.5\np, r\n", true, "/in|/out|200|0.5|p|r"},
        {"very long lines", longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n", true,
         longLine.substr(0, 65536) + "||" + longLine.substr(0, 65536) + "||" +
             longLine.substr(0, 65536) + "|"},
    };
    for (const Case& c : cases) {
        SettingsWindow w;
        // The missing case writes nothing, which is what sets it apart from the empty file; both
        // must read as false without a dialog.
        if (c.name != "missing") w.dir.Write("Orivane.ini", c.bytes);
        EXPECT_EQ(GetIniSettings(w.s), c.whole) << c.name;
        EXPECT_EQ(w.Six(), c.six) << c.name;
        EXPECT_FALSE(w.s.files.IsOpen(1)) << c.name;
        EXPECT_TRUE(w.services.Dialogs().empty()) << c.name;
    }
}

TEST(Settings, ACountingTimeRidesOnAFourthLineThatOlderReadersIgnore) {
    SettingsWindow w;
    w.Enter({"/in", "/out", "200", "0.5", "p.xyp", "r.xyp"});
    // None entered: the file is the three lines it has always been.
    ASSERT_TRUE(gestures::Click(w.s, w.d, w.d.SaveIniFile));
    const std::string three = "/in,  /out\r\n200,  0.5\r\np.xyp,  r.xyp\r\n";
    EXPECT_EQ(Contents(w.path), three);

    w.d.CountingTimeBox.SetText(" 4 ");
    ASSERT_TRUE(gestures::Click(w.s, w.d, w.d.SaveIniFile));
    // The box holds " 4 " but the entry is trimmed on its way to the file, and the first three
    // lines stay byte for byte the same.
    EXPECT_EQ(Contents(w.path), three + "CountingTime,  4\r\n");

    TestSession again;
    again.s.DataFace().IniFileBox.SetText(w.path);
    EXPECT_TRUE(GetIniSettings(again.s));
    EXPECT_EQ(again.s.DataFace().CountingTimeBox.Text(), "4");
    EXPECT_EQ(again.s.DataFace().RockNameBox.Text(), "r.xyp");

    // A fourth line of anything else leaves the entry alone.
    SettingsWindow other;
    other.dir.Write("Orivane.ini", three + "more,  lines\r\n");
    other.d.CountingTimeBox.SetText("");
    EXPECT_TRUE(GetIniSettings(other.s));
    EXPECT_EQ(other.d.CountingTimeBox.Text(), "");
}

TEST(Settings, BinaryBytesReadWithoutHarm) {
    SettingsWindow w;
    std::string bytes;
    // 37 shares no factor with 256, so each run of 256 steps gives every byte value once, starting
    // 11, 48, 85. The 4096 bytes are sixteen such runs, which puts NUL, CR, LF and commas among
    // the data.
    for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 37 + 11) % 256));
    w.dir.Write("Orivane.ini", bytes);
    GetIniSettings(w.s);
    EXPECT_FALSE(w.s.files.IsOpen(1));
    // What was read is written back whole.
    StoreIniFile(w.s);
    // The second reading is compared with the first and not with the raw bytes, because reading
    // already splits and trims them.
    SettingsWindow again;
    again.d.IniFileBox.SetText(w.path);
    GetIniSettings(again.s);
    EXPECT_EQ(again.Six(), w.Six());
}

TEST(Settings, AFailedWriteIsReportedAndKeepsThePreviousFile) {
    SettingsWindow w;
    // A save that works shows this command and turns the button DarkCyan. Hidden and Cyan are
    // therefore the signs that must outlast the failed writes.
    w.d.ReadPeakFile.visible = false;
    w.d.SaveIniFile.backColor = colors::Cyan;
    // A directory that is not there.
    w.d.IniFileBox.SetText(w.dir.File("gone/Orivane.ini"));
    StoreIniFile(w.s);
    EXPECT_EQ(w.services.Dialogs().at(0).line,
              "MSGBOX title=Error number 76 opening file " + w.dir.File("gone/Orivane.ini") +
                  " | text=PATH NOT FOUND | buttons=OK -> OK (unanswered)");
    EXPECT_FALSE(w.d.ReadPeakFile.visible);
    EXPECT_EQ(w.d.SaveIniFile.backColor, colors::Cyan);
    // A path that is a directory.
    w.d.IniFileBox.SetText(w.dir.Path());
    StoreIniFile(w.s);
    // The count shows that the second failure is reported too, without fixing its wording.
    EXPECT_EQ(w.services.Dialogs().size(), 2u);
    EXPECT_FALSE(w.d.ReadPeakFile.visible);
}

TEST(Settings, ADirectoryThatMayNotBeWrittenKeepsTheOldSettingsWhole) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    SettingsWindow w;
    const std::string locked = w.dir.File("locked");
    // Has to be written before the directory loses its write permission below.
    w.dir.Write("locked/Orivane.ini", "old,  settings\r\n1,  2\r\n3,  4\r\n");
    // Read and search stay allowed, so the old file can still be found and read, but no entry can
    // be created or renamed in the directory. The file keeps its own permissions, so a write
    // straight into it would show up in the contents check.
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    w.d.IniFileBox.SetText(locked + "/Orivane.ini");
    w.d.InputDirBox.SetText("/new");
    StoreIniFile(w.s);
    // Given back before the checks, since without write permission the entries of the directory
    // could not be deleted afterwards.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(w.services.Dialogs().at(0).line,
              "MSGBOX title=Error number 70 opening file " + locked +
                  "/Orivane.ini | text=PERMISSION DENIED | buttons=OK -> OK "
                  "(unanswered)");
    EXPECT_EQ(Contents(locked + "/Orivane.ini"), "old,  settings\r\n1,  2\r\n3,  4\r\n");
    EXPECT_EQ(Listing(locked), std::vector<std::string>{"Orivane.ini"});
}

TEST(Settings, AReadOnlySettingsFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    SettingsWindow w;
    w.dir.Write("Orivane.ini", "kept,  as is\r\n1,  2\r\n3,  4\r\n");
    // The directory stays writable here, so the file system would let a new file be renamed over
    // this one. The refusal has to come from the permission of the file itself.
    std::filesystem::permissions(w.path, std::filesystem::perms::owner_read);
    w.d.InputDirBox.SetText("/new");
    w.d.ReadPeakFile.visible = false;
    StoreIniFile(w.s);
    EXPECT_EQ(w.services.Dialogs().at(0).line,
              "MSGBOX title=Error number 70 opening file " + w.path +
                  " | text=PERMISSION DENIED | buttons=OK -> OK (unanswered)");
    EXPECT_EQ(Contents(w.path), "kept,  as is\r\n1,  2\r\n3,  4\r\n");
    EXPECT_FALSE(w.d.ReadPeakFile.visible);
    EXPECT_EQ(Listing(w.dir.Path()), std::vector<std::string>{"Orivane.ini"});
}

TEST(Settings, ASettingsFileThatIsALinkStaysALink) {
    SettingsWindow w;
    const std::string target = w.dir.Write("kept/settings.ini", "x");
    // A file renamed onto w.path would replace the link and leave "x" in the target. The text has
    // to arrive in the target while the path remains a link.
    std::filesystem::create_symlink(target, w.path);
    w.d.InputDirBox.SetText("/in");
    StoreIniFile(w.s);
    EXPECT_TRUE(std::filesystem::is_symlink(w.path));
    EXPECT_EQ(Contents(target), "/in,  \r\n,  \r\n,  \r\n");
}

TEST(Settings, AStartWithSettingsSetsUpTheWindowFromThem) {
    ScratchHome home;
    // Must be in place before Startup runs, because a settings file that is found there is what
    // keeps first use from running.
    home.Dir().Write("config/orivane/Orivane.ini",
                     home.Dir().Path() + "/in,  " + home.Dir().Path() +
                         "/out\r\n185,  0.25\r\npeak12b.xyp,  scan7.oms\r\n");
    TestSession t;
    ASSERT_TRUE(RunEvent(t.s, [&] { Startup(t.s); }));
    const auto& d = t.s.DataFace();
    EXPECT_TRUE(t.services.Dialogs().empty());
    EXPECT_EQ(t.s.windows.Output.Text.Text(), "");
    EXPECT_EQ(d.DiffRadBox.Text(), "185");
    EXPECT_EQ(d.DivergenceLengthBox.Text(), "0.25");
    EXPECT_EQ(d.PeakNameBox.Text(), "peak12b.xyp");
    EXPECT_EQ(d.RockNameBox.Text(), "scan7.oms");
    // The number inside each name sets its scroll bar: 12 out of "peak12b.xyp" and 7 out of
    // "scan7.oms".
    EXPECT_EQ(t.s.state.PeakFileNumber, 12);
    EXPECT_EQ(d.PeakArrows.Value(), 12);
    EXPECT_EQ(d.RockArrows.Value(), 7);
    EXPECT_EQ(d.CommonDialog1.initDir, home.Dir().Path() + "/in");
    EXPECT_EQ(d.CommonDialog2.initDir, home.Dir().Path() + "/out");
    EXPECT_EQ(d.PeakInputDir, home.Dir().Path() + "/in");
    // The result names come from the omega scan and not from the peak: "scan7" with .crc, .ovl and
    // .inf in place of .oms.
    EXPECT_EQ(d.CorrFileBox.Text() + " " + d.OvlFileBox.Text() + " " + d.InfoFileBox.Text(),
              "scan7.crc scan7.ovl scan7.inf");
    EXPECT_TRUE(d.ReadPeakFile.visible);
    EXPECT_TRUE(d.ReadRockFile.visible);
}

}  // namespace
}  // namespace orivane

namespace orivane {
namespace {

// A radius or divergence that no analysis can use is reported when the file is read and only it
// is replaced by its default: the folders and names read with it stand, and first use does not
// run.
TEST(Settings, AValueTheEntriesRefuseIsReportedAndOnlyItIsDefaulted) {
    struct Case {
        const char* instrument;  // the file's second line
        const char* radius;
        const char* divergence;
        const char* named;  // what the one report names, empty for none
    };
    // 185 and 0.25 differ from the defaults 200 and 0.68, so each row shows which of the two
    // values was replaced. In "185,  0,5" the split at the first comma leaves "0,5" as the
    // divergence, which is refused for its decimal comma.
    const Case cases[] = {
        {"185,  0.25", "185", "0.25", ""},
        {"-200,  0.25", "200", "0.25", "holds \"-200\""},
        {"abc,  0.25", "200", "0.25", "holds \"abc\""},
        {"185,  95", "185", "0.68", "The divergence must lie between 0\u00b0 and 90\u00b0"},
        {"185,  0,5", "185", "0.68", "use a decimal point"},
        {"0,  0.25", "200", "0.25", "The radius must be greater than 0 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        ScratchHome home;
        const std::string in = home.Dir().Path() + "/in";
        home.Dir().Write("config/orivane/Orivane.ini", in + ",  " + home.Dir().Path() + "/out\r\n" +
                                                           c.instrument +
                                                           "\r\npeak12b.xyp,  scan7.oms\r\n");
        TestSession t;
        ASSERT_TRUE(RunEvent(t.s, [&] { Startup(t.s); }));
        const auto& d = t.s.DataFace();
        EXPECT_EQ(d.DiffRadBox.Text(), c.radius);
        EXPECT_EQ(d.DivergenceLengthBox.Text(), c.divergence);
        EXPECT_EQ(d.InputDirBox.Text(), in);
        EXPECT_EQ(d.PeakNameBox.Text(), "peak12b.xyp");
        EXPECT_EQ(d.RockNameBox.Text(), "scan7.oms");
        const auto& shown = t.services.Dialogs();
        // The first row is the control: values that can be used must start without a report.
        if (*c.named == '\0') {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].line.find(c.named), std::string::npos) << shown[0].line;
            EXPECT_NE(shown[0].line.find("the folders and file names are kept"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace orivane
