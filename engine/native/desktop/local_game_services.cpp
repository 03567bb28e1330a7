#include "engine/native/desktop/local_game_services.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/file_io.h"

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
    try {
        if (read) throw std::runtime_error(read.message());
        const auto json = nlohmann::json::parse(bytes);
        for (const auto& [id, value] : json.at("scores").items()) scores_[id] = value.get<std::int64_t>();
        for (const auto& [id, value] : json.at("achievements").items()) achievements_[id] = value.get<double>();
    } catch (const std::exception& error) {
        scores_.clear();
        achievements_.clear();
        const std::filesystem::path aside = KeepAside(file_);
        if (aside.empty()) {
            fileMustBeKept_ = true;
            Log::Error("The game-services file " + file_.string() + " is damaged (" + error.what() +
                       ") and could not be kept aside; it stays untouched and this run's scores and achievements "
                       "are not saved");
            return;
        }
        Log::Error("The game-services file " + file_.string() + " is damaged (" + error.what() + "); it was kept as " +
                   aside.string() + " and the scores and achievements start afresh");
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
