/*
 * Checks how data files are opened, looked for and named, from the wording of file errors to
 * wildcard searches and path trimming. The fixture tests work on real files below Dir() and read
 * the message boxes from Dialogs() or NewDialogs(), so a failure is judged by its return value and
 * by what the user is told. Channels are numbered slots in s.files, and OpenFileWithCheck decides
 * what a channel holds afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session/FileAccess.h"
#include "support/DataFileFixture.h"
#include "text/PathText.h"

namespace orivane {
namespace {

using testing::DataFileTest;
using FileAccessTest = DataFileTest;

// Binary mode keeps each \r\n as it stands on disk. A file that cannot be opened also gives an
// empty string, so an empty result alone does not prove that the file exists.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileErrorProtocol, MessagesAndTitles) {
    const std::pair<int, std::string> cases[] = {
        {52, "BAD FILE NAME OR NUMBER"},
        {53, "FILE NOT FOUND"},
        {54, "BAD FILE MODE"},
        {55, "FILE ALREADY OPEN"},
        {61, "DISK FULL\r\nINSERT FORMATTED DISK AND PRESS ANY KEY"},
        {62, "INPUT BEYOND END OF FILE\r\nPROGRAM CONTINUES WITH UNDEFINED VARIABLES"},
        {64, "BAD FILE NAME"},
        {70, "PERMISSION DENIED"},
        {71, "DISK NOT READY\r\nREMEDY THE SITUATION!!"},
        {76, "PATH NOT FOUND"},
        {75, "ERROR NUMBER  75 HAS BEEN DETECTED\r\nPROCEED WITH CAUTION OR QUIT WITH CtrL - C"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(FileErrorText(number), text) << number;
    // Without a third argument the title says "opening"; FileOperation::Writing changes that word
    // to "writing".
    EXPECT_EQ(FileErrorTitle(53, "/d/x.xyp"), "Error number 53 opening file /d/x.xyp");
    EXPECT_EQ(FileErrorTitle(61, "/d/x.crc", FileOperation::Writing),
              "Error number 61 writing file /d/x.crc");
}

TEST_F(FileAccessTest, FailuresAreReportedOnlyWhenAsked) {
    const std::string missing = PathOf("missing.xyp");
    EXPECT_FALSE(OpenFileWithCheck(s, "", missing, 1, OpenMode::Read, false));
    EXPECT_TRUE(Dialogs().empty());

    // Directory and name are joined with one separator, with or without a trailing one.
    EXPECT_FALSE(OpenFileWithCheck(s, Dir() + "/", "missing.xyp", 1, OpenMode::Read, true));
    // Dialogs() keeps the boxes of both reporting calls, so two equal entries show that "dir/" and
    // "dir" lead to the same path. The silent call before them has added none.
    EXPECT_FALSE(OpenFileWithCheck(s, Dir(), "missing.xyp", 1, OpenMode::Read, true));
    const std::string notFound = Box("Error number 53 opening file " + missing, "FILE NOT FOUND");
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{notFound, notFound}));
    EXPECT_FALSE(s.files.IsOpen(1));
}

TEST_F(FileAccessTest, EachCauseHasItsErrorNumber) {
    const std::string dataFile = Write("a.xyp", "1 2\r\n");
    struct Case {
        std::string path;
        int channel;
        OpenMode mode;
        std::string text;
    };
    // The cause depends on which part of the path fails: a missing folder, or a file used as a
    // folder, gives PATH NOT FOUND, while reading a folder itself gives FILE NOT FOUND. The name
    // with a NUL needs its explicit length of 3, or the string would end after "a".
    const Case cases[] = {
        {PathOf("no/such/dir/out.crc"), 5, OpenMode::Write, "PATH NOT FOUND"},
        {PathOf("no/such/dir/in.xyp"), 1, OpenMode::Read, "PATH NOT FOUND"},
        {dataFile + "/x", 1, OpenMode::Read, "PATH NOT FOUND"},
        {Dir(), 1, OpenMode::Read, "FILE NOT FOUND"},
        {dataFile, 0, OpenMode::Read, "BAD FILE NAME OR NUMBER"},
        {dataFile, 1, static_cast<OpenMode>(3), "BAD FILE MODE"},
        {std::string("a\0b", 3), 1, OpenMode::Read, "BAD FILE NAME"},
        {PathOf(std::string(300, 'n')), 1, OpenMode::Write, "BAD FILE NAME"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(OpenFileWithCheck(s, "", c.path, c.channel, c.mode, true));
        // NewDialogs() must hold just this case's box; the separators around the text searched for
        // below make it match the whole message, not a part of it.
        const auto shown = NewDialogs();
        ASSERT_EQ(shown.size(), 1U) << c.path;
        EXPECT_NE(shown[0].find(" | text=" + c.text + " | "), std::string::npos) << shown[0];
    }
}

TEST_F(FileAccessTest, EmptyNameGivesFalseWithoutMessage) {
    EXPECT_FALSE(OpenFileWithCheck(s, Dir(), "", 1, OpenMode::Write, true));
    // Three blanks trim to an empty name, which gives no box even though reporting is asked for.
    EXPECT_FALSE(OpenFileWithCheck(s, Dir(), "   ", 1, OpenMode::Write, true));
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FileAccessTest, ModesAndChannels) {
    // Blanks around the name are removed; writing replaces, appending adds.
    ASSERT_TRUE(OpenFileWithCheck(s, Dir(), "  out.inf  ", 10, OpenMode::Write, true));
    s.files.Write(10, "first\r\n");
    // Channel 10 is still open for writing here. The append has to close it first, so that "first"
    // is in the file before "second" is added.
    ASSERT_TRUE(OpenFileWithCheck(s, Dir() + "/", "out.inf", 10, OpenMode::Append, true));
    s.files.Write(10, "second\r\n");
    s.files.Close(10);
    EXPECT_EQ(ReadAll(PathOf("out.inf")), "first\r\nsecond\r\n");
    // Opening for writing and closing at once leaves the file with no bytes, which shows that the
    // old content goes at the open and not at the first write.
    ASSERT_TRUE(OpenFileWithCheck(s, "", PathOf("out.inf"), 10, OpenMode::Write, true));
    s.files.Close(10);
    EXPECT_EQ(ReadAll(PathOf("out.inf")), "");

    // An open closes what the channel held, even when it fails.
    const std::string a = Write("a.txt", "from a\r\n");
    ASSERT_TRUE(OpenFileWithCheck(s, "", a, 1, OpenMode::Read, false));
    ASSERT_TRUE(OpenFileWithCheck(s, "", Write("b.txt", "from b\r\n"), 1, OpenMode::Read, false));
    std::string line;
    ASSERT_TRUE(s.files.ReadLine(1, line));
    EXPECT_EQ(line, "from b");
    EXPECT_FALSE(OpenFileWithCheck(s, "", PathOf("none"), 1, OpenMode::Read, false));
    // The channel must not fall back to b.txt, or later reads would quietly take their data from
    // the earlier file.
    EXPECT_FALSE(s.files.IsOpen(1));
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FileAccessTest, UnreadableFileIsPermissionDenied) {
    const std::string path = Write("locked.xyp", "1 2\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Some users, such as root, can read a file whatever its permission bits say. The open would
    // then succeed, so the test is skipped.
    if (std::ifstream(path).is_open()) GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(OpenFileWithCheck(s, "", path, 1, OpenMode::Read, true));
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{
                             Box("Error number 70 opening file " + path, "PERMISSION DENIED")}));
}

TEST_F(FileAccessTest, ErrorFiveEndsTheProgramWithoutMessage) {
    // The last argument decides: with false the error is passed over and RunEvent returns true,
    // with true the program ends and RunEvent returns false. Ended() is read between the two calls
    // to tell them apart.
    EXPECT_TRUE(RunEvent(s, [&] { ReportFileError(s, InvalidCall, "x", false); }));
    EXPECT_FALSE(services.Ended());
    EXPECT_FALSE(RunEvent(s, [&] { ReportFileError(s, InvalidCall, "x", true); }));
    EXPECT_TRUE(services.Ended());
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FileAccessTest, FileExistFindsNormalFilesOnly) {
    Write("a.xyp", "x");
    Write("b12.tts", "x");
    Write(".hidden", "x");
    Write("onlyhidden/.h", "x");
    Write("sub/s1.oms", "x");
    std::filesystem::create_symlink(PathOf("a.xyp"), PathOf("link.xyp"));
    const std::pair<std::string, bool> cases[] = {
        {"a.xyp", true},
        {"A.XYP", false},
        {"link.xyp", true},
        {"*.xyp", true},
        {"?.xyp", true},
        {"??.xyp", false},
        {"b*.tts", true},
        {"b?2.tts", true},
        {"*.raw", false},
        {"*", true},
        {".hidden", false},
        {".h*", false},
        {"sub", false},
        {"sub/", true},
        {"sub/*.oms", true},
        {"onlyhidden/", false},
        {"onlyhidden/*", false},
        {"nothere.xyp", false},
        {"", true},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(FileExist(s, PathOf(name), false), expected) << name;
    }
    EXPECT_FALSE(FileExist(s, "", false));
    EXPECT_TRUE(Dialogs().empty());

    EXPECT_FALSE(FileExist(s, PathOf("nothere.xyp"), true));
    EXPECT_EQ(Dialogs(),
              (std::vector<std::string>{
                  Box("Invalid file name", "File " + PathOf("nothere.xyp") + " not found")}));
}

TEST_F(FileAccessTest, CheckDirectoryTrimsAndDropsOneTrailingSeparator) {
    Write("f.xyp", "x");
    // A successful check drops one separator, so "//" keeps its first, and the root "/" stays
    // whole. A failed check still trims the blanks but leaves the separator. A plain file passes
    // without a trailing separator and fails with one.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"  " + Dir() + "/  ", true, Dir()},
        {Dir(), true, Dir()},
        {Dir() + "//", true, Dir() + "/"},
        {PathOf("f.xyp"), true, PathOf("f.xyp")},
        {PathOf("f.xyp") + "/", false, PathOf("f.xyp") + "/"},
        {" " + PathOf("none") + "/", false, PathOf("none") + "/"},
        {"/", true, "/"},
        {"   ", false, ""},
    };
    for (const auto& [input, expected, after] : cases) {
        // CheckDirectory changes its argument in place, so it gets a copy and the input stays as
        // it was for the failure message.
        std::string text = input;
        EXPECT_EQ(CheckDirectory(text), expected) << input;
        EXPECT_EQ(text, after) << input;
    }
}

TEST(StripExtension, KeepsTheTextBeforeTheNamesFirstPoint) {
    // The search for the point starts after the last separator: "/data/run.2/s12.dat" loses just
    // ".dat", and "/data.d/s12" stays whole. Within the name the first point counts, so
    // "peak.1.xyp" gives "peak" and ".xyp" gives nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"s12.dat", "s12"},
        {"peak.1.xyp", "peak"},
        {"noext", "noext"},
        {".xyp", ""},
        {"s12.", "s12"},
        {"/data/run.2/s12.dat", "/data/run.2/s12"},
        {"/data.d/s12", "/data.d/s12"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StripExtension(text), expected) << text;
}

}  // namespace
}  // namespace orivane
