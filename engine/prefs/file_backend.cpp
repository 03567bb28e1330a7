#include "engine/prefs/file_backend.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/json_salvage.h"
#include "engine/prefs/preference_value_json.h"

namespace engine {
namespace {

// Enough for years of damaged starts; past this the file is left where it is.
constexpr int kMaxDamagedCopies = 1000;

// Built by appending: GCC 12 at -O3 reports a false -Wrestrict on "x" + std::string.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "\"";
    quoted += path.string();
    quoted += '"';
    return quoted;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += "; ";
        joined += part;
    }
    return joined;
}

}  // namespace

FileBackend::FileBackend(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kPreferencesFileName) {}

PreferenceTable FileBackend::Load() {
    fileMustBeKept_ = false;
    if (const int removed = RemoveLeftoverTemporaries(file_); removed > 0) {
        Log::Info("[Preferences] Removed " + std::to_string(removed) + " temporary file(s) left by interrupted saves");
    }
    try {
        return ReadFile();
    } catch (const std::exception& error) {
        fileMustBeKept_ = true;
        Log::Error("[Preferences] Cannot load " + Quoted(file_) + " (" + error.what() +
                   "); it stays untouched and preferences start empty");
        return {};
    }
}

PreferenceTable FileBackend::ReadFile() {
    std::string bytes;
    if (const std::error_code error = ReadWholeFile(file_, bytes, kLargestPreferencesFile)) {
        // No file there, also when some folder on the way is a plain file: Store reports that.
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};
        fileMustBeKept_ = true;
        Log::Error("[Preferences] Cannot read " + Quoted(file_) + " (" + error.message() +
                   "); it stays untouched and preferences start empty");
        return {};
    }
    // Salvaged piece by piece, so one bad byte or a cut end loses only the entries it touches.
    const SalvagedJson document = ParseSalvaging(bytes);
    std::vector<std::string> damage = document.damage;
    try {
        if (!document.value.is_discarded()) {
            DecodedPreferences decoded = DecodePreferences(document.value);
            decoded.dropped.insert(decoded.dropped.begin(), document.damage.begin(), document.damage.end());
            if (decoded.dropped.empty()) return std::move(decoded.table);
            if (!decoded.table.Empty()) {
                KeepGoodEntries(bytes, decoded);
                return std::move(decoded.table);
            }
            damage = std::move(decoded.dropped);
        }
    } catch (const nlohmann::json::exception& error) {
        damage.push_back(error.what());
    } catch (const PreferenceFormatError& error) {
        damage.push_back(error.what());
    }
    if (KeepDamagedFileAside(bytes, Joined(damage), "preferences start empty")) {
        // The copy is on the disk, so the damaged file can go and the next start is clean; if it
        // cannot, the next save replaces it, which is safe now.
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    return {};
}

void FileBackend::KeepGoodEntries(const std::string& bytes, const DecodedPreferences& decoded) {
    const std::string dropped = Joined(decoded.dropped);
    const std::string kept = "the other " + std::to_string(decoded.table.Size()) + " preference(s) are kept";
    if (!KeepDamagedFileAside(bytes, "dropped " + dropped, kept)) return;
    // At once, so the good entries are in the file even if this run never saves.
    if (const std::error_code error = ReplaceFileAtomically(file_, EncodePreferences(decoded.table).dump(2) + "\n")) {
        Log::Error("[Preferences] Cannot rewrite " + Quoted(file_) + " with the kept preferences (" + error.message() +
                   "); the next save writes them");
    }
}

bool FileBackend::KeepDamagedFileAside(const std::string& bytes, const std::string& reason, const std::string& kept) {
    std::error_code error;
    for (int attempt = 0; attempt < kMaxDamagedCopies; ++attempt) {
        const std::filesystem::path copy = DamagedCopyPath(attempt);
        error = WriteNewFile(copy, bytes);
        if (error == std::errc::file_exists) continue;
        if (error) break;
        Log::Error("[Preferences] Damaged file " + Quoted(file_) + " (" + reason + ") kept aside as " + Quoted(copy) +
                   "; " + kept);
        return true;
    }
    fileMustBeKept_ = true;
    Log::Error("[Preferences] Damaged file " + Quoted(file_) + " (" + reason + ") could not be kept aside (" +
               (error ? error.message() : "too many copies") + "); it stays untouched and " + kept);
    return false;
}

std::filesystem::path FileBackend::DamagedCopyPath(int attempt) const {
    std::string name = file_.string() + ".bad";
    if (attempt > 0) {
        name += '.';
        name += std::to_string(attempt);
    }
    return name;
}

bool FileBackend::Store(const PreferenceTable& table) {
    if (fileMustBeKept_) {
        Log::Error("[Preferences] Not saved: " + Quoted(file_) + " holds preferences that could not be read or kept aside");
        return false;
    }
    std::string failure;
    try {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        if (!error) error = ReplaceFileAtomically(file_, EncodePreferences(table).dump(2) + "\n");
        if (!error) return true;
        failure = error.message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Log::Error("[Preferences] Cannot save " + Quoted(file_) + ": " + failure);
    return false;
}

}  // namespace engine
