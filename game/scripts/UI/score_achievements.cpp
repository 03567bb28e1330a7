/*
 * Runs the score past a fixed list of thresholds: `step` decides whether a rung is earned, and
 * `award` submits it unless it is already reported completed. There is no early exit, so one high
 * score can submit several rungs in a single call.
 */
#include "game/scripts/UI/score_achievements.h"

namespace MX::Scripts::UI {

using QV::Modules::GameCenter::QVAchievement;

void AwardScoreAchievements(float s, const Data::GameSettingsData& keys,
                            const QV::Modules::GameCenter::IGameCenterData& data,
                            QV::Modules::GameCenter::IGameCenterCommand& command) {
    auto award = [&](const QVAchievement& achievement) {
        if (!data.AchievementCompleted(achievement)) command.SubmitAchievement(achievement, 100.0f);
    };
    auto step = [&](bool reached, const QVAchievement* prerequisite, const QVAchievement& achievement) {
        if (reached && (!prerequisite || data.AchievementCompleted(*prerequisite))) award(achievement);
    };
    // Zero and negative scores earn nothing here, and a NaN score fails this and every later
    // comparison.
    step(s > 0.0f && s < 1.0f, nullptr, keys.HuhTooSimpleAchievement);
    step(s >= 10.0f, nullptr, keys.NotBadAchievement);
    step(s >= 50.0f, &keys.NotBadAchievement, keys.HellYeahAchievement);
    // This rung hangs on the 10 point step, not on the 50 point one above, so a score of 120 can
    // earn both at once when NotBadAchievement is already reported completed.
    step(s >= 100.0f, &keys.NotBadAchievement, keys.LikeABossAchievement);
    step(s >= 250.0f, &keys.LikeABossAchievement, keys.WhoIsYourDaddyAchievement);
    step(s >= 500.0f, &keys.WhoIsYourDaddyAchievement, keys.ImYourDaddyAchievement);
    step(s >= 1000.0f, &keys.ImYourDaddyAchievement, keys.ImOnTheMicAchievement);
    step(s >= 2000.0f, &keys.ImOnTheMicAchievement, keys.ThirtySecondsToMarsAchievement);
    step(s >= 5000.0f, &keys.ThirtySecondsToMarsAchievement, keys.JustALittleHarderAchievement);
    step(s >= 9999.0f, &keys.JustALittleHarderAchievement, keys.FingerMasterAchievement);
}

}  // namespace MX::Scripts::UI
