/*
 * Keeps a current folder and a drive-list flag, and derives two lists of full paths from them.
 * Start, Open and Up change that state and then call Refresh, which empties both lists and fills
 * them from the drives or through ListFolder. The disk queries report through error codes rather
 * than exceptions, so an unreadable folder ends in a warning and shorter lists. Folders given from
 * outside pass through Normalised before they become current, which Up relies on.
 */
#include "game/rhythm/import/file_browser_core.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"

namespace MX::Rhythm {
namespace fs = std::filesystem;

namespace {

// "/a/b/" and "/a/./b" both name "/a/b"; the root stays "/".
std::string Normalised(const std::string& folder) {
    fs::path path = fs::path(folder).lexically_normal();
    // A trailing slash leaves an empty last part, and the parent of "/a/b/" is "/a/b": without
    // this, the first Up from such a folder would stay in the same place.
    if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
    return path.string();
}

// Dot-files and dot-folders are the system's and the programs' own, not the user's.
bool IsHidden(const fs::path& entry) { return entry.filename().string().starts_with('.'); }

void WarnListing(const std::string& folder, const std::error_code& error) {
    engine::Log::Warning("The folder " + folder + " could not be listed fully: " + error.message());
}

}  // namespace

const std::vector<std::string>& FileBrowserCore::AudioExtensions() {
    static const std::vector<std::string> extensions = {".wav", ".flac", ".ogg", ".opus", ".mp3",
                                                        ".WAV", ".FLAC", ".OGG", ".OPUS", ".MP3"};
    return extensions;
}

std::vector<std::string> FileBrowserCore::Drives(const std::string& home) {
    std::vector<std::string> drives = {"/"};
    // A home of "/" would repeat the first drive; "/home/u/" gives the list "/", "/home/u".
    if (!home.empty() && Normalised(home) != "/") drives.push_back(Normalised(home));
    return drives;
}

bool FileBrowserCore::IsWritable(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

FileBrowserCore::FileBrowserCore(std::vector<std::string> extensions, std::vector<std::string> drives,
                                 std::string rootFallback, WritableProbe isWritable)
    : extensions_(std::move(extensions)),
      drives_(std::move(drives)),
      rootFallback_(std::move(rootFallback)),
      isWritable_(isWritable ? std::move(isWritable) : WritableProbe(&FileBrowserCore::IsWritable)) {}

void FileBrowserCore::Start(const std::string& folder) {
    std::error_code error;
    selectDrive_ = folder.empty() || !fs::is_directory(folder, error);
    currentDirectory_ = folder.empty() ? std::string() : Normalised(folder);
    Refresh();
}

void FileBrowserCore::Refresh() {
    directories_.clear();
    files_.clear();
    if (selectDrive_) {
        directories_ = drives_;
        return;
    }
    ListFolder();
}

void FileBrowserCore::ListFolder() {
    std::error_code error;
    fs::directory_iterator it(currentDirectory_, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // Each entry has its own error: one whose kind cannot be told is logged and skipped, while
        // the loop's error would end the listing.
        std::error_code kindError;
        const fs::path& path = it->path();
        if (IsHidden(path)) continue;
        if (it->is_directory(kindError)) {
            directories_.push_back(path.string());
        } else if (kindError) {
            WarnListing(currentDirectory_, kindError);
        } else if (it->is_regular_file(kindError) && Accepted(path)) {
            files_.push_back(path.string());
        }
    }
    if (error) WarnListing(currentDirectory_, error);
    std::sort(directories_.begin(), directories_.end());
    std::sort(files_.begin(), files_.end());
}

bool FileBrowserCore::Accepted(const fs::path& file) const {
    const std::string extension = file.extension().string();
    return std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end();
}

void FileBrowserCore::Open(const std::string& entry) {
    // The entry may be a reference into directories(), which Refresh clears, so it is copied into
    // the current folder first and not used afterwards.
    currentDirectory_ = Normalised(entry);
    selectDrive_ = false;
    Refresh();
}

void FileBrowserCore::Up() {
    if (AtRoot()) {
        selectDrive_ = true;
    } else {
        currentDirectory_ = fs::path(currentDirectory_).parent_path().string();
        // Applies only on arriving at "/" from below: with the fallback "/home/u" and an
        // unwritable "/", going up from "/home" lands in "/home/u". Opening "/" from the drive
        // list still shows it.
        if (currentDirectory_ == "/" && !rootFallback_.empty() && !isWritable_(currentDirectory_)) {
            currentDirectory_ = Normalised(rootFallback_);
        }
    }
    Refresh();
}

bool FileBrowserCore::AtRoot() const {
    return selectDrive_ || fs::path(currentDirectory_) == fs::path(currentDirectory_).root_path();
}

std::string FileBrowserCore::Label(const std::string& entry) const {
    // "/" has no file name, so as a drive it would otherwise get an empty label.
    if (selectDrive_) return entry;
    return fs::path(entry).filename().string();
}

}  // namespace MX::Rhythm
