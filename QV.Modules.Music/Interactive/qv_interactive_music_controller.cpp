/*
 * Builds the themes of the music module as a tree of scene objects with one audio source per loop,
 * then forwards playback to the current theme. Layer 0 of a key names the theme, and the whole key
 * names the track in it. Switch has to come before Play, because it is what sets current_, and
 * Stop clears it again. themes_ owns the models; loadedThemes_, themeObjects_ and current_ only
 * point at them. The strength reaches the theme through Play and each Update.
 */
#include "QV.Modules.Music/Interactive/qv_interactive_music_controller.h"

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Music {
namespace {

using QV::Core::QVDebug;

engine::SceneObject& CreateChild(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, parent ? parent->GetScene() : nullptr);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

}  // namespace

void QVInteractiveMusicController::Inject(engine::Injector& injector) {
    injector.PostInject([this] { Initialize(); });
}

void QVInteractiveMusicController::Initialize() {
    module_ = QV::Core::QVModulesUtils::LoadModule<MusicModule>();
    if (!module_) return;
    for (const QVInteractiveThemeContainer& entry : module_->InteractiveThemes) {
        // The model is stored before the duplicate check, so themes_ also keeps duplicates: names
        // A, B, A give three models but two loaded themes. FindTheme returns the first match, so
        // the second A is not reached by name.
        themes_.push_back(std::make_unique<QVInteractiveThemeModel>(module_, entry.Name));
        QVInteractiveThemeModel& theme = *themes_.back();
        const auto same = [&](const QVInteractiveThemeModel* loaded) { return loaded->Name == theme.Name; };
        if (std::any_of(loadedThemes_.begin(), loadedThemes_.end(), same)) {
            QVDebug::LogWarning("Please rename some fucking themes");
            continue;
        }
        loadedThemes_.push_back(&theme);
        root_ = &CreateChild(nullptr, "Interactive Music");
        LoadTheme(theme);
    }
}

void QVInteractiveMusicController::LoadTheme(QVInteractiveThemeModel& theme) {
    if (const auto it = themeObjects_.find(&theme); it != themeObjects_.end() && it->second) {
        it->second->SetActive(true);
        theme.Stop();
        onThemeLoaded_.Emit(theme);
        return;
    }
    engine::SceneObject& object = CreateChild(root_.Get(), theme.Name);
    const QVInteractiveThemeContainer* entry = QV::Core::FindNamed(module_->InteractiveThemes, theme.Name);
    if (!entry) {
        QVDebug::LogError("Theres no such Theme");
        return;
    }
    for (const auto& [loaded, loadedObject] : themeObjects_) {
        if (loaded->Name == theme.Name && loadedObject) {
            QVDebug::LogErrorFormat("Theme {0} already exists!", theme.Name);
            return;
        }
    }
    for (const QVInteractiveTrackContainer& track : entry->Tracks) LoadTrack(theme, object, track);
    if (themeObjects_.empty()) current_ = nullptr;
    // Registered before the signal, so a handler that calls back into the controller already finds
    // the theme loaded.
    themeObjects_[&theme] = &object;
    onThemeLoaded_.Emit(theme);
}

void QVInteractiveMusicController::LoadTrack(QVInteractiveThemeModel& theme, engine::SceneObject& parent,
                                             const QVInteractiveTrackContainer& entry) {
    engine::SceneObject& trackObject = CreateChild(&parent, entry.Name);
    auto track = std::make_unique<QVInteractiveTrackModel>(module_, entry);
    for (const QVInteractiveInstrumentContainer& instrumentEntry : entry.Instruments) {
        engine::SceneObject& instrumentObject = CreateChild(&trackObject, instrumentEntry.Name);
        QVInteractiveInstrumentModel& instrument =
            track->AddInstrument(instrumentEntry.Name, instrumentEntry.Weight, instrumentEntry.FadeIn, instrumentEntry.FadeOut);
        for (const QVInteractiveLoopContainer& loop : instrumentEntry.Loops) {
            auto* source = instrumentObject.AddComponent<engine::AudioSource>();
            // Sources start silent: fades in begin from here, and Accuracy runs every source of a
            // track whether its loop is chosen or not.
            source->SetVolume(0);
            source->SetLoop(true);
            source->SetOutputAudioMixerGroup(instrumentEntry.Mixer);
            source->SetClip(loop.Clip);
            // The volume is the mean of both settings, not their product: loop 0.8 and instrument
            // 0.4 give 0.6, and an instrument at 0 still leaves half the loop's volume. The loop's
            // constructor clamps the result to 0..1.
            instrument.AddLoop(*source, (loop.Volume + instrumentEntry.Volume) / 2);
            track->SeeClip(loop.Clip.get());
        }
    }
    // Moving the unique_ptr doesn't move the track, so the pointers its instruments hold to it
    // stay valid.
    theme.InteractiveTracks.push_back(std::move(track));
}

QVInteractiveThemeModel* QVInteractiveMusicController::FindTheme(const std::string& name) const {
    for (const auto& theme : themes_) {
        if (theme->Name == name) return theme.get();
    }
    return nullptr;
}

QVInteractiveTrackModel* QVInteractiveMusicController::CurrentInteractiveTrack() const {
    return current_ ? current_->CurrentInteractiveTrack : nullptr;
}

QVInteractiveTrackModel* QVInteractiveMusicController::GetInteractiveTrack(const QVInteractiveMusic& key) const {
    QVInteractiveThemeModel* theme = key.IsNone() ? nullptr : FindTheme(key.GetLayerId(0));
    return theme ? theme->CurrentInteractiveTrack : nullptr;
}

// Returns true only when current_ changes; an empty or unknown name and the theme that is already
// current give false.
bool QVInteractiveMusicController::TrySwitchTheme(const std::string& name) {
    QVInteractiveThemeModel* theme = name.empty() ? nullptr : FindTheme(name);
    if (!theme) return false;
    // contains is tested first, because operator[] would insert an empty entry for a theme that
    // has none. An entry whose object is gone is loaded again.
    if (!themeObjects_.contains(theme) || !themeObjects_[theme]) LoadTheme(*theme);
    if (current_ && current_->Name == theme->Name) return false;
    if (current_ && current_->IsPlaying) current_->Stop();
    current_ = theme;
    return true;
}

void QVInteractiveMusicController::Switch(const QVInteractiveMusic& key) {
    if (key.IsNone()) return;
    // Read before TrySwitchTheme, which stops the old theme and would lose the answer.
    const bool wasPlaying = current_ && current_->IsPlaying;
    TrySwitchTheme(key.GetLayerId(0));
    if (!current_) return;
    // True when a playing theme was replaced by an idle one, so the new theme starts with the
    // key's track and the signal goes out. In the other cases only the track changes, and
    // wasPlaying decides whether a theme without a current track starts it at once.
    if (wasPlaying && !current_->IsPlaying) {
        current_->Play(key);
        onThemeSwitched_.Emit(*current_);
    } else {
        current_->SwitchTrack(key, wasPlaying);
    }
}

void QVInteractiveMusicController::Play() {
    isPlaying_ = true;
    if (!current_) {
        QVDebug::LogError("The main interactive track is null please switch to any theme before playing");
        return;
    }
    // The strength set before playing is the one the first instruments follow.
    current_->CurrentStrength = strength_;
    current_->Play();
}

// isPlaying_ stays set; the paused theme ignores Update through its own flag, and Play resumes it.
void QVInteractiveMusicController::Pause() {
    if (current_) current_->Pause();
}

void QVInteractiveMusicController::Stop() {
    if (!current_) return;
    isPlaying_ = false;
    current_->Stop();
    // Forgets the theme as well, so Play logs an error until Switch has chosen one again.
    current_ = nullptr;
}

void QVInteractiveMusicController::Update() {
    if (isPlaying_ && current_) current_->Update(strength_);
}

// With absolute the scene object is destroyed and its entry erased; without it the object is only
// deactivated and the entry stays. The model remains in themes_ either way, so the reference is
// still valid for the signal.
void QVInteractiveMusicController::UnloadTheme(const QVInteractiveTheme& key, bool absolute) {
    for (auto it = themeObjects_.begin(); it != themeObjects_.end(); ++it) {
        QVInteractiveThemeModel& theme = *it->first;
        if (theme.Name != key.Name()) continue;
        if (current_ == &theme) current_ = nullptr;
        if (absolute) {
            if (it->second) engine::World::Current().Destroy(*it->second);
            themeObjects_.erase(it);
        } else if (it->second) {
            it->second->SetActive(false);
        }
        onThemeUnloaded_.Emit(theme);
        // The loop must end here, since erase has made the iterator invalid.
        return;
    }
}

}  // namespace QV::Modules::Music
