#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/FileAccess.h"
#include "session/SafeFile.h"
#include "support/DataFileFixture.h"
#include "support/FileSizeLimit.h"
#include "text/NewLine.h"

namespace orivane {
namespace {

namespace fs = std::filesystem;
using SafeFileTest = testing::DataFileTest;
using testing::FileSizeLimit;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is read in no set order; sorting lets the tests compare with a fixed list in
    // byte order.
    std::sort(names.begin(), names.end());
    return names;
}

// A store killed part-way leaves its temporary; the next write into the folder removes it, but
// never a temporary of a writer that still runs, nor a file that only looks alike.
TEST_F(SafeFileTest, StaleTemporariesOfEndedWritersAreRemoved) {
    // A temporary is named by a dot, the target's name, the writer's process id, a dash, a number
    // and ".tmp". This one carries the test's own id, so its writer counts as running.
    const std::string own = "." + std::string("scan.ovl.") + std::to_string(::getpid()) + "-0.tmp";
    // After the two with running writers (process 1 is there as long as the system is) come the
    // lookalikes: one without an id, one without the leading dot and one whose id, 12x, is no
    // number.
    const std::vector<std::string> kept = {own, ".scan.ovl.1-0.tmp", ".notes.tmp",
                                           "scan.2147483647-0.tmp", ".scan.crc.12x-0.tmp"};
    for (const std::string& name : kept) Write(name, "x");
    // Linux gives out no process ids as high as these two, so their writers count as ended. The
    // second belongs to another target: the clean-up covers the folder, not just the file being
    // written.
    Write(".scan.crc.2147483647-0.tmp", "half a result");
    Write(".other name.inf.2147483646-3.tmp", "half a result");
    ASSERT_EQ(ReplaceFileContents(PathOf("scan.crc"), "whole\r\n"), 0);
    std::vector<std::string> expected = kept;
    expected.push_back("scan.crc");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(Dir()), expected);
}

TEST_F(SafeFileTest, TheTargetChangesOnlyAtCommitAndHoldsTheLinesAsWritten) {
    const std::string path = Write("scan.crc", "old\r\n");
    SafeFile file;
    ASSERT_EQ(file.Open(path), 0);
    EXPECT_TRUE(file.Write(std::string(" Theta   Omega") + NewLine));
    EXPECT_TRUE(file.Write(std::string("   0.5") + NewLine));
    // While the new content is written the old file is whole under its name.
    EXPECT_EQ(ReadAll(path), "old\r\n");
    // 14 characters and a two-byte line end make 16, 6 and a line end make 8: 24 bytes in all.
    EXPECT_EQ(file.Size(), 24);
    EXPECT_EQ(file.Commit(), 0);
    EXPECT_EQ(ReadAll(path), " Theta   Omega\r\n   0.5\r\n");
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"scan.crc"});

    // A new file, and one whose name is near the longest allowed.
    const std::string longName = std::string(250, 'n') + ".ovl";
    EXPECT_EQ(ReplaceFileContents(PathOf("new.inf"), "a\r\n"), 0);
    // The name has 254 bytes, one short of the usual limit of 255, so a temporary that added its
    // id and ending to the full name could not be created.
    EXPECT_EQ(ReplaceFileContents(PathOf(longName), "b\r\n"), 0);
    EXPECT_EQ(ReadAll(PathOf("new.inf")), "a\r\n");
    EXPECT_EQ(ReadAll(PathOf(longName)), "b\r\n");
    EXPECT_EQ(Listing(Dir()), (std::vector<std::string>{"new.inf", longName, "scan.crc"}));
}

