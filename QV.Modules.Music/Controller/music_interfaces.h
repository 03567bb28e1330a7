#pragma once
// What the music service offers: playlists and single tracks by key, stepping through them, and the
// mixer snapshots. At most one playlist plays. Keys that name nothing (none, an unknown playlist or
// track, no module asset) make every command do nothing and every query answer nullptr. Main thread.

#include <memory>

#include "QV.Modules.Music/Module/music_module.h"
#include "QV.Modules.Music/Types/qv_music.h"
#include "QV.Modules.Music/Types/qv_playlist.h"
#include "engine/audio/audio_mixer.h"

namespace QV::Modules::Music {

class IQVMusicCommand {
public:
    virtual ~IQVMusicCommand() = default;
    // Starts the playlist; the playlist already playing is not restarted.
    virtual void Play(const QVPlaylist& playlist) = 0;
    // Plays one track of a playlist now; in the playing playlist it switches the track.
    virtual void Play(const QVMusic& music) = 0;
    virtual void Stop() = 0;
    // The playlist after (before) the playing one, wrapping round; nothing while none plays.
    virtual void NextPlaylist() = 0;
    virtual void PreviousPlaylist() = 0;
    // The next (previous) track of the playing playlist now.
    virtual void NextMusic() = 0;
    virtual void PreviousMusic() = 0;
    // Moves the audio mixer to the snapshot over `duration` seconds of unscaled time; none does nothing.
    virtual void SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) = 0;
};

class IQVMusicData {
public:
    virtual ~IQVMusicData() = default;
    virtual std::shared_ptr<MusicModule> Module() const = 0;
    virtual const QVMusicContainer* GetMusicContainer(const QVMusic& music) const = 0;
    virtual const QVPlaylistContainer* GetPlaylistContainer(const QVMusic& music) const = 0;
    virtual const QVPlaylistContainer* GetPlaylistContainer(const QVPlaylist& playlist) const = 0;
};

class IQVMusicListener {
public:
    virtual ~IQVMusicListener() = default;
};

}  // namespace QV::Modules::Music
