/*
 * Turns an on/off switch into a mixer snapshot change for sound or music. Nothing here writes a
 * setting: storing the switch is the caller's part.
 */
#include "game/scripts/UI/Settings/mixer_state.h"

namespace MX::Scripts::UI {

void ApplySoundState(bool isOn, const Data::GameSettingsData& keys, QV::Modules::Sounds::ISoundCommand& sound) {
    sound.SwitchSnapshot(engine::AudioMixerSnapshot{isOn ? keys.SoundUnmuted : keys.SoundMuted}, kMixerSwitchSeconds);
}

void ApplyMusicState(bool isOn, const Data::GameSettingsData& keys, QV::Modules::Music::IQVMusicCommand& music) {
    music.SwitchSnapshot(engine::AudioMixerSnapshot{isOn ? keys.MusicUnmuted : keys.MusicMuted}, kMixerSwitchSeconds);
}

void RestoreStoredMixerState(QV::Modules::Settings::ISettingsCommand& settings, const Data::GameSettingsData& keys,
                             QV::Modules::Sounds::ISoundCommand& sound, QV::Modules::Music::IQVMusicCommand& music) {
    // The stored values are read at the moment of the call, so a changed switch must be written
    // before this runs to take effect.
    ApplySoundState(settings.GetBool(keys.SoundStateSetting), keys, sound);
    ApplyMusicState(settings.GetBool(keys.MusicStateSetting), keys, music);
}

}  // namespace MX::Scripts::UI
