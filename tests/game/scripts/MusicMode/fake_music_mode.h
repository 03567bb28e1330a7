/*
 * Takes the place of the music-mode controller behind its data, command and listener interfaces at
 * once. Load and delete requests become texts in calls, saved tracks are collected in a list, and
 * the signals are public so that a test can emit them.
 */
#pragma once
// The music-mode controller as its views see it: saved tracks set by the test, every command noted.

#include <string>
#include <vector>

#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace MX::Scripts::MusicMode::testing {

struct FakeMusicMode final : IMusicModeData, IMusicModeCommand, IMusicModeListener {
    // Filled by SaveTrack and separate from tracks, which SavedTracks returns: a saved track does
    // not show up there unless the test puts it in.
    std::vector<TrackPtr> saved;
    AudioClipPtr clip;
    TracksContainer tracks;
    engine::Signal<const TrackPtr&> onLoadNewTrack, onUpdateTrackData;
    engine::Signal<> onReloadTrack;

    std::vector<std::string> calls;  // "LoadTrack <id>", "DeleteTrack <id>"

    // The track is dereferenced for its id, so it must not be null.
    void LoadTrack(const TrackPtr& track) override { calls.push_back("LoadTrack " + track->TrackId); }
    void DeleteTrack(const TrackPtr& track) override { calls.push_back("DeleteTrack " + track->TrackId); }
    void UpdateCurrentTrackProgress(float) override {}
    void SaveTrack(const TrackPtr& track) override { saved.push_back(track); }
    AudioClipPtr CurrentAudioClip() const override { return clip; }
    void SetCurrentAudioClip(AudioClipPtr value) override { clip = std::move(value); }
    TrackPtr CurrentTrackContainer() const override { return nullptr; }
    const TracksContainer& SavedTracks() const override { return tracks; }
    engine::Signal<const TrackPtr&>& OnLoadNewTrack() override { return onLoadNewTrack; }
    engine::Signal<>& OnReloadTrack() override { return onReloadTrack; }
    engine::Signal<const TrackPtr&>& OnUpdateTrackData() override { return onUpdateTrackData; }
};

}  // namespace MX::Scripts::MusicMode::testing
