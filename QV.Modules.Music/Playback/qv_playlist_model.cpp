/*
 * Plays a list of tracks in sequence, with Run as the driver. Run reads the current track's
 * position, schedules the successor for the moment it ends, waits for that moment and then moves
 * playingMusic on. In between, delayedMusic holds the scheduled track so that it can be cancelled.
 * Manual steps call EndRoutine first, as a routine left running would schedule another track over
 * their choice.
 */
#include "QV.Modules.Music/Playback/qv_playlist_model.h"

#include <algorithm>

#include "QV.Core/Utils/qv_extensions_random.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Music {

void QVPlaylistModel::Load(const QVPlaylistContainer& entry, float moduleVolume, const engine::AudioMixerGroup& mixer) {
    name = entry.Name;
    loop = entry.LoopPlaylist;
    shuffle = entry.Shuffle;
    const engine::AudioMixerGroup& group = entry.OverridePlaylistMixer && !entry.MixerGroup.IsNone() ? entry.MixerGroup : mixer;
    // First of two averages: module 1 and playlist 0.5 give 0.75, which QVMusicModel::Load then
    // averages with the track's own volume.
    const float baseVolume = (moduleVolume + entry.Volume) / 2;
    for (const QVMusicContainer& track : entry.MusicContainers) {
        if (track.Name.empty()) continue;
        engine::SceneObject& object = engine::World::Current().CreateObject(track.Name, GetSceneObject().GetScene());
        object.GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
        auto* model = object.AddComponent<QVMusicModel>();
        model->Load(track, baseVolume, group);
        musicModels.push_back(model);
    }
}

std::deque<QVMusicModel*> QVPlaylistModel::GetNewQueue(const QVMusicModel* excluded) const {
    std::vector<QVMusicModel*> tracks;
    for (QVMusicModel* track : musicModels) {
        if (track != excluded) tracks.push_back(track);
    }
    if (shuffle) QV::Core::QVExtensions::ShuffleList(tracks);
    return {tracks.begin(), tracks.end()};
}

void QVPlaylistModel::Play() {
    StopAllRoutines();
    if (musicModels.empty()) return;
    QVMusicModel* first = shuffle ? musicModels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(musicModels.size())))]
                                  : musicModels.front();
    first->Play();
    delayedMusic = nullptr;
    playingMusic = first;
    // Run returns at once when playingMusic is null, so it is set first.
    StartRoutine(Run());
}

engine::Routine QVPlaylistModel::Run() {
    if (!playingMusic) co_return;
    double start = DspNow();
    musicQueue = GetNewQueue(playingMusic);
    for (;;) {
        if (musicQueue.empty()) {
            if (!loop) {
                // Nothing follows the last track, so its end is computed: a start at 100 and a
                // length of 10 give 110.
                const double end = start + playingMusic->Length();
                engine::WaitUntil ended([end] { return DspNow() >= end; });
                co_await ended;
                // Not Stop(), which would stop the very routine that is executing here.
                StopTracks();
                co_return;
            }
            musicQueue = GetNewQueue(playingMusic);
            // A looping playlist of one track repeats it.
            if (musicQueue.empty()) musicQueue.push_back(playingMusic);
        }
        if (playingMusic->Loop()) co_return;  // it repeats by itself; nothing follows it

        QVMusicModel* next = musicQueue.front();
        musicQueue.pop_front();
        // The clock and the position come from one mixed block, so the successor starts on the very
        // sample after the current track's last.
        const engine::Mixer::VoiceClock clock = playingMusic->AudioSource()->Clock();
        const auto& clip = playingMusic->AudioSource()->Clip();
        // Position counts samples: with length 10, position 384000 at 48000 Hz is 8 seconds in,
        // leaving 2. Without a clip, or once the voice has ended, it is 0 and the successor starts
        // immediately.
        const double remaining = clip && clock.playing ? (playingMusic->Length() - clock.position / clip->Frequency()) : 0.0;
        next->Play(remaining, clock.dspTime);
        delayedMusic = next;
        const double startsAt = clock.dspTime + remaining;
        engine::WaitUntil successorStarted([startsAt] { return DspNow() >= startsAt; });
        co_await successorStarted;
        // Handed over only now, so that until the start a manual step still treats the old track
        // as current.
        playingMusic = next;
        delayedMusic = nullptr;
        start = startsAt;
    }
}

// Leaves playingMusic set, because callers still need it to find their position and to stop it.
void QVPlaylistModel::EndRoutine() {
    StopAllRoutines();
    if (delayedMusic) delayedMusic->Stop();
    delayedMusic = nullptr;
    musicQueue.clear();
}

void QVPlaylistModel::Stop() {
    if (!playingMusic) return;
    StopAllRoutines();
    StopTracks();
}

void QVPlaylistModel::StopTracks() {
    for (QVMusicModel* track : musicModels) track->Stop();
    delayedMusic = nullptr;
    playingMusic = nullptr;
    musicQueue.clear();
}

void QVPlaylistModel::PlayMusicClip(const std::string& musicName) {
    const auto it = std::find_if(musicModels.begin(), musicModels.end(), [&](QVMusicModel* m) { return m->Name() == musicName; });
    if (it == musicModels.end()) return;
    EndRoutine();
    // A track that is already current is not stopped, so if it is sounding it plays on without a
    // restart.
    if (*it != playingMusic && playingMusic) playingMusic->Stop();
    (*it)->Play();
    playingMusic = *it;
}

void QVPlaylistModel::NextMusic() { Step(1); }

void QVPlaylistModel::PreviousMusic() { Step(-1); }

void QVPlaylistModel::Step(int direction) {
    if (!playingMusic) return;
    EndRoutine();
    const auto count = static_cast<long>(musicModels.size());
    const long index = std::find(musicModels.begin(), musicModels.end(), playingMusic) - musicModels.begin();
    // The added count keeps the index positive, as % keeps the sign in C++: with 3 tracks,
    // stepping back from 0 gives (-1 + 3) % 3 = 2. Steps follow list order, even when shuffled.
    QVMusicModel* target = musicModels[static_cast<std::size_t>(((index + direction) % count + count) % count)];
    // Stop comes before Play because both may be the same track in a list of one; the reverse
    // order would silence it.
    playingMusic->Stop();
    target->Play();
    playingMusic = target;
}

}  // namespace QV::Modules::Music
