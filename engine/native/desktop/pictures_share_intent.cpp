#include "engine/native/desktop/pictures_share_intent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/localization/localization.h"

namespace engine::native {
namespace {

constexpr std::uintmax_t kUserDirsLimit = 64 * 1024;
constexpr int kMaxNamesPerSecond = 1000;

// The value of XDG_PICTURES_DIR="..." in a user-dirs file, with $HOME expanded; empty when
// the file or the line is missing or the value is not an absolute path.
std::string PicturesFromUserDirs(const std::filesystem::path& file, const std::string& home) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > kUserDirsLimit) return {};
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return !value.empty() && value.front() == '/' ? value : std::string();
    }
    return {};
}

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Puts `temp` in place as `name` unless something (a file, a link, even a dangling one) is
// there already: 0, EEXIST, or the error. Linking is tried first; a filesystem without hard
// links gets an exclusive rename.
int PlaceWithoutReplacing(const std::string& temp, const std::string& name) {
    if (::link(temp.c_str(), name.c_str()) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    return errno;
}

// Writes the picture as "<base>.png", else "<base>-2.png", "<base>-3.png"... in `folder`,
// whichever is free when it is taken; empty when it could not be saved (logged). The pixels go
// to a fresh file made exclusively, which is then put under a name that nothing holds, so a
// link planted under the next name is never followed and nothing is overwritten.
std::filesystem::path SaveUnderFreeName(const std::filesystem::path& folder, const std::string& base, const Bitmap& picture) {
    std::string temp = (folder / ".zarvo-share-XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("The picture could not be written in '" + folder.string() + "': " + std::strerror(errno));
        return {};
    }
    ::fchmod(fd, 0644);  // a picture for the user's other programs, not a private file
    std::FILE* out = ::fdopen(fd, "wb");
    bool written = out && picture.SavePng(out, temp) && std::fflush(out) == 0 && ::fsync(fd) == 0;
    if (out ? std::fclose(out) != 0 : ::close(fd) != 0) written = false;
    std::filesystem::path placed;
    for (int n = 1; written && placed.empty() && n <= kMaxNamesPerSecond; ++n) {
        // Appended, not prepended: GCC 12 warns falsely (-Wrestrict) on "-" + string at -O3.
        std::string file = base;
        if (n > 1) file.append("-").append(std::to_string(n));
        const std::filesystem::path name = folder / (file + ".png");
        const int result = PlaceWithoutReplacing(temp, name.string());
        if (result == 0) {
            placed = name;
        } else if (result != EEXIST) {
            Log::Error("The picture could not be saved as '" + name.string() + "': " + std::strerror(result));
            break;
        }
    }
    ::unlink(temp.c_str());  // after a link the picture stays under its name; after a rename it is gone already
    return placed;
}

}  // namespace

std::filesystem::path PicturesFolder(const std::string& home, const std::string& configHome) {
    const std::filesystem::path config =
        !configHome.empty() && configHome.front() == '/' ? std::filesystem::path(configHome) : std::filesystem::path(home) / ".config";
    if (std::string fromFile = PicturesFromUserDirs(config / "user-dirs.dirs", home); !fromFile.empty()) return fromFile;
    return std::filesystem::path(home) / "Pictures";
}

std::string BrowserLink(const std::string& url, const std::string& marketWebPage) {
    const std::string market = "market://details?id=";
    if (url.rfind("https://", 0) == 0) return url;
    if (url.rfind(market, 0) == 0 && marketWebPage.rfind("https://", 0) == 0) {
        const std::string id = url.substr(market.size());
        // A package id is letters, digits, '.' and '_': nothing that could change the address.
        const bool plain = !id.empty() && id.find_first_not_of(
                                              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") == std::string::npos;
        if (plain) return marketWebPage + "?id=" + id;
    }
    return {};
}

PicturesShareIntent::PicturesShareIntent(std::filesystem::path picturesFolder, Notice notice, Opener opener, Clock clock)
    : picturesFolder_(std::move(picturesFolder)), notice_(std::move(notice)), opener_(std::move(opener)), clock_(std::move(clock)) {}

void PicturesShareIntent::ShareImage(const std::string&, const std::string&, const Bitmap& picture) {
    if (picture.Empty()) {
        Log::Warning("There is no picture to share");
        return;
    }
    const std::filesystem::path folder = picturesFolder_ / "Zarvo";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string stamp = Stamp(clock_());
    const std::filesystem::path file = SaveUnderFreeName(folder, "zarvo-" + stamp, picture);
    if (file.empty()) {
        if (notice_) notice_(Localization::Instance().Get("Share/NotSaved"));
        return;
    }
    lastSaved_ = file;
    if (notice_) notice_(Localization::Instance().Format("Share/Saved", {file.filename().string(), folder.string()}));
}

bool PicturesShareIntent::OpenLink(const std::string& url) {
    const std::string link = BrowserLink(url, marketWebPage_);
    if (link.empty()) {
        Log::Warning("A link that is not https is not opened");
        return false;
    }
    return opener_ && opener_(link);
}

}  // namespace engine::native
