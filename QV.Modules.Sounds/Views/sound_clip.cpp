/*
 * Runs the playbacks of one configured sound on a pool of audio sources that grows on demand. Play
 * or PlayVariative finds a free source, Start configures it and registers it under the playback's
 * id, and StopLater schedules the end of a non-looping one. Stop undoes the registration and
 * reports to the service. The map from id to source is the shared state: it decides which sources
 * are free, what a stop acts on and what the queries answer. SoundContainer, SoundName and
 * MixerGroup must be set before sources are made, as their creation reads them.
 */
#include "QV.Modules.Sounds/Views/sound_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/di/injectable.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace QV::Modules::Sounds {
namespace {

constexpr double kStopMargin = 0.1;  // seconds after the clip's end

// The first index whose weight reaches a uniform draw over the summed weights; the last when none does.
std::size_t Choose(const std::vector<float>& weights) {
    // Needs a non-empty list, which the caller ensures. With weights 1 and 3 and a draw of 0.5, r
    // starts at 2; the first weight is below it, so r drops to 1, and 3 >= 1 selects index 1. If
    // all weights are 0, r is 0 and index 0 is chosen.
    float total = 0;
    for (float weight : weights) total += weight;
    float r = total * engine::Random::Value();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= r) return i;
        r -= weights[i];
    }
    // Reached when rounding in the subtractions leaves r slightly above the last weight.
    return weights.size() - 1;
}

// The tolerance is relative for values above 1 and a fixed 1e-6 below that, so weights near zero
// can still match.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

}  // namespace

void SoundClip::Inject(engine::Injector& injector) {
    injector.Member(SoundCommand);
    QVView::Inject(injector);
}

void SoundClip::Init() {
    // Without a configuration entry there is nothing to preload, and Play refuses for the same
    // reason.
    if (!SoundContainer) return;
    if (SoundContainer->SoundsType == SoundTypes::Single) {
        for (int i = 0; i < SoundContainer->PreloadCount; ++i) CreateSource();
        // Preloaded objects wait inactive until Start activates them.
        for (engine::AudioSource* source : sources) source->GetSceneObject().SetActive(false);
    } else if (SoundContainer->SoundsType == SoundTypes::Variative) {
        for (const VariativeSoundInfo& variation : SoundContainer->Variations) {
            for (int i = 0; i < SoundContainer->PreloadCount; ++i) CreateVariationSource(variation.SoundClip);
        }
        for (auto& [clip, list] : variationSources) {
            for (engine::AudioSource* source : list) source->GetSceneObject().SetActive(false);
        }
    }
}

engine::AudioSource* SoundClip::MakeSource(engine::SceneObject& parent, const std::string& name,
                                           const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, parent.GetScene());
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    // The group is handed over once, at creation; changing MixerGroup later doesn't reach sources
    // that already exist.
    source->SetOutputAudioMixerGroup(MixerGroup);
    return source;
}

engine::AudioSource* SoundClip::CreateSource() {
    const std::string name = SoundName + "_" + std::to_string(sources.size() + 1);
    sources.push_back(MakeSource(GetSceneObject(), name, SoundContainer->SoundClip));
    return sources.back();
}

// Lists are keyed by clip, so two variations with the same clip share one pool. The reference
// points into a vector and holds only until another new clip is added.
SoundClip::Sources& SoundClip::VariationSourcesOf(const std::shared_ptr<const engine::AudioClip>& clip) {
    for (auto& [known, list] : variationSources) {
        if (known == clip) return list;
    }
    return variationSources.emplace_back(clip, Sources{}).second;
}

engine::AudioSource* SoundClip::CreateVariationSource(const std::shared_ptr<const engine::AudioClip>& clip) {
    Sources& list = VariationSourcesOf(clip);
    // The index is the clip's place in variationSources, in order of first use. The search ends
    // because VariationSourcesOf has just ensured that an entry exists.
    std::size_t index = 0;
    while (variationSources[index].first != clip) ++index;
    engine::SceneObject& node = engine::World::Current().CreateObject("Variation [" + std::to_string(index) + "]",
                                                                      GetSceneObject().GetScene());
    node.GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
    // Variation sources play through the resolved group too, so the sound switch silences them.
    list.push_back(MakeSource(node, SoundName + "-" + std::to_string(list.size() + 1), clip));
    return list.back();
}

engine::AudioSource* SoundClip::FirstFree(const Sources& list) const {
    for (engine::AudioSource* source : list) {
        if (source->IsPlaying()) continue;
        // A silent source may still belong to a playback whose stop timer is pending. At normal
        // pitch a 2 s clip falls silent at 2.0 s but is released at 2.1 s; reusing its source at
        // 2.05 s would let the old timer cut the new playback off.
        const bool registered = std::any_of(playingSounds.begin(), playingSounds.end(),
                                            [&](const auto& entry) { return entry.second == source; });
        if (!registered) return source;
    }
    return nullptr;
}

void SoundClip::Start(engine::AudioSource& source, const PlaybackId& id, bool loop, float overrideVolume) {
    // Reading the ranges into floats draws the values, so a volume is drawn even when
    // overrideVolume replaces it. An override of 0 plays silently, while a negative one, such as
    // -1, keeps the drawn volume.
    const float drawn = SoundContainer->Volume;
    const float pitch = SoundContainer->Pitch;
    source.GetSceneObject().SetActive(true);
    source.SetLoop(loop);
    source.SetVolume(overrideVolume >= 0 ? overrideVolume : drawn);
    source.SetPitch(pitch);
    source.Play();
    playingSounds[id] = &source;
}

