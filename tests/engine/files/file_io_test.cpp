/*
 * Checks whole-file reading, the removal of leftover temporaries and the folder lock against a
 * real file system. Each test works in a TempFolder of its own, so the files it makes are its only
 * input. The refusal test runs one loop over the shared table of odd files, which supplies both
 * the maker and the words the error must contain.
 */
#include "engine/files/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/folder_lock.h"
#include "engine/files/regular_file.h"
#include "tests/engine/files/odd_files.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using test::TempFolder;

constexpr std::uintmax_t kLimit = 1 << 20;

TEST(ReadWholeFile, RefusesEveryOddFileAtOnceWithItsReason) {
    for (const test::OddFile& odd : test::OddFiles()) {
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        const auto path = folder.Path() / "file";
        // For the sparse file, kLimit + 1 is 1048577 bytes, the smallest size that must be refused
        // as too large. A maker that returns false skips its case without failing the test.
        if (!odd.make(path, kLimit + 1)) continue;  // root reads even an unreadable file
        // Starts filled, so the emptiness check below proves that a refused read clears what the
        // caller had.
        std::string bytes = "left over";
        const std::error_code error = ReadWholeFile(path, bytes, kLimit);
        EXPECT_NE(error.message().find(odd.reason), std::string::npos) << error.message();
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(ReadWholeFile, ReadsARegularFileUpToTheLimitAndThroughALink) {
    TempFolder folder;
    const auto path = folder.Path() / "file";
    // The limit is inclusive: exactly 1048576 bytes must still be read in full.
    test::WriteBytes(path, std::string(kLimit, 'x'));
    std::filesystem::create_symlink(path, folder.Path() / "link");
    std::string bytes;
    // An error_code is false when there is no error, so EXPECT_FALSE here means the read
    // succeeded.
    EXPECT_FALSE(ReadWholeFile(folder.Path() / "link", bytes, kLimit));
    EXPECT_EQ(bytes.size(), kLimit);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "missing", bytes, kLimit), std::errc::no_such_file_or_directory);
}

TEST(RemoveLeftoverTemporaries, RemovesOnlyTheTemporariesOfThatFile) {
    TempFolder folder;
    const auto file = folder.Path() / "preferences.json";
    for (const char* name : {"preferences.json", "preferences.json.tmp-a1B2c3", "preferences.json.tmp-ZZZZZZ",
                             "preferences.json.tmp-short", "preferences.json.bad", "other.json.tmp-a1B2c3"}) {
        test::WriteBytes(folder.Path() / name, "x");
    }
    // Both removed names have six characters after ".tmp-". "short" has five, and the other.json
    // temporary fits the pattern but belongs to another file, so both stay.
    EXPECT_EQ(RemoveLeftoverTemporaries(file), 2);
    for (const char* kept : {"preferences.json", "preferences.json.tmp-short", "preferences.json.bad",
                             "other.json.tmp-a1B2c3"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / kept)) << kept;
    }
    EXPECT_EQ(RemoveLeftoverTemporaries(folder.Path() / "absent" / "file"), 0);
}

TEST(FolderLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
    TempFolder folder;
    const auto data = folder.Path() / "made" / "on demand";
    {
        // Neither "made" nor "on demand" exists yet, so taking the lock has to create the whole
        // path.
        const FolderLock first(data);
        EXPECT_EQ(first.Result(), FolderLock::Outcome::Locked);
        const FolderLock second(data);  // another open file description, as another process has
        EXPECT_EQ(second.Result(), FolderLock::Outcome::HeldElsewhere);
    }
    // Leaving the block destroyed both locks, so a fresh one must succeed.
    EXPECT_EQ(FolderLock(data).Result(), FolderLock::Outcome::Locked);

    // A plain file stands where the folder should be. That must be told apart from a lock held by
    // someone else, and must come with a text saying what went wrong.
    test::WriteBytes(folder.Path() / "plain", "x");
    const FolderLock impossible(folder.Path() / "plain");
    EXPECT_EQ(impossible.Result(), FolderLock::Outcome::Unavailable);
    EXPECT_FALSE(impossible.Problem().empty());
}

}  // namespace
}  // namespace engine
