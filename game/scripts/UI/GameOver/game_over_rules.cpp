/*
 * Turns the numbers of a finished run into label texts, a rating-prompt decision, achievement
 * submissions and a leaderboard integer. The functions keep no state: counts, scores and services
 * come in as arguments, so the caller decides when each one runs.
 */
#include "game/scripts/UI/GameOver/game_over_rules.h"

#include <array>
#include <cmath>

#include "QV.Core/Utils/qv_number_format.h"

namespace MX::Scripts::UI {

using QV::Modules::GameCenter::QVAchievement;

GameOverResult ResultOf(Game::GameModeTypes mode, const RunScores& scores, const MusicMode::TrackPtr& track) {
    // A cleared track is an empty record: no title and no file.
    const bool hasTrack = track && !(track->Title.empty() && track->FilePath.empty());
    if (mode == Game::GameModeTypes::MusicMode && hasTrack) {
        return {false, QV::Core::FormatFixed1(scores.musicModeScore) + "%", track->Title, false};
    }
    // Music mode without a usable track also reaches this point. It gets the endless look, but
    // endless is false, so countsAsGame is false too.
    const bool endless = mode == Game::GameModeTypes::Endless;
    return {true, QV::Core::FormatFixed1(scores.score), QV::Core::FormatFixed1(scores.bestScore), endless};
}

bool IsRatePromptGame(int gamesBefore) {
    // Exact matches, so each milestone fits one count: 9 earlier games make this the 10th, and 10
    // no longer matches.
    return gamesBefore == 9 || gamesBefore == 24 || gamesBefore == 49 || gamesBefore == 99;
}

void AwardGamesPlayedAchievements(int gamesPlayed, const Data::GameSettingsData& keys,
                                  const QV::Modules::GameCenter::IGameCenterData& data,
                                  QV::Modules::GameCenter::IGameCenterCommand& command) {
    const std::array<std::pair<int, const QVAchievement*>, 5> steps{{
        {10, &keys.ItsJustABeginningAchievement},
        {50, &keys.PlayHardGoProAchievement},
        {100, &keys.OhGodAchievement},
        {500, &keys.ZenAchievement},
        {1000, &keys.WhatAreYouTryingToProveAchievement},
    }};
    const QVAchievement* predecessor = nullptr;
    for (const auto& [threshold, achievement] : steps) {
        // Thresholds ascend, so the first one not reached ends the walk.
        if (gamesPlayed < threshold) return;
        // Completion is read from the service's data, not from what this loop submitted. With 60
        // games and nothing completed, the 10-game step is submitted, and the 50-game step follows
        // in the same call only if data already reports the first as completed.
        if (predecessor && !data.AchievementCompleted(*predecessor)) return;
        if (!data.AchievementCompleted(*achievement)) command.SubmitAchievement(*achievement, 100.0f);
        predecessor = achievement;
    }
}

std::int64_t LeaderboardValue(float bestScore) {
    const double tenths = static_cast<double>(bestScore) * 10.0;
    if (!std::isfinite(tenths) || tenths <= 0.0) return 0;
    // Checked before rounding, because llround has no defined result for a value beyond the 64-bit
    // range, which ends near 9.22e18.
    if (tenths >= 9.2e18) return INT64_MAX;
    return std::llround(tenths);
}

std::string BestLine(const std::string& bestTerm, float bestScore) {
    return bestTerm + " " + QV::Core::FormatGeneral(bestScore);
}

}  // namespace MX::Scripts::UI
