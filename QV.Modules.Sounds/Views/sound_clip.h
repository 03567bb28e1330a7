#pragma once
// The view on each configured sound's node: it owns that sound's audio sources. It preloads them,
// plays each playback on a free source (making one when all are busy; sources are never destroyed),
// draws the playback's volume and pitch, picks among weighted variations, stops a non-looping playback
// by an unscaled timer of the clip's length plus 0.1 s, and stops playbacks on request. Only the
// sounds service drives it.
//
// Source objects: a Single sound "Hit" has children Hit_1, Hit_2, ...; variation i gets one node
// "Variation [i]" per source, each holding Hit-1, Hit-2, ... (counted per variation clip).

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace QV::Modules::Sounds {

class SoundClip : public QV::Core::QVView {
public:
    std::shared_ptr<ISoundCommand> SoundCommand;  // told when a playback stops
    std::string GroupName;
    std::string SoundName;
    engine::AudioMixerGroup MixerGroup;                   // resolved by the service
    const Sounds::SoundContainer* SoundContainer = nullptr;  // the entry; the service keeps the asset alive

    void Inject(engine::Injector& injector) override;

    // Starts a playback under id; a Variative sound goes to PlayVariative. overrideVolume 0 or more
    // replaces the volume drawn from the sound's range.
    void Play(const PlaybackId& id, bool loop, float overrideVolume);
    // Picks a variation and plays it; a pick of nothing plays and registers nothing.
    void PlayVariative(const PlaybackId& id, bool loop, float overrideVolume);
    // Stops the playback, deactivates its source's object and tells the service.
    void Stop(const PlaybackId& id);
    // Cancels every pending automatic stop and silences every playback; the service is not told.
    void StopAll();

    bool IsPlayingSounds() const;
    // False for an id that is not registered here.
    bool IsPlayingSound(const PlaybackId& id) const;

protected:
    void Init() override;

private:
    using Sources = std::vector<engine::AudioSource*>;

    engine::AudioSource* CreateSource();
    engine::AudioSource* CreateVariationSource(const std::shared_ptr<const engine::AudioClip>& clip);
    Sources& VariationSourcesOf(const std::shared_ptr<const engine::AudioClip>& clip);
    engine::AudioSource* FirstFree(const Sources& sources) const;
    engine::AudioSource* MakeSource(engine::SceneObject& parent, const std::string& name,
                                    const std::shared_ptr<const engine::AudioClip>& clip);
    void Start(engine::AudioSource& source, const PlaybackId& id, bool loop, float overrideVolume);
    void StopLater(const PlaybackId& id, double clipSeconds);
    // The clip of the next variation (Algorithms of the weighted pick), or nullptr.
    std::shared_ptr<const engine::AudioClip> GetNextVariationAudioClip();

    Sources sources;
    std::vector<std::pair<std::shared_ptr<const engine::AudioClip>, Sources>> variationSources;
    std::unordered_map<PlaybackId, engine::AudioSource*> playingSounds;
    std::unordered_map<PlaybackId, engine::Tween> playingTweens;
    std::vector<const VariativeSoundInfo*> playedSounds;  // the variation history
};

}  // namespace QV::Modules::Sounds