TEST_F(SafeFileTest, ADiscardedOrFailedFileLeavesTheTargetAndNoTemporary) {
    const std::string path = Write("scan.ovl", "earlier\r\n");
    {
        SafeFile file;
        ASSERT_EQ(file.Open(path), 0);
        file.Write("half");
        file.Discard();
    }
    {
        SafeFile file;
        ASSERT_EQ(file.Open(path), 0);
        file.Write("half");  // dropped by the destructor
    }
    EXPECT_EQ(ReadAll(path), "earlier\r\n");
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"scan.ovl"});

    // A full disk during the write.
    {
        SafeFile file;
        ASSERT_EQ(file.Open(path), 0);
        FileSizeLimit limit(8);
        EXPECT_FALSE(file.Write(std::string(100, 'x')));
        // A failed write sticks: later ones are refused too, and Commit returns the error instead
        // of renaming a partial file.
        EXPECT_FALSE(file.Write("more"));
        EXPECT_EQ(file.Commit(), 61);
    }
    EXPECT_EQ(ReadAll(path), "earlier\r\n");
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"scan.ovl"});

    // The rename refused: a directory took the name while the file was written.
    {
        SafeFile file;
        ASSERT_EQ(file.Open(PathOf("taken")), 0);
        file.Write("x");
        // This has to come after Open, which refuses a target that is already a directory.
        fs::create_directories(PathOf("taken/inside"));
        EXPECT_NE(file.Commit(), 0);
    }
    EXPECT_EQ(Listing(Dir()), (std::vector<std::string>{"scan.ovl", "taken"}));
}

TEST_F(SafeFileTest, TargetsThatCannotBeReplacedAreRefusedAtOpen) {
    struct Case {
        std::string path;
        int error;
    };
    // In order: a folder that does not exist, a target that is itself a directory, a name over the
    // 255-byte limit, and no name at all.
    const Case cases[] = {
        {PathOf("missing/dir/x.crc"), 76},
        {Dir(), 75},
        {PathOf(std::string(300, 'n')), 64},
        {"", 64},
    };
    for (const Case& c : cases) {
        SafeFile file;
        EXPECT_EQ(file.Open(c.path), c.error) << c.path;
        EXPECT_FALSE(file.IsOpen());
    }
    // A refused Open leaves nothing behind, not even the missing folders of the first path.
    EXPECT_TRUE(Listing(Dir()).empty());
}

TEST_F(SafeFileTest, AReadOnlyDirectoryOrFileKeepsWhatItHolds) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const std::string locked = PathOf("locked");
    const std::string inLocked = Write("locked/scan.inf", "kept\r\n");
    // Without write permission the folder can still be listed and entered, but no temporary can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFileContents(inLocked, "new\r\n"), 70);
    // The scratch directory's destructor makes only its top folder writable again, so without this
    // line the file in here could not be removed at the end.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(inLocked), "kept\r\n");
    EXPECT_EQ(Listing(locked), std::vector<std::string>{"scan.inf"});

    const std::string readOnly = Write("readonly.crc", "kept\r\n");
    // A rename needs write permission on the folder, not on the file it replaces, so it would
    // succeed here. The 70 therefore depends on the target's own permission being respected.
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_EQ(ReplaceFileContents(readOnly, "new\r\n"), 70);
    EXPECT_EQ(ReadAll(readOnly), "kept\r\n");
}

TEST_F(SafeFileTest, OutputChannelsReplaceOnCloseAndDiscardOnError) {
    const std::string path = Write("scan.inf", "earlier\r\n");
    // Open, write lines, close: the file is replaced.
    ASSERT_TRUE(OpenFileWithCheck(s, Dir(), "scan.inf", 10, OpenMode::Write, true));
    s.files.Write(10, std::string("line 1") + NewLine);
    EXPECT_EQ(ReadAll(path), "earlier\r\n");
    EXPECT_TRUE(CloseFileWithCheck(s, 10, true));
    EXPECT_EQ(ReadAll(path), "line 1\r\n");
    EXPECT_FALSE(s.files.IsOpen(10));

    // A write that fails: the close reports it with the error protocol and keeps the old file.
    ASSERT_TRUE(OpenFileWithCheck(s, Dir(), "scan.inf", 10, OpenMode::Write, true));
    {
        FileSizeLimit limit(4);
        EXPECT_FALSE(s.files.Write(10, "too long for the disk\r\n"));
    }
    // The size limit is already lifted here, so the close reports the error kept from the failed
    // write, not a new one.
    EXPECT_FALSE(CloseFileWithCheck(s, 10, true));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{Box("Error number 61 writing file " + path,
                                                      "DISK FULL\\nINSERT FORMATTED DISK AND "
                                                      "PRESS ANY KEY")});
    EXPECT_EQ(ReadAll(path), "line 1\r\n");

    // Ending the session with a file still open drops it; the log-style append is unaffected.
    ASSERT_TRUE(OpenFileWithCheck(s, Dir(), "scan.inf", 10, OpenMode::Write, true));
    s.files.Write(10, "unfinished");
    ASSERT_TRUE(OpenFileWithCheck(s, Dir(), "log", 1, OpenMode::Append, true));
    s.files.Write(1, "appended\r\n");
    s.files.CloseAll();
    EXPECT_EQ(ReadAll(path), "line 1\r\n");
    EXPECT_EQ(ReadAll(PathOf("log")), "appended\r\n");
    EXPECT_EQ(Listing(Dir()), (std::vector<std::string>{"log", "scan.inf"}));
    // Still the one dialog from the failed write: dropping the unfinished file is silent.
    EXPECT_EQ(Dialogs().size(), 1U);
}

