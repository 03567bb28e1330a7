/*
 * Checks where shared pictures go and which links may be opened. PicturesFolder and BrowserLink
 * are tested with tables of cases; PicturesShareIntent gets its folder, notice callback, link
 * opener and clock from outside, so the tests work in a temporary folder at one fixed second. That
 * fixed clock makes the file names predictable and forces the name collisions that the numbered
 * suffixes resolve.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/native/desktop/pictures_share_intent.h"
#include "native_test_support.h"

namespace engine::native {
namespace {

// 2026-12-30 09:05:07 local time: the files of a share then are named "zarvo-20261230-090507".
std::chrono::system_clock::time_point ShareMoment() {
    std::tm moment{};
    std::istringstream("2026-12-30 09:05:07") >> std::get_time(&moment, "%Y-%m-%d %H:%M:%S");
    // -1 lets mktime work out daylight saving for that date, so turning the moment back into local
    // time gives 09:05:07 whatever the time zone.
    moment.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&moment));
}

TEST(PicturesFolder, ComesFromTheUserDirsFileElsePictures) {
    testing::TempFolder home;
    const std::string h = home.path.string();
    std::filesystem::create_directories(home.path / ".config");
    std::filesystem::create_directories(home.path / "alt");
    // $HOME is replaced by the given home, an absolute path is taken as it is, and a relative one
    // falls back to Pictures. The last case leaves a file with Bilder in ~/.config, yet the other
    // config home decides, and it has none.
    const struct {
        const char* file;  // user-dirs.dirs in ~/.config; nullptr: none
        std::string configHome;
        std::filesystem::path expected;
    } cases[] = {
        {nullptr, "", home.path / "Pictures"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "", home.path / "Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/shots\"\n", "", "/srv/shots"},
        {"XDG_PICTURES_DIR=relative\n", "", home.path / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/alt", home.path / "Pictures"},  // another config home, without the file
    };
    for (const auto& c : cases) {
        // Cleared first so that a case without a file doesn't read the one before.
        std::filesystem::remove(home.path / ".config" / "user-dirs.dirs");
        if (c.file) std::ofstream(home.path / ".config" / "user-dirs.dirs") << c.file;
        EXPECT_EQ(PicturesFolder(h, c.configHome), c.expected) << (c.file ? c.file : "no file");
    }
}

TEST(BrowserLink, OpensHttpsOnlyAndMapsStoreLinksToTheirWebPage) {
    const std::string page = "https://store.example/apps/details";
    // An empty result means the link is refused. For a store link, "?id=com.zarvo.game" is put
    // behind the configured page address.
    const struct {
        std::string url;
        std::string page;
        std::string expected;
    } cases[] = {
        {"https://zarvo.example/rate", page, "https://zarvo.example/rate"},
        {"market://details?id=com.zarvo.game", page, "https://store.example/apps/details?id=com.zarvo.game"},
        {"market://details?id=com.zarvo.game", "", ""},  // no web page configured
        {"market://details?id=a&b=c", page, ""},          // an id that would change the address
        {"http://zarvo.example", page, ""},
        {"file:///etc/passwd", page, ""},
        {"javascript:alert(1)", page, ""},
        {"; rm -rf ~", page, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserLink(c.url, c.page), c.expected) << c.url;
}

TEST(PicturesShareIntent, SavesThePictureUnderZarvoAndNamesItInANotice) {
    testing::TempFolder pictures;
    std::vector<std::string> notices, opened;
    const auto when = ShareMoment();
    PicturesShareIntent share(
        pictures.path, [&](const std::string& text) { notices.push_back(text); },
        [&](const std::string& link) {
            opened.push_back(link);
            return true;
        },
        [when] { return when; });

    // Two wide and three high at four bytes a pixel, 24 bytes; unequal sides let the height check
    // notice a swap.
    const Bitmap picture(2, 3, std::vector<std::uint8_t>(2 * 3 * 4, 200));
    share.ShareImage("", "", picture);
    share.ShareImage("", "", picture);  // the same second: a second file beside the first
    const auto folder = pictures.path / "Zarvo";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "zarvo-20261230-090507.png"));
    EXPECT_EQ(share.LastSaved(), folder / "zarvo-20261230-090507-2.png");
    const auto loaded = Bitmap::LoadPng(share.LastSaved().string());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Height(), 3);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "Saved zarvo-20261230-090507.png in " + folder.string());

    share.ShareImage("", "", Bitmap());  // no picture: nothing written, nothing said
    EXPECT_EQ(notices.size(), 2u);
    // A refused link never gets to the opener, so opened holds the https one alone.
    EXPECT_FALSE(share.OpenLink("http://zarvo.example"));
    EXPECT_TRUE(share.OpenLink("https://zarvo.example"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://zarvo.example"}));
}

TEST(PicturesShareIntent, NeverWritesThroughALinkPlantedUnderTheNextName) {
    testing::TempFolder pictures;
    const auto folder = pictures.path / "Zarvo";
    std::filesystem::create_directories(folder);
    const auto when = ShareMoment();
    const std::string first = "zarvo-20261230-090507";
    const auto dangling = pictures.path / "elsewhere.png";
    const auto existing = pictures.path / "kept.txt";
    std::ofstream(existing) << "kept";
    // A check with exists() follows links and calls a dangling one missing, so this name looks
    // free although it is taken; writing to it would create elsewhere.png.
    std::filesystem::create_symlink(dangling, folder / (first + ".png"));
    // The second name leads to a file that exists, where writing would replace its contents.
    std::filesystem::create_symlink(existing, folder / (first + "-2.png"));

    std::vector<std::string> notices;
    PicturesShareIntent share(
        pictures.path, [&](const std::string& text) { notices.push_back(text); }, {}, [when] { return when; });
    share.ShareImage("", "", Bitmap(2, 2, std::vector<std::uint8_t>(16, 90)));

    EXPECT_FALSE(std::filesystem::exists(dangling)) << "the dangling link was followed";
    std::ifstream kept(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept") << "the link's target was overwritten";
    EXPECT_TRUE(std::filesystem::is_symlink(folder / (first + ".png")));
    EXPECT_EQ(share.LastSaved(), folder / (first + "-3.png"));
    // symlink_status does not follow links, so this proves that the saved name is itself a file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(share.LastSaved())));
    EXPECT_TRUE(Bitmap::LoadPng(share.LastSaved().string()).has_value());
    // The two planted links and the new picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3) << "a temporary file was left behind";
    ASSERT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace engine::native
