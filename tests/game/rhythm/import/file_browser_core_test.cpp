/*
 * Checks the folder logic behind the file browser on a real folder tree, without any user
 * interface. The fixture fills a temporary folder with songs, near misses and special files, and
 * passes that folder to the browser as the home drive. Start, Open, Up and Refresh each change the
 * place or list it again, after which directories and files hold full paths and Label gives the
 * text to show. Listing errors are read from a captured log. The static helpers Drives and
 * IsWritable are tested on their own.
 */
#include "game/rhythm/import/file_browser_core.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;
using engine::test::TempFolder;
using engine::test::WriteBytes;
using Names = std::vector<std::string>;

// A listening socket's file at path; the socket itself is closed again, its file stays.
bool MakeSocketFile(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a small fixed array and must also hold the terminating zero, so a path that
    // fills it exactly is too long. The strcpy below relies on this check.
    if (path.string().size() >= sizeof(address.sun_path)) return false;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the file, and it is tried only if there is a descriptor.
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) ::close(fd);
    return made;
}

Names Labels(const FileBrowserCore& browser, const std::vector<std::string>& entries) {
    Names labels;
    for (const std::string& entry : entries) labels.push_back(browser.Label(entry));
    return labels;
}

class FileBrowserCoreTest : public ::testing::Test {
protected:
    // root is declared before browser and so is constructed first, which lets its path be used
    // here.
    FileBrowserCoreTest() : browser(FileBrowserCore::AudioExtensions(), FileBrowserCore::Drives(root.Path())) {
        for (const char* folder : {"songs", "Albums", "empty"}) fs::create_directory(root.Path() / folder);
        for (const char* file : {"b.mp3", "a.flac", "c.WAV", "d.Mp3", "notes.txt", "noext", "e.opus.bak", "f.opus",
                                 "g.ogg", "h.wav"}) {
            WriteBytes(root.Path() / "songs" / file, "x");
        }
        fs::create_directory(root.Path() / "songs" / "live");
        // Things named like songs that are no regular files, and hidden entries: none is listed.
        fs::create_directory(root.Path() / ".cache");
        fs::create_directory(root.Path() / "songs" / ".thumbnails");
        WriteBytes(root.Path() / "songs" / ".hidden.mp3", "x");
        // A named pipe with a song's extension; mkfifo returns 0 on success.
        EXPECT_EQ(::mkfifo((root.Path() / "songs" / "pipe.mp3").c_str(), 0600), 0);
        // The link leads to a character device, so the kind is decided by the target of a link and
        // not by the link itself.
        fs::create_symlink("/dev/null", root.Path() / "songs" / "device.wav");
        EXPECT_TRUE(MakeSocketFile(root.Path() / "songs" / "socket.ogg"));
        // A link to a song is the song.
        fs::create_symlink(root.Path() / "songs" / "b.mp3", root.Path() / "songs" / "linked.mp3");
    }

    TempFolder root;
    FileBrowserCore browser;
};

TEST_F(FileBrowserCoreTest, ListsFoldersFirstThenFilesOfAnExactlyMatchingExtension) {
    // The trailing slash is given on purpose: currentDirectory must come back without it.
    browser.Start((root.Path() / "songs/").string());
    ASSERT_FALSE(browser.selectDrive());
    EXPECT_EQ(browser.currentDirectory(), (root.Path() / "songs").string());
    // .thumbnails is hidden, so live is the one folder left.
    EXPECT_EQ(Labels(browser, browser.directories()), Names{"live"});
    // ".Mp3" differs from ".mp3" and ".MP3" only in case, so it is not accepted; ".WAV" is listed as such.
    EXPECT_EQ(Labels(browser, browser.files()),
              (Names{"a.flac", "b.mp3", "c.WAV", "f.opus", "g.ogg", "h.wav", "linked.mp3"}));
    // The entries are full paths; only their labels are cut down to the name.
    EXPECT_EQ(browser.files().front(), (root.Path() / "songs" / "a.flac").string());
}

TEST_F(FileBrowserCoreTest, StartsOnTheDrivesWithoutARememberedFolder) {
    // Nothing remembered, a folder that does not exist, and a path that is a file: none of them
    // can be opened as a folder.
    for (const std::string& remembered : {std::string(), (root.Path() / "gone").string(),
                                          (root.Path() / "songs" / "b.mp3").string()}) {
        browser.Start(remembered);
        EXPECT_TRUE(browser.selectDrive()) << remembered;
        EXPECT_EQ(browser.directories(), (Names{"/", root.Path().string()})) << remembered;
        // A drive is shown with its whole path, whereas an entry inside a folder shows just its
        // name.
        EXPECT_EQ(Labels(browser, browser.directories()), (Names{"/", root.Path().string()}));
        EXPECT_TRUE(browser.files().empty());
    }
}

