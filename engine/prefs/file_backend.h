#pragma once
// A backend that keeps the preferences in one readable JSON file, preferences.json, inside a
// folder chosen by the caller (see DefaultPreferencesFolder).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/preference_backend.h"

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "preferences.json";

class FileBackend final : public PreferenceBackend {
public:
    // Nothing is read or created until Load or Store; Store creates the folder with its parents.
    explicit FileBackend(std::filesystem::path folder);

    const std::filesystem::path& FilePath() const { return file_; }

    // A missing file is empty, silently. A damaged file is logged, moved aside to
    // preferences.json.bad (or .bad.1, .bad.2, ... when that exists) and read as empty.
    PreferenceTable Load() override;
    // Replaces the file atomically. Refuses, with an error logged, while the file holds
    // preferences that Load could neither read nor move aside.
    bool Store(const PreferenceTable& table) override;

private:
    PreferenceTable ReadFile();
    void KeepDamagedFileAside(const std::string& bytes, const std::string& reason);
    std::filesystem::path DamagedCopyPath(int attempt) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool fileMustBeKept_ = false;
};

}  // namespace engine