// A held file is complete under its temporary name; its target changes only when the host
// commits it, and a file never taken is dropped with the channels.
TEST_F(SafeFileTest, HeldFilesWaitForTheirHost) {
    const std::string crc = Write("scan.crc", "earlier\r\n");
    {
        FileChannels files;
        files.HoldReplacements(true);
        int error = 0;
        ASSERT_TRUE(files.Open(5, crc, OpenMode::Write, error));
        ASSERT_TRUE(files.Open(8, PathOf("scan.ovl"), OpenMode::Write, error));
        files.Write(5, "new crc\r\n");
        files.Write(8, "new ovl\r\n");
        // Closing a held file succeeds without touching the target; the new content waits under
        // the temporary name.
        EXPECT_EQ(files.Close(5), 0);
        EXPECT_EQ(files.Close(8), 0);
        EXPECT_EQ(ReadAll(crc), "earlier\r\n");
        EXPECT_FALSE(fs::exists(PathOf("scan.ovl")));

        // From here the caller answers for both files and has to commit or discard each. They come
        // in the order they were closed, channel 5 first.
        const std::vector<HeldFile> held = files.TakeHeldFiles();
        ASSERT_EQ(held.size(), 2U);
        EXPECT_EQ(held[0].target, crc);
        EXPECT_EQ(ReadAll(held[0].temporary), "new crc\r\n");
        EXPECT_EQ(CommitHeld(held[0]), 0);
        DiscardHeld(held[1]);
        EXPECT_EQ(ReadAll(crc), "new crc\r\n");
        EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"scan.crc"});

        ASSERT_TRUE(files.Open(10, PathOf("scan.inf"), OpenMode::Write, error));
        files.Write(10, "never taken\r\n");
        EXPECT_EQ(files.Close(10), 0);
        // The two are scan.crc and the temporary of scan.inf, which goes when the channels are
        // destroyed at the end of this block.
        EXPECT_EQ(Listing(Dir()).size(), 2U);
    }
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"scan.crc"});
}

// A held file closed by its commit or discarding closes nothing when it is committed or discarded
// again: its old descriptor number may be another file's by then.
TEST_F(SafeFileTest, AHeldFileClosedOnceClosesNothingMore) {
    for (const bool commitFirst : {false, true}) {
        SCOPED_TRACE(commitFirst);
        SafeFile file;
        HeldFile held;
        ASSERT_EQ(file.Open(PathOf("scan.crc")), 0);
        file.Write("new\r\n");
        ASSERT_EQ(file.FinishUnsynced(held), 0);
        const int number = held.fd;
        ASSERT_GE(number, 0);
        if (commitFirst)
            EXPECT_EQ(CommitHeld(held), 0);
        else
            DiscardHeld(held);
        // Another file takes the number the held file had.
        const int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::dup2(other, number), number);
        if (other != number) (void)::close(other);
        DiscardHeld(held);
        EXPECT_NE(::fcntl(number, F_GETFD), -1) << "the other file's descriptor was closed";
        (void)::close(number);
        EXPECT_EQ(fs::exists(PathOf("scan.crc")), commitFirst);
    }
}

}  // namespace
}  // namespace orivane
