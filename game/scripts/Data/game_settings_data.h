#pragma once
// The game's vocabulary of keys, in one designer asset ("GameSettingsData"): menus, pop-ups,
// playlists, sounds, pooled objects, settings, the leaderboard, shares, notifications, mixer
// snapshots (by name) and achievements. Every key the game uses comes from here; a none key
// falls back to its module's rule for unknown keys. Read-only at run time.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Modules.Events/Types/qv_event.h"
#include "QV.Modules.GameCenter/Types/qv_achievement.h"
#include "QV.Modules.GameCenter/Types/qv_leaderboard.h"
#include "QV.Modules.Music/Types/qv_playlist.h"
#include "QV.Modules.Notifications/Types/qv_notification.h"
#include "QV.Modules.Pools/Types/qv_prefab.h"
#include "QV.Modules.Settings/Types/qv_setting.h"
#include "QV.Modules.Sharing/Types/qv_share.h"
#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "QV.Modules.UI/Types/qv_menu.h"
#include "QV.Modules.UI/Types/qv_pop_up.h"

namespace MX::Scripts::Data {

struct GameSettingsData {
    using QVAchievement = QV::Modules::GameCenter::QVAchievement;
    using QVMenu = QV::Modules::UI::QVMenu;
    using QVPopUp = QV::Modules::UI::QVPopUp;
    using QVPrefab = QV::Modules::Pools::QVPrefab;
    using QVSetting = QV::Modules::Settings::QVSetting;
    using QVSound = QV::Modules::Sounds::QVSound;
    using QVShare = QV::Modules::Sharing::QVShare;
    using QVNotification = QV::Modules::Notifications::QVNotification;
    using MixerSnapshot = std::string;  // a snapshot of the mixer, by name

    QV::Modules::Events::QVEvent RecalculateColorsEvent;  // coloured parts recolour themselves

    QVMenu GameMenu;  // the main menu, also the in-game screen
    QVMenu GameOverMenu;
    QVMenu ReviveMenu;  // shown additively
    QVMenu SettingsMenu;
    QVMenu GiftMenu;
    QVMenu MusicModeMenu;

    QVPopUp PreloaderPopUp;  // while a song loads and is analysed
    QVPopUp RateUsPopUp;
    QVPopUp ExitPopUp;  // exit confirmation on the back key
    QVPopUp MessagePopUp;  // a title and a message, such as why a song could not be opened

    QV::Modules::Music::QVPlaylist DayPlaylist;
    QV::Modules::Music::QVPlaylist NightPlaylist;

    QVSound EnemyCollisionSound;  // two enemy bodies collide
    QVSound DuplicateSound;       // a duplicate body disappears
    QVSound EnemySwitchSound;     // an enemy's mechanics cycle begins
    QVSound GiftLoopSound;
    QVSound GiftOpenSound;
    QVSound RocketSpawnSound;
    QVSound RocketDamageSound;
    QVSound RocketDestroySound;
    QVSound ReviveCounterSound;

    QVPrefab WallContactPrefab;  // effect at an enemy's wall or prison contact
    QVPrefab EnemyDeathPrefab;
    QVPrefab PlayerDeathPrefab;
    QVPrefab PrisonBreakPrefab;  // a run starts
    QVPrefab NewRecordPrefab;
    QVPrefab RocketExplosionPrefab;
    QVPrefab RocketPrefab;
    QVPrefab DuplicateEnemyPrefab;

    QVSetting SoundStateSetting;
    QVSetting MusicStateSetting;
    QVSetting IsFirstRunSetting;  // true during the application's first run
    QVSetting TutorialDoneSetting;
    QVSetting MusicModeTracksSetting;  // JSON text
    QVSetting GamesPlayedSetting;
    QVSetting ScoreSetting;
    QVSetting BestScoreSetting;
    QVSetting AutoSwitchSetting;  // the theme follows the clock
    QVSetting IsDaySetting;
    QVSetting GiftSetting;  // JSON record
    QVSetting RateUsShowedSetting;

    QV::Modules::GameCenter::QVLeaderboard BestScoresLeaderboard;

    QVShare TwitterShare;
    QVShare FacebookShare;
    QVShare InstagramShare;

    QVNotification GiftNotification;
    QVNotification DayNotification;
    QVNotification WeekNotification;
    QVNotification MonthNotification;

    MixerSnapshot MusicUnmuted;
    MixerSnapshot MusicMuted;
    MixerSnapshot MusicBackground;
    MixerSnapshot SoundUnmuted;
    MixerSnapshot SoundMuted;

    // Score achievements.
    QVAchievement NotBadAchievement;
    QVAchievement HellYeahAchievement;
    QVAchievement LikeABossAchievement;
    QVAchievement WhoIsYourDaddyAchievement;
    QVAchievement ImYourDaddyAchievement;
    QVAchievement ImOnTheMicAchievement;
    QVAchievement ThirtySecondsToMarsAchievement;
    QVAchievement JustALittleHarderAchievement;
    QVAchievement FingerMasterAchievement;
    QVAchievement HuhTooSimpleAchievement;
    // Games-played achievements.
    QVAchievement ItsJustABeginningAchievement;
    QVAchievement PlayHardGoProAchievement;
    QVAchievement OhGodAchievement;
    QVAchievement ZenAchievement;
    QVAchievement WhatAreYouTryingToProveAchievement;
    QVAchievement MorlithAchievement;      // the maker's page was visited
    QVAchievement TimeToPlayAchievement;   // first run
    QVAchievement PaparazziAchievement;    // a result was shared
};

// Keys in their stored form {"name": ..., "names": [...]}, snapshots as text; absent members
// stay none (or empty).
void from_json(const nlohmann::ordered_json& json, GameSettingsData& data);

}  // namespace MX::Scripts::Data
