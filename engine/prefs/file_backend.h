#pragma once
// A backend that keeps the preferences in one readable JSON file, preferences.json, inside a
// folder chosen by the caller (see DefaultPreferencesFolder).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/preference_backend.h"
#include "engine/prefs/preference_document.h"

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "preferences.json";
inline constexpr std::uintmax_t kLargestPreferencesFile = std::uintmax_t{16} << 20;

class FileBackend final : public PreferenceBackend {
public:
    // Nothing is read or created until Load or Store; Store creates the folder with its parents.
    explicit FileBackend(std::filesystem::path folder);

    const std::filesystem::path& FilePath() const { return file_; }

    // A missing file is empty, silently. A file that is no regular file (a FIFO, a device, a
    // folder) or larger than kLargestPreferencesFile is logged, left untouched and read as empty.
    // A damaged file is logged and copied aside whole to preferences.json.bad (or .bad.1, .bad.2,
    // ... when that exists): when only some entries are damaged (a bad value, a number out of
    // range, a key stored twice, the end of the file cut off), the file is rewritten at once with
    // the others, which are kept, and the message names the entries dropped; when no entry can be
    // read, it is removed and read as empty.
    // Temporary files that interrupted saves left in the folder are removed first, so only one
    // game may use the folder at a time (FolderLock).
    PreferenceTable Load() override;
    // Replaces the file atomically. Refuses, with an error logged, while the file holds
    // preferences that Load could neither read nor move aside.
    bool Store(const PreferenceTable& table) override;

private:
    PreferenceTable ReadFile();
    // Keeps the damaged bytes aside and rewrites the file with the entries that could be read.
    void KeepGoodEntries(const std::string& bytes, const DecodedPreferences& decoded);
    // Copies the damaged bytes aside; false, with fileMustBeKept_ set and an error logged, when
    // no copy could be made. `kept` says what the game goes on with.
    bool KeepDamagedFileAside(const std::string& bytes, const std::string& reason, const std::string& kept);
    std::filesystem::path DamagedCopyPath(int attempt) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool fileMustBeKept_ = false;
};

}  // namespace engine
