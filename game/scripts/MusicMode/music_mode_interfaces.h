#pragma once
// What the music-mode controller offers: the saved songs and the current one (IMusicModeData),
// opening, adding, deleting songs and reporting progress (IMusicModeCommand), and its events
// (IMusicModeListener). One MusicModeController stands behind all three.
//
// Songs are compared by TrackId when opening and adding, and by identity (the same record
// object) when deleting.

#include <memory>

#include "game/scripts/MusicMode/track_container.h"
#include "engine/core/signal.h"

namespace engine {
class AudioClip;
}

namespace MX::Scripts::MusicMode {

using AudioClipPtr = std::shared_ptr<const engine::AudioClip>;

class IMusicModeCommand {
public:
    virtual ~IMusicModeCommand() = default;
    // The current song again (same TrackId): OnReloadTrack. Any other: it becomes current, OnLoadNewTrack.
    virtual void LoadTrack(const TrackPtr& track) = 0;
    // Leaves no current song when it has the current song's TrackId; removes this very record
    // from the saved list and stores the list. On iPhone the copy the music-library import made
    // ("<TrackId>.m4a", or another extension) is deleted too; a file the player picked never is.
    virtual void DeleteTrack(const TrackPtr& track) = 0;
    // Raises the current song's progress; values below its progress, and 100 or more, are ignored.
    // Stored only at the next game over in music mode.
    virtual void UpdateCurrentTrackProgress(float progress) = 0;
    // Adds a song the player picked and makes it current, unless its TrackId is already saved,
    // its title or path is empty, no file is at its path, or a text is not UTF-8 (warned).
    virtual void SaveTrack(const TrackPtr& track) = 0;
};

class IMusicModeData {
public:
    virtual ~IMusicModeData() = default;
    virtual AudioClipPtr CurrentAudioClip() const = 0;
    virtual void SetCurrentAudioClip(AudioClipPtr clip) = 0;
    // A blank record (empty texts) until a song is opened; nullptr once the current song is deleted.
    virtual TrackPtr CurrentTrackContainer() const = 0;
    virtual const TracksContainer& SavedTracks() const = 0;
};

class IMusicModeListener {
public:
    virtual ~IMusicModeListener() = default;
    virtual engine::Signal<const TrackPtr&>& OnLoadNewTrack() = 0;
    virtual engine::Signal<>& OnReloadTrack() = 0;
    // A music-mode game over copied the current song's progress to its saved record.
    virtual engine::Signal<const TrackPtr&>& OnUpdateTrackData() = 0;
};

}  // namespace MX::Scripts::MusicMode
