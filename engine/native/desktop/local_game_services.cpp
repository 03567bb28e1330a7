#include "engine/native/desktop/local_game_services.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/json_salvage.h"

namespace engine::native {
namespace {

constexpr std::uintmax_t kFileLimit = 4 * 1024 * 1024;
// Enough for years of damaged starts; past this the file is left where it is.
constexpr int kMaxDamagedCopies = 1000;

// Moves the file to the first free "<file>.bad", "<file>.bad.1", ... so that no earlier damaged
// copy is replaced; the new name, or an empty path when it could not be moved. One game per data
// folder, so no other process takes the name between the look and the move.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
    for (int attempt = 0; attempt < kMaxDamagedCopies; ++attempt) {
        std::filesystem::path aside = file;
        aside += attempt == 0 ? ".bad" : ".bad." + std::to_string(attempt);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) continue;
        std::filesystem::rename(file, aside, error);
        return error ? std::filesystem::path() : aside;
    }
    return {};
}

struct BestScore {
    std::int64_t value = 0;
    const char* problem = nullptr;  // why the stored number was not taken as it stands
};

// A stored best as a 64-bit integer. A number past that range, or with a fraction, is read as
// the nearest integer not below it (so a damaged read never lowers a best), within the range.
std::optional<BestScore> ReadBestScore(const nlohmann::ordered_json& value) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr const char* kOutOfRange = "is out of range";
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return BestScore{static_cast<std::int64_t>(number)};
        return BestScore{kMax, kOutOfRange};
    }
    if (value.is_number_integer()) return BestScore{value.get<std::int64_t>()};
    if (!value.is_number_float()) return std::nullopt;
    const double number = std::ceil(value.get<double>());
    // 2^63 is the first double past the range; every whole double below it converts exactly.
    if (number >= 0x1p63) return BestScore{kMax, kOutOfRange};
    if (number < -0x1p63) return BestScore{kMin, kOutOfRange};
    return BestScore{static_cast<std::int64_t>(number),
                     number != value.get<double>() ? "is not a whole number" : nullptr};
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path file, MainThreadDispatcher& dispatcher,
                                     ServiceScreenOpener openScreen)
    : file_(std::move(file)), dispatcher_(dispatcher), openScreen_(std::move(openScreen)) {
    Load();
}

void LocalGameServices::Load() {
    if (file_.empty()) return;
    std::string bytes;
    const std::error_code read = ReadWholeFile(file_, bytes, kFileLimit);
    if (read == std::errc::no_such_file_or_directory) return;
    std::vector<std::string> damage;
    if (read) {
        damage.push_back(read.message());
    } else {
        // Salvaged piece by piece, so one bad byte or a cut end loses only the entries it touches.
        SalvagedJson document = ParseSalvaging(bytes);
        damage = std::move(document.damage);
        if (!document.value.is_discarded()) ReadEntries(document.value, damage);
    }
    if (damage.empty()) return;
    std::string reasons;
    for (const std::string& reason : damage) {
        if (!reasons.empty()) reasons += "; ";
        reasons += reason;
    }
    const std::string kept = scores_.empty() && achievements_.empty() ? "the scores and achievements start afresh"
                                                                      : "the entries that could be read are kept";
    const std::filesystem::path aside = KeepAside(file_);
    if (aside.empty()) {
        fileMustBeKept_ = true;
        Log::Error("The game-services file " + file_.string() + " is damaged (" + reasons +
                   ") and could not be kept aside; it stays untouched, " + kept +
                   " and this run's scores and achievements are not saved");
        return;
    }
    Log::Error("The game-services file " + file_.string() + " is damaged (" + reasons + "); it was kept as " +
               aside.string() + " and " + kept);
    // At once, so the kept entries are in the file even if this run changes nothing.
    Save();
}

void LocalGameServices::ReadEntries(const nlohmann::ordered_json& json, std::vector<std::string>& damage) {
    if (!json.is_object()) {
        damage.push_back("the file is not an object");
        return;
    }
    const auto section = [&](const char* name) -> const nlohmann::ordered_json* {
        auto found = json.find(name);
        if (found != json.end() && found->is_object()) return &*found;
        damage.push_back(std::string("\"") + name + "\" is not an object");
        return nullptr;
    };
    if (const nlohmann::ordered_json* scores = section("scores")) {
        for (const auto& [id, value] : scores->items()) {
            if (const auto best = ReadBestScore(value)) {
                scores_[id] = best->value;
                if (best->problem) damage.push_back("score \"" + id + "\" " + value.dump() + " " + best->problem);
            } else {
                damage.push_back("score \"" + id + "\" is not a number");
            }
        }
    }
    if (const nlohmann::ordered_json* achievements = section("achievements")) {
        for (const auto& [id, value] : achievements->items()) {
            if (!value.is_number()) {
                damage.push_back("achievement \"" + id + "\" is not a number");
                continue;
            }
            const double percent = value.get<double>();
            achievements_[id] = std::clamp(percent, 0.0, 100.0);
            if (!(percent >= 0.0 && percent <= 100.0)) {
                damage.push_back("achievement \"" + id + "\" " + value.dump() + " is out of range");
            }
        }
    }
}

void LocalGameServices::Save() const {
    if (file_.empty() || fileMustBeKept_) return;
    nlohmann::json json = {{"scores", scores_}, {"achievements", achievements_}};
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    error = ReplaceFileAtomically(file_, json.dump(2));
    if (error) Log::Error("The game-services file " + file_.string() + " could not be written: " + error.message());
}

void LocalGameServices::Connect() {
    dispatcher_.Post([this] { onConnectionResult_.Emit(true); });
}

void LocalGameServices::Init() {
    dispatcher_.Post([this] { onAuthFinished_.Emit(true); });
}

std::optional<AchievementRecord> LocalGameServices::GetAchievement(const std::string& id) const {
    auto it = achievements_.find(id);
    if (it == achievements_.end()) return std::nullopt;
    return AchievementRecord{id, it->second >= 100.0 ? kAchievementUnlocked : 1};
}

float LocalGameServices::AchievementProgress(const std::string& id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? 0.0f : static_cast<float>(it->second);
}

std::int64_t LocalGameServices::BestScore(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    return it == scores_.end() ? 0 : it->second;
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t value, const std::string&) {
    auto [it, added] = scores_.emplace(leaderboardId, value);
    if (!added && it->second >= value) return;
    it->second = value;
    Save();
}

void LocalGameServices::Progress(const std::string& id, double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    auto [it, added] = achievements_.emplace(id, percent);
    if (!added && it->second >= percent) return;
    it->second = percent;
    Save();
}

void LocalGameServices::ResetAchievements() {
    scores_.clear();
    achievements_.clear();
    Save();
}

void LocalGameServices::ShowLeaderboards() {
    if (openScreen_) openScreen_(ServiceScreen::Leaderboards, ServiceRows(scores_.begin(), scores_.end()));
}

void LocalGameServices::ShowAchievements() {
    if (openScreen_) openScreen_(ServiceScreen::Achievements, ServiceRows(achievements_.begin(), achievements_.end()));
}

}  // namespace engine::native
