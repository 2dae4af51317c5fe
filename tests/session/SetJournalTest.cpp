#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "session/SafeFile.h"
#include "session/SetJournal.h"
#include "support/ScratchDir.h"

namespace orivane {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Contents(const ScratchDir& dir, const std::vector<std::string>& names) {
    std::vector<std::string> bytes;
    for (const std::string& name : names) bytes.push_back(ReadAll(dir.File(name)));
    return bytes;
}

// The set's files complete under their temporary names, each holding `bytes`.
std::vector<HeldFile> HoldSet(const ScratchDir& dir, const std::vector<std::string>& names,
                              const std::string& bytes) {
    std::vector<HeldFile> set;
    for (const std::string& name : names) {
        SafeFile file;
        HeldFile held;
        EXPECT_EQ(file.Open(dir.File(name)), 0);
        file.Write(bytes);
        EXPECT_EQ(file.FinishUnsynced(held), 0);
        set.push_back(held);
    }
    return set;
}

const std::vector<std::string> kSet = {"scan.crc", "scan.ovl", "scan.inf", "plots/scan.png"};

void PutOld(const ScratchDir& dir) {
    for (const std::string& name : kSet) dir.Write(name, "old");
}

// A process that dies in the middle of a group's commit: it writes the journal, makes the first
// `renames` renames and ends, as a kill would end it. With `kept`, the folders keep their journals
// across groups, and one group was committed through them before.
void DieDuringCommit(const ScratchDir& dir, std::size_t renames, bool kept = false) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<JournalKeeping> keeping;
        if (kept) keeping.emplace();
        if (kept && CommitHeldSet(HoldSet(dir, {"before.crc", "plots/before.png"}, "b")) != 0)
            ::_exit(1);
        const std::vector<HeldFile> set = HoldSet(dir, kSet, "new");
        SetJournal journal;
        if (journal.Write(set) != 0) ::_exit(1);
        for (std::size_t i = 0; i < renames; ++i)
            (void)::rename(set[i].temporary.c_str(), set[i].target.c_str());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

// Wherever a kill falls between the renames of a set, the next write into any folder of the set
// completes it, and leaves neither the journal nor a temporary, whether the folders kept their
// journals across groups or not.
TEST(SetJournalTest, ASetCutByAKillIsCompletedByTheNextWriteIntoItsFolder) {
    for (std::size_t renames = 0; renames <= kSet.size(); ++renames) {
        for (const auto& [folder, kept] : {std::pair{"", false}, std::pair{"plots", false},
                                           std::pair{"", true}, std::pair{"plots", true}}) {
            SCOPED_TRACE(std::to_string(renames) + " renames done, next write into '" + folder +
                         "'" + (kept ? ", journals kept" : ""));
            ScratchDir dir("orivane-journal");
            PutOld(dir);
            DieDuringCommit(dir, renames, kept);
            const std::vector<std::string> between = Contents(dir, kSet);
            if (renames > 0 && renames < kSet.size()) {
                EXPECT_NE(std::count(between.begin(), between.end(), "new"), 0);
                EXPECT_NE(std::count(between.begin(), between.end(), "old"), 0);
            }
            const std::string next = (fs::path(dir.File(folder)) / "other.xyp").string();
            ASSERT_EQ(ReplaceFileContents(next, "other"), 0);
            EXPECT_EQ(Contents(dir, kSet), std::vector<std::string>(kSet.size(), "new"));
            for (const std::string& sub : {dir.Path(), dir.File("plots")}) {
                for (const std::string& name : Listing(sub)) EXPECT_NE(name[0], '.') << name;
            }
        }
    }
}

// A journal cut short while it was written (no rename had begun) is dropped with the temporaries:
// the set stays old.
TEST(SetJournalTest, AJournalCutShortLeavesTheSetOld) {
    ScratchDir dir("orivane-journal");
    PutOld(dir);
    DieDuringCommit(dir, 0);
    for (const std::string& sub : {dir.Path(), dir.File("plots")}) {
        for (const std::string& name : Listing(sub)) {
            if (!name.ends_with(".journal")) continue;
            const std::string path = (fs::path(sub) / name).string();
            const std::string bytes = ReadAll(path);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, 30);
        }
    }
    ASSERT_EQ(ReplaceFileContents(dir.File("other.xyp"), "other"), 0);
    ASSERT_EQ(ReplaceFileContents(dir.File("plots/other.png"), "other"), 0);
    EXPECT_EQ(Contents(dir, kSet), std::vector<std::string>(kSet.size(), "old"));
    EXPECT_EQ(Listing(dir.File("plots")), (std::vector<std::string>{"other.png", "scan.png"}));
}

// A group whose second set can no longer be stored (a directory now stands where one of its
// files goes) keeps that whole set old and stores the sets before and after it; nothing of the
// commit is left beside them.
TEST(SetJournalTest, AGroupThatFailsPartWayKeepsTheFailedSetWholeAndOld) {
    ScratchDir dir("orivane-group");
    const std::vector<std::vector<std::string>> names = {
        {"a.crc", "a.ovl", "a.inf"}, {"b.crc", "b.ovl", "b.inf"}, {"c.crc", "c.ovl", "c.inf"}};
    std::vector<std::vector<HeldFile>> sets;
    for (const auto& set : names) {
        for (const std::string& name : set) dir.Write(name, "old");
        sets.push_back(HoldSet(dir, set, "new"));
    }
    fs::remove(dir.File("b.inf"));
    fs::create_directory(dir.File("b.inf"));

    const std::vector<SetCommit> commits = CommitHeldGroup(sets);
    ASSERT_EQ(commits.size(), 3U);
    EXPECT_EQ(commits[0].error, 0);
    EXPECT_EQ(commits[1].error, 75);
    EXPECT_EQ(commits[1].target, dir.File("b.inf"));
    EXPECT_EQ(commits[2].error, 0);
    EXPECT_EQ(Contents(dir, names[0]), std::vector<std::string>(3, "new"));
    EXPECT_EQ(Contents(dir, {"b.crc", "b.ovl"}), std::vector<std::string>(2, "old"));
    EXPECT_EQ(Contents(dir, names[2]), std::vector<std::string>(3, "new"));
    EXPECT_EQ(Listing(dir.Path()).size(), 9U);

    // A temporary gone before its group is committed fails its set the same way.
    std::vector<HeldFile> lost = HoldSet(dir, names[0], "newer");
    fs::remove(lost[1].temporary);
    EXPECT_EQ(CommitHeldGroup({lost}).front().error, 76);
    EXPECT_EQ(Contents(dir, names[0]), std::vector<std::string>(3, "new"));
    EXPECT_EQ(Listing(dir.Path()).size(), 9U);
}

}  // namespace
}  // namespace orivane