TEST_F(FileBrowserCoreTest, OpensEntriesAndGoesUpToTheDrives) {
    browser.Start("");
    browser.Open(browser.directories()[1]);  // the home drive
    EXPECT_EQ(Labels(browser, browser.directories()), (Names{"Albums", "empty", "songs"}));
    // Folders are sorted by name, so index 1 is "empty", a folder with nothing to list.
    browser.Open(browser.directories()[1]);
    EXPECT_TRUE(browser.directories().empty());
    EXPECT_TRUE(browser.files().empty());
    EXPECT_FALSE(browser.AtRoot());

    browser.Up();
    EXPECT_EQ(browser.currentDirectory(), root.Path().string());
    // Open takes a path as it is, even one that is not among the entries shown.
    browser.Open("/");
    EXPECT_TRUE(browser.AtRoot());
    EXPECT_FALSE(browser.selectDrive());
    // "/" has no parent folder, so going up from it leads to the list of drives.
    browser.Up();
    EXPECT_TRUE(browser.selectDrive());
    EXPECT_EQ(browser.directories().size(), 2u);
}

TEST_F(FileBrowserCoreTest, ListingErrorsAreWarnedAndKeepWhatWasListed) {
    // An entry whose kind cannot be told (a link to itself) is skipped; the rest is listed.
    fs::create_symlink(root.Path() / "songs" / "loop", root.Path() / "songs" / "loop");
    engine::ScopedLogCapture log;
    browser.Start((root.Path() / "songs").string());
    // The same seven files and one folder as without the loop, so one bad entry costs only itself.
    EXPECT_EQ(browser.files().size(), 7u);
    EXPECT_EQ(browser.directories().size(), 1u);
    EXPECT_TRUE(log->Contains("could not be listed fully", engine::LogLevel::Warning));

    // The folder shown disappears: listing it again warns and shows nothing.
    log->Clear();
    // The browser still has the removed folder as its current one, so Refresh has to cope with a
    // path that is gone.
    fs::remove_all(root.Path() / "songs");
    browser.Refresh();
    EXPECT_TRUE(browser.directories().empty());
    EXPECT_TRUE(browser.files().empty());
    EXPECT_TRUE(log->Contains("could not be listed fully", engine::LogLevel::Warning));
}

TEST_F(FileBrowserCoreTest, GoingUpToAnUnwritableRootLandsOnTheFallback) {
    const fs::path fallback = root.Path() / "songs";
    // The first element of an absolute path is "/", so the next one is the top folder: for /tmp/x
    // this gives /tmp.
    const fs::path top = fs::path("/") / *std::next(root.Path().begin());  // a folder whose parent is "/"
    for (const bool rootWritable : {false, true}) {
        // The check for writable folders is passed in as a function, so the result does not depend
        // on the rights of the user running the test. The fallback is given with a trailing slash
        // and is expected back without it.
        FileBrowserCore phone(FileBrowserCore::AudioExtensions(), {"/"}, fallback.string() + "/",
                              [&](const fs::path& folder) { return folder != "/" || rootWritable; });
        phone.Start(top.string());
        // The step up leads to "/". If that is not writable, the browser lands on the fallback and
        // not on the drive list.
        phone.Up();
        EXPECT_EQ(phone.currentDirectory(), rootWritable ? "/" : fallback.string()) << rootWritable;
        EXPECT_FALSE(phone.selectDrive());
        // From a deeper folder going up stays on its way.
        phone.Open(fallback.string());
        // The parent here is not "/", so the fallback plays no part and both rounds end in the
        // same folder.
        phone.Up();
        EXPECT_EQ(phone.currentDirectory(), root.Path().string());
    }
}

TEST(FileBrowserCore, DrivesAreTheRootAndTheHome) {
    // The slash at the end of the home path is dropped. An empty home or "/" adds no second drive.
    EXPECT_EQ(FileBrowserCore::Drives("/home/ana/"), (Names{"/", "/home/ana"}));
    EXPECT_EQ(FileBrowserCore::Drives(""), Names{"/"});
    EXPECT_EQ(FileBrowserCore::Drives("/"), Names{"/"});
}

TEST(FileBrowserCore, WritabilityCheckLeavesNothingBehind) {
    TempFolder folder;
    EXPECT_TRUE(FileBrowserCore::IsWritable(folder.Path()));
    // However the check finds its answer, a file it makes on the way must be gone when it returns.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_FALSE(FileBrowserCore::IsWritable(folder.Path() / "missing"));
    WriteBytes(folder.Path() / "song.wav", "x");
    // A regular file is no folder to write into, even though the file itself can be written.
    EXPECT_FALSE(FileBrowserCore::IsWritable(folder.Path() / "song.wav"));
    // song.wav is the single entry, so the failed checks left nothing behind and did not create
    // "missing" either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace MX::Rhythm
