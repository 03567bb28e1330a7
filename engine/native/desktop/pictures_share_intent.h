#pragma once
// The desktop's share sheet: a shared picture is saved as a PNG under the user's pictures
// folder, in "Zarvo/zarvo-<date>-<time>.png", and the notice names the file. Links open in the
// default browser, https only; a "market://details?id=X" link opens the store's web page for X
// when a web address for it is configured, and is refused otherwise.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/native/share_intent.h"

namespace engine::native {

// $XDG_PICTURES_DIR from the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, else
// ~/.config/user-dirs.dirs), else ~/Pictures. `home` and `configHome` as the environment gives them.
std::filesystem::path PicturesFolder(const std::string& home, const std::string& configHome);

// The https address a link opens, or the empty text for a link that is refused.
// `marketWebPage` is the store's https page that takes "?id=X"; empty: market links are refused.
std::string BrowserLink(const std::string& url, const std::string& marketWebPage);

class PicturesShareIntent final : public IShareIntent {
public:
    using Notice = std::function<void(const std::string& text)>;
    using Opener = std::function<bool(const std::string& https)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    PicturesShareIntent(std::filesystem::path picturesFolder, Notice notice, Opener opener, Clock clock);

    void ShareImage(const std::string& subject, const std::string& message, const Bitmap& picture) override;
    bool OpenLink(const std::string& url) override;
    void SetMarketWebPage(std::string page) { marketWebPage_ = std::move(page); }

    // The file the last share wrote; empty before one succeeded.
    const std::filesystem::path& LastSaved() const { return lastSaved_; }

private:
    std::filesystem::path picturesFolder_;
    Notice notice_;
    Opener opener_;
    Clock clock_;
    std::string marketWebPage_;
    std::filesystem::path lastSaved_;
};

}  // namespace engine::native
