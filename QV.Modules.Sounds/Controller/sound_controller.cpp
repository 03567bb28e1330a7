/*
 * Plays the configured sounds through one SoundClip view per sound, built under the shared audio
 * object when the service starts. A play request goes from the key to the configuration entry and
 * its view, passes the activation delay and the limit on simultaneous playbacks, and returns an id
 * for later calls. playingSoundClips keeps the playbacks in starting order, and
 * canPlaySoundClipDict tells which views may start again. Stopping a view calls back into the
 * controller, so the list can change while a stop is under way.
 */
#include "QV.Modules.Sounds/Controller/sound_controller.h"

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Sounds/Controller/audio_manager.h"
#include "QV.Modules.Sounds/Views/sound_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace QV::Modules::Sounds {
namespace {

// Made in the parent's scene, which need not be the active one, so the node and its parent stay in
// the same scene.
engine::SceneObject& ChildOf(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::World::Current().CreateObject(name, parent.GetScene());
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

}  // namespace

SoundController::~SoundController() { *alive_ = false; }

void SoundController::Inject(engine::Injector& injector) {
    injector.PostInject([this] { Initialize(); });
}

void SoundController::Initialize() {
    module_ = QV::Core::QVModulesUtils::LoadModule<SoundsModule>();
    // Without the asset no views are made, and the play and stop calls find nothing to work on.
    if (!module_) return;
    engine::SceneObject& sounds = ChildOf(AudioManagerObject(), "Sounds");
    for (const SoundsGroupContainer& group : module_->SoundGroups) {
        engine::SceneObject& groupNode = ChildOf(sounds, group.Name);
        for (const SoundContainer& sound : group.Sounds) {
            auto* view = ChildOf(groupNode, sound.Name).AddComponent<SoundClip>();
            view->GroupName = group.Name;
            view->SoundName = sound.Name;
            // Points into the module's own list, so it holds only while module_ is kept and that
            // list is unchanged.
            view->SoundContainer = &sound;
            // The last assignment wins: a sound's override beats its group's, which beats the
            // module default.
            view->MixerGroup = module_->DefaultSoundMixerGroup;
            if (group.OverrideMixer) view->MixerGroup = group.SoundsGroupMixerGroup;
            if (sound.OverrideMixer) view->MixerGroup = sound.SoundsMixerGroup;
            // Ready at once: a sound may be played in the frame the service is made.
            if (view->HasWoken()) view->ExternalInject();
            soundClips.emplace_back(view);
            // Looking up a missing key would add it as false, so this entry is what lets the first
            // play through.
            canPlaySoundClipDict[view] = true;
        }
    }
    QV::Core::QVDebug::Log("[QV] - [Sounds] - Initialized");
}

// Searches by both names, since two groups may hold sounds of the same name. Views that are gone
// are skipped, and callers treat nullptr as nothing to do.
SoundClip* SoundController::ViewOf(const std::string& group, const std::string& sound) const {
    for (const auto& view : soundClips) {
        if (view && view->GroupName == group && view->SoundName == sound) return view.Get();
    }
    return nullptr;
}

PlaybackId SoundController::PlaySoundClip(const QVSound& sound, bool loop) { return Play(sound, loop, nullptr); }

PlaybackId SoundController::PlaySoundClipAtPosition(const QVSound& sound, engine::Vector3 position, bool loop) {
    return Play(sound, loop, &position);
}

PlaybackId SoundController::PlaySoundClipAtPosition(const QVSound& sound, const engine::Transform& transform, bool loop) {
    const engine::Vector3 position = transform.Position();
    return Play(sound, loop, &position);
}

// Common path of the play calls; a null place means no position was asked for. Each refusal
// returns a default id and leaves the playback list as it was.
PlaybackId SoundController::Play(const QVSound& sound, bool loop, const engine::Vector3* place) {
    if (!module_ || sound.IsNone()) return {};
    const std::string groupName = sound.GetLayerId(0);
    const std::string soundName = sound.GetLayerId(1);
    const SoundsGroupContainer* group = module_->FindGroup(groupName);
    const SoundContainer* entry = group ? group->FindSound(soundName) : nullptr;
    if (!entry || soundName.empty()) return {};
    SoundClip* view = ViewOf(groupName, soundName);
    // Tested before the limit, so a request that comes during the activation delay cannot displace
    // a playing sound.
    if (!view || !canPlaySoundClipDict[view]) return {};

    // A limit of zero or less means no limit. With a limit of 2 and two playbacks registered, a
    // third request is refused unless OverrideOnMaxReached is set.
    if (entry->MaxActiveCount > 0) {
        const auto sameSound = [&](const Registration& r) { return r.view && r.view->SoundName == entry->Name; };
        const auto count = std::count_if(playingSoundClips.begin(), playingSoundClips.end(), sameSound);
        if (count >= entry->MaxActiveCount) {
            if (!entry->OverrideOnMaxReached) return {};
            const auto earliest = std::find_if(playingSoundClips.begin(), playingSoundClips.end(), sameSound);
            StopSoundClip(earliest->id);
        }
    }

    const PlaybackId id = PlaybackId::New();
    // The sound has a single view, so without a place it stays where the last positioned call put
    // it.
    if (place) view->GetSceneObject().GetTransform().SetPosition(*place);
    // Registered before it plays, so a call back during Play already finds the entry.
    playingSoundClips.push_back({id, view});
    view->Play(id, loop, -1);
    // Blocks this sound until the delay has passed: with an ActivationDelay of 0.5, a request 0.3
    // later gets a default id.
    canPlaySoundClipDict[view] = false;
    // The delayed call may outlive the controller. It holds alive_ only weakly and leaves the
    // dictionary alone once that is gone; the view pointer serves just as a key and is not
    // followed.
    engine::Tweens::DelayedCall(entry->ActivationDelay, [this, alive = std::weak_ptr<bool>(alive_), view] {
        if (alive.lock()) canPlaySoundClipDict[view] = true;
    }).SetUnscaled(true);
    return id;
}

// Drops the registration without touching the view. An unknown id is ignored, so it does no harm
// to call this for a playback already removed.
void SoundController::Unregister(const PlaybackId& id) {
    const auto it = std::find_if(playingSoundClips.begin(), playingSoundClips.end(), [&](const Registration& r) { return r.id == id; });
    if (it != playingSoundClips.end()) playingSoundClips.erase(it);
}

void SoundController::StopSoundClip(const PlaybackId& id) {
    if (id.IsEmpty()) return;
    const auto it = std::find_if(playingSoundClips.begin(), playingSoundClips.end(), [&](const Registration& r) { return r.id == id; });
    if (it == playingSoundClips.end()) return;
    // Copied out because the erase below ends the registration that holds it.
    const engine::Ref<SoundClip> view = it->view;
    playingSoundClips.erase(it);
    // The view calls back here; the registration is already gone.
    if (view) view->Stop(id);
}

void SoundController::StopSounds(const QVSound& sound) {
    if (!module_ || sound.IsNone()) return;
    SoundClip* view = ViewOf(sound.GetLayerId(0), sound.GetLayerId(1));
    if (!view) return;
    view->StopAll();
    // Clears whatever registrations the view's own call backs have not already removed.
    std::erase_if(playingSoundClips, [&](const Registration& r) { return r.view.Get() == view; });
}

void SoundController::StopSoundsGroup(const QVSoundGroup& group) {
    if (!module_ || group.IsNone() || !module_->FindGroup(group.GetLayerId(0))) return;
    const std::string name = group.GetLayerId(0);
    // Walks a copy, since both StopAll and Unregister can remove entries from the live list during
    // the loop.
    const std::vector<Registration> registered = playingSoundClips;
    for (const Registration& registration : registered) {
        if (!registration.view || registration.view->GroupName != name) continue;
        registration.view->StopAll();
        Unregister(registration.id);
    }
}

void SoundController::SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) {
    if (snapshot.IsNone()) return;
    engine::World::Current().Service<engine::AudioSystem>().GetAudioMixer().TransitionTo(snapshot, duration);
}

bool SoundController::SoundsArePlaying(const QVSound& sound) const {
    if (!module_ || sound.IsNone()) return false;
    const std::string group = sound.GetLayerId(0);
    return std::any_of(soundClips.begin(), soundClips.end(),
                       [&](const engine::Ref<SoundClip>& view) { return view && view->GroupName == group && view->IsPlayingSounds(); });
}

bool SoundController::SoundIsPlaying(const PlaybackId& id) const {
    const auto it = std::find_if(playingSoundClips.begin(), playingSoundClips.end(), [&](const Registration& r) { return r.id == id; });
    // The registration alone is not enough; the view must still exist and confirm that it is
    // playing this id.
    return it != playingSoundClips.end() && it->view && it->view->IsPlayingSound(id);
}

std::vector<PlaybackId> SoundController::Playbacks() const {
    std::vector<PlaybackId> ids;
    for (const Registration& registration : playingSoundClips) ids.push_back(registration.id);
    return ids;
}

}  // namespace QV::Modules::Sounds
