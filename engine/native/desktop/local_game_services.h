#pragma once
// The desktop's game services: best scores and achievement progress kept as JSON in a file
// of the data folder, serving both phone service interfaces. A connection (or authentication)
// always succeeds, reported on the next frame through the dispatcher. Submitting a score keeps
// the best value; an achievement keeps its highest progress (unlocking is 100 percent); reset
// clears the file. Every change is written at once, atomically. Every entry is read checked: a
// file that cannot be read, or any entry of the wrong type, out of range or cut off, is reported,
// the whole file kept aside as "<file>.bad" and rewritten with the entries that could be read: a
// best past the 64-bit range as the largest best, a fraction rounded up, progress clamped to
// 0-100, so a damaged read never lowers a stored value. Without a file (no data folder, as in tests) everything is kept
// in memory only. "Show" asks the overlay to list the scores or the achievements.
//
//   {"scores": {"best_scores": 120}, "achievements": {"not_bad": 100.0}}

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/games_services.h"
#include "engine/native/main_thread_dispatcher.h"

namespace engine::native {

// (id, value) rows: best scores, or achievement progress in percent.
using ServiceRows = std::vector<std::pair<std::string, double>>;
enum class ServiceScreen { Leaderboards, Achievements };
using ServiceScreenOpener = std::function<void(ServiceScreen screen, const ServiceRows& rows)>;

class LocalGameServices final : public IAndroidGamesService, public IIosGameService {
public:
    LocalGameServices(std::filesystem::path file, MainThreadDispatcher& dispatcher, ServiceScreenOpener openScreen);

    engine::Signal<bool>& OnConnectionResult() override { return onConnectionResult_; }
    void Connect() override;
    void LoadAchievements() override {}
    std::optional<AchievementRecord> GetAchievement(const std::string& id) const override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t value, const std::string& tag) override;
    void UnlockAchievement(const std::string& id) override { Progress(id, 100.0); }
    void ResetAchievements() override;

    engine::Signal<bool>& OnAuthFinished() override { return onAuthFinished_; }
    void Init() override;
    float AchievementProgress(const std::string& id) const override;
    void ReportScore(std::int64_t value, const std::string& leaderboardId, std::int64_t) override {
        SubmitScore(leaderboardId, value, "");
    }
    void SubmitAchievement(float percent, const std::string& id, bool) override { Progress(id, percent); }

    std::int64_t BestScore(const std::string& leaderboardId) const;

private:
    void Load();
    // Takes the readable entries of `json`; names each damaged one in `damage`.
    void ReadEntries(const nlohmann::ordered_json& json, std::vector<std::string>& damage);
    void Save() const;
    void Progress(const std::string& id, double percent);

    std::filesystem::path file_;
    bool fileMustBeKept_ = false;  // a damaged file that could not be moved aside is never overwritten
    MainThreadDispatcher& dispatcher_;
    ServiceScreenOpener openScreen_;
    engine::Signal<bool> onConnectionResult_;
    engine::Signal<bool> onAuthFinished_;
    std::map<std::string, std::int64_t> scores_;
    std::map<std::string, double> achievements_;
};

}  // namespace engine::native
