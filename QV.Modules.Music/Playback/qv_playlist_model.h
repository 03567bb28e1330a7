#pragma once
// One playlist's player: it starts a first track, keeps a queue of the tracks to come (refilled, and
// shuffled when asked, without the track that is playing) and runs a frame-driven routine that
// schedules each next track on the DSP clock at the exact sample where the current one ends, so tracks
// follow each other without a gap or an overlap. The routine waits at least a frame per track, so a
// playlist that repeats its one track, or tracks of length 0, never spin within a frame. A manual step
// (next, previous, one named track) ends the routine and cancels the successor it had scheduled.

#include <deque>
#include <string>
#include <vector>

#include "QV.Modules.Music/Playback/qv_music_model.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace QV::Modules::Music {

class QVPlaylistModel : public engine::Component {
public:
    // One child object per named track, each with a QVMusicModel; the playlist's mixer is its own group
    // when it overrides (and names one), else `mixer`; its tracks' base volume is the mean of the
    // module's and the playlist's.
    void Load(const QVPlaylistContainer& entry, float moduleVolume, const engine::AudioMixerGroup& mixer);

    void Play();
    // Plays the named track now, alone: nothing follows it.
    void PlayMusicClip(const std::string& musicName);
    // Fades out every track (the scheduled one included) and forgets what plays.
    void Stop();
    void NextMusic();
    void PreviousMusic();

    const std::string& Name() const { return name; }
    QVMusicModel* PlayingMusic() const { return playingMusic; }
    QVMusicModel* DelayedMusic() const { return delayedMusic; }
    const std::vector<QVMusicModel*>& Tracks() const { return musicModels; }

private:
    std::deque<QVMusicModel*> GetNewQueue(const QVMusicModel* excluded) const;
    engine::Routine Run();
    // Stops the routine and what it scheduled.
    void EndRoutine();
    // Fades out every track and forgets what plays, leaving the routines alone.
    void StopTracks();
    void Step(int direction);

    std::string name;
    QVMusicModel* playingMusic = nullptr;
    QVMusicModel* delayedMusic = nullptr;
    std::deque<QVMusicModel*> musicQueue;
    std::vector<QVMusicModel*> musicModels;
    bool loop = false;
    bool shuffle = false;
};

}  // namespace QV::Modules::Music