void SoundClip::StopLater(const PlaybackId& id, double clipSeconds) {
    // The timer ignores the pitch: a slowed clip is cut at its unslowed length.
    playingTweens[id] = engine::Tweens::DelayedCall(static_cast<float>(clipSeconds + kStopMargin), [this, id] {
                            Stop(id);
                            playingTweens.erase(id);
                        })
                            .SetUnscaled(true)
                            .SetTarget(GetSceneObject());
}

void SoundClip::Play(const PlaybackId& id, bool loop, float overrideVolume) {
    if (!SoundContainer) return;
    if (SoundContainer->SoundsType == SoundTypes::Variative) {
        PlayVariative(id, loop, overrideVolume);
        return;
    }
    engine::AudioSource* source = FirstFree(sources);
    if (!source) source = CreateSource();
    Start(*source, id, loop, overrideVolume);
    // A loop gets no timer and lasts until Stop or StopAll.
    if (loop) return;
    if (!source->Clip()) {
        engine::Log::Warning("There's no audio clip assigned to Sounds Module");
        return;
    }
    StopLater(id, source->Clip()->LengthSeconds());
}

void SoundClip::PlayVariative(const PlaybackId& id, bool loop, float overrideVolume) {
    const auto clip = GetNextVariationAudioClip();
    // Covers an empty variation list, a generation mode that selects nothing and a chosen
    // variation without a clip. The id is then not registered here, so later queries on it answer
    // false.
    if (!clip) return;
    const auto& variations = SoundContainer->Variations;
    if (std::none_of(variations.begin(), variations.end(), [&](const VariativeSoundInfo& v) { return v.SoundClip == clip; })) {
        return;
    }
    engine::AudioSource* source = FirstFree(VariationSourcesOf(clip));
    if (!source) source = CreateVariationSource(clip);
    Start(*source, id, loop, overrideVolume);
    if (!loop) StopLater(id, clip->LengthSeconds());
}

std::shared_ptr<const engine::AudioClip> SoundClip::GetNextVariationAudioClip() {
    const auto& variations = SoundContainer->Variations;
    if (variations.empty()) return nullptr;
    std::vector<float> weights;
    for (const VariativeSoundInfo& variation : variations) weights.push_back(variation.Weight);
    // The weighted draw picks a weight, not yet a variation; all variations of about that weight
    // then compete equally. With weights 1, 1 and 2, the weight 1 pair wins half the draws, which
    // gives each of the two a quarter.
    const float picked = weights[Choose(weights)];
    std::vector<const VariativeSoundInfo*> candidates;
    for (const VariativeSoundInfo& variation : variations) {
        if (Approximately(variation.Weight, picked)) candidates.push_back(&variation);
    }
    // One history serves all weights. Clearing it once it is as long as the candidate list keeps
    // it shorter than that list, so RandomExcept has at least one unplayed candidate left. With
    // two equal variations A and B, the third pick starts a new round and may repeat the second.
    if (playedSounds.size() >= candidates.size()) playedSounds.clear();
    const auto played = [&](const VariativeSoundInfo* v) {
        return std::find(playedSounds.begin(), playedSounds.end(), v) != playedSounds.end();
    };
    const VariativeSoundInfo* choice = nullptr;
    if (SoundContainer->VariativeGeneration == VariativeSoundTypes::Random) {
        choice = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else if (SoundContainer->VariativeGeneration == VariativeSoundTypes::RandomExcept) {
        std::erase_if(candidates, played);
        if (!candidates.empty()) {
            choice = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        }
    }
    if (!choice) return nullptr;
    // Skipping duplicates keeps the history's length equal to the number of distinct variations
    // played, which the size comparison above depends on.
    if (!played(choice)) playedSounds.push_back(choice);
    return choice->SoundClip;
}

void SoundClip::Stop(const PlaybackId& id) {
    const auto it = playingSounds.find(id);
    if (it == playingSounds.end()) return;
    engine::AudioSource* source = it->second;
    source->GetSceneObject().SetActive(false);
    source->Stop();
    // The entry goes before the service is told, so if the service calls Stop again for this id,
    // that call finds nothing and returns.
    playingSounds.erase(it);
    if (SoundCommand) SoundCommand->StopSoundClip(id);
}

// Unlike Stop, this leaves the source objects active; FirstFree ignores that flag, so they can be
// reused.
void SoundClip::StopAll() {
    for (auto& [id, timer] : playingTweens) timer.Kill(false);
    for (auto& [id, source] : playingSounds) source->Stop();
    playingSounds.clear();
    playingTweens.clear();
}

// Asks the sources rather than the map, so a playback that has fallen silent but awaits its stop
// timer counts as not playing.
bool SoundClip::IsPlayingSounds() const {
    return std::any_of(playingSounds.begin(), playingSounds.end(), [](const auto& entry) { return entry.second->IsPlaying(); });
}

bool SoundClip::IsPlayingSound(const PlaybackId& id) const {
    const auto it = playingSounds.find(id);
    return it != playingSounds.end() && it->second->IsPlaying();
}

}  // namespace QV::Modules::Sounds
