#pragma once
// The sound and music switches as mixer snapshots: on is the unmuted snapshot, off the muted
// one, each reached over one second. Settings applies them as the player flips a switch; the
// game-over and gift screens restore the stored switches when a music-mode run (which mutes
// the game's own music) gives way to endless.

#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "game/scripts/Data/game_settings_data.h"

namespace MX::Scripts::UI {

inline constexpr float kMixerSwitchSeconds = 1.0f;

void ApplySoundState(bool isOn, const Data::GameSettingsData& keys, QV::Modules::Sounds::ISoundCommand& sound);
void ApplyMusicState(bool isOn, const Data::GameSettingsData& keys, QV::Modules::Music::IQVMusicCommand& music);
// Both, from SoundStateSetting and MusicStateSetting.
void RestoreStoredMixerState(QV::Modules::Settings::ISettingsCommand& settings, const Data::GameSettingsData& keys,
                             QV::Modules::Sounds::ISoundCommand& sound, QV::Modules::Music::IQVMusicCommand& music);

}  // namespace MX::Scripts::UI
