/*
 * Fills the game's record of keys from one JSON object. Each call pairs a member name in the asset
 * with the field of the same spelling, and no field depends on another, so the order of the calls
 * only follows the struct. The function sits in the namespace of GameSettingsData because nlohmann
 * finds it there by argument-dependent lookup. A field added to the struct needs its own call
 * here, or it keeps its none key whatever the asset holds.
 */
#include "game/scripts/Data/game_settings_data.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace MX::Scripts::Data {

// The record is filled in place. A member absent from the JSON leaves its field as the caller
// passed it, which is none or empty for a newly built record.
void from_json(const nlohmann::ordered_json& json, GameSettingsData& data) {
    using QV::Core::ReadField;
    ReadField(json, "RecalculateColorsEvent", data.RecalculateColorsEvent);
    // The quoted names are the asset's format and must match it exactly. If the asset stores
    // "GameMenu" and this string were changed to "MainMenu", the member would count as absent and
    // data.GameMenu would stay none.
    ReadField(json, "GameMenu", data.GameMenu);
    ReadField(json, "GameOverMenu", data.GameOverMenu);
    ReadField(json, "ReviveMenu", data.ReviveMenu);
    ReadField(json, "SettingsMenu", data.SettingsMenu);
    ReadField(json, "GiftMenu", data.GiftMenu);
    ReadField(json, "MusicModeMenu", data.MusicModeMenu);
    ReadField(json, "PreloaderPopUp", data.PreloaderPopUp);
    ReadField(json, "RateUsPopUp", data.RateUsPopUp);
    ReadField(json, "MessagePopUp", data.MessagePopUp);
    ReadField(json, "ExitPopUp", data.ExitPopUp);
    ReadField(json, "DayPlaylist", data.DayPlaylist);
    ReadField(json, "NightPlaylist", data.NightPlaylist);
    ReadField(json, "EnemyCollisionSound", data.EnemyCollisionSound);
    ReadField(json, "DuplicateSound", data.DuplicateSound);
    ReadField(json, "EnemySwitchSound", data.EnemySwitchSound);
    ReadField(json, "GiftLoopSound", data.GiftLoopSound);
    ReadField(json, "GiftOpenSound", data.GiftOpenSound);
    ReadField(json, "RocketSpawnSound", data.RocketSpawnSound);
    ReadField(json, "RocketDamageSound", data.RocketDamageSound);
    ReadField(json, "RocketDestroySound", data.RocketDestroySound);
    ReadField(json, "ReviveCounterSound", data.ReviveCounterSound);
    // These are keys to pooled objects, not the objects themselves; the code that spawns one
    // passes its key to the pools.
    ReadField(json, "WallContactPrefab", data.WallContactPrefab);
    ReadField(json, "EnemyDeathPrefab", data.EnemyDeathPrefab);
    ReadField(json, "PlayerDeathPrefab", data.PlayerDeathPrefab);
    ReadField(json, "PrisonBreakPrefab", data.PrisonBreakPrefab);
    ReadField(json, "NewRecordPrefab", data.NewRecordPrefab);
    ReadField(json, "RocketExplosionPrefab", data.RocketExplosionPrefab);
    ReadField(json, "RocketPrefab", data.RocketPrefab);
    ReadField(json, "DuplicateEnemyPrefab", data.DuplicateEnemyPrefab);
    // The settings here are keys too, not values: ScoreSetting says which setting holds the score,
    // and the score itself is not part of this asset.
    ReadField(json, "SoundStateSetting", data.SoundStateSetting);
    ReadField(json, "MusicStateSetting", data.MusicStateSetting);
    ReadField(json, "IsFirstRunSetting", data.IsFirstRunSetting);
    ReadField(json, "TutorialDoneSetting", data.TutorialDoneSetting);
    ReadField(json, "MusicModeTracksSetting", data.MusicModeTracksSetting);
    ReadField(json, "GamesPlayedSetting", data.GamesPlayedSetting);
    ReadField(json, "ScoreSetting", data.ScoreSetting);
    ReadField(json, "BestScoreSetting", data.BestScoreSetting);
    ReadField(json, "AutoSwitchSetting", data.AutoSwitchSetting);
    ReadField(json, "IsDaySetting", data.IsDaySetting);
    ReadField(json, "GiftSetting", data.GiftSetting);
    ReadField(json, "RateUsShowedSetting", data.RateUsShowedSetting);
    ReadField(json, "BestScoresLeaderboard", data.BestScoresLeaderboard);
    ReadField(json, "TwitterShare", data.TwitterShare);
    ReadField(json, "FacebookShare", data.FacebookShare);
    ReadField(json, "InstagramShare", data.InstagramShare);
    ReadField(json, "GiftNotification", data.GiftNotification);
    ReadField(json, "DayNotification", data.DayNotification);
    ReadField(json, "WeekNotification", data.WeekNotification);
    ReadField(json, "MonthNotification", data.MonthNotification);
    // MixerSnapshot is std::string, so these five members are plain text in the JSON, unlike the
    // key objects around them. An absent one leaves an empty name.
    ReadField(json, "MusicUnmuted", data.MusicUnmuted);
    ReadField(json, "MusicMuted", data.MusicMuted);
    ReadField(json, "MusicBackground", data.MusicBackground);
    ReadField(json, "SoundUnmuted", data.SoundUnmuted);
    ReadField(json, "SoundMuted", data.SoundMuted);
    // Only the identity of each achievement is read. The score or the number of games that earns
    // it is not in this record, so changing such a threshold does not involve these members.
    ReadField(json, "NotBadAchievement", data.NotBadAchievement);
    ReadField(json, "HellYeahAchievement", data.HellYeahAchievement);
    ReadField(json, "LikeABossAchievement", data.LikeABossAchievement);
    ReadField(json, "WhoIsYourDaddyAchievement", data.WhoIsYourDaddyAchievement);
    ReadField(json, "ImYourDaddyAchievement", data.ImYourDaddyAchievement);
    ReadField(json, "ImOnTheMicAchievement", data.ImOnTheMicAchievement);
    ReadField(json, "ThirtySecondsToMarsAchievement", data.ThirtySecondsToMarsAchievement);
    ReadField(json, "JustALittleHarderAchievement", data.JustALittleHarderAchievement);
    ReadField(json, "FingerMasterAchievement", data.FingerMasterAchievement);
    ReadField(json, "HuhTooSimpleAchievement", data.HuhTooSimpleAchievement);
    ReadField(json, "ItsJustABeginningAchievement", data.ItsJustABeginningAchievement);
    ReadField(json, "PlayHardGoProAchievement", data.PlayHardGoProAchievement);
    ReadField(json, "OhGodAchievement", data.OhGodAchievement);
    ReadField(json, "ZenAchievement", data.ZenAchievement);
    ReadField(json, "WhatAreYouTryingToProveAchievement", data.WhatAreYouTryingToProveAchievement);
    ReadField(json, "MorlithAchievement", data.MorlithAchievement);
    ReadField(json, "TimeToPlayAchievement", data.TimeToPlayAchievement);
    ReadField(json, "PaparazziAchievement", data.PaparazziAchievement);
}

}  // namespace MX::Scripts::Data
