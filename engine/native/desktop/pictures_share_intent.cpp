#include "engine/native/desktop/pictures_share_intent.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/localization/localization.h"

namespace engine::native {
namespace {

constexpr std::uintmax_t kUserDirsLimit = 64 * 1024;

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
    std::filesystem::path file = folder / ("zarvo-" + stamp + ".png");
    for (int n = 2; std::filesystem::exists(file, error); ++n) file = folder / ("zarvo-" + stamp + "-" + std::to_string(n) + ".png");
    if (!picture.SavePng(file.string())) {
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
