#pragma once
// The interactive music service, made by the container behind IQVInteractiveMusicData,
// IQVInteractiveMusicCommand and IQVInteractiveMusicListener. At start-up it makes a model of every theme
// entry of "MusicModule" and loads each uniquely named one under its own "Interactive Music" object:
// theme > track > instrument objects, one looping, silent audio source per loop on its instrument's
// object, routed to the instrument's mixer group. At most one theme is current.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.Music/Interactive/interactive_music_interfaces.h"
#include "QV.Modules.Music/Types/qv_interactive_theme.h"
#include "engine/di/injectable.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace QV::Modules::Music {

class QVInteractiveMusicController final : public IQVInteractiveMusicData,
                                           public IQVInteractiveMusicCommand,
                                           public IQVInteractiveMusicListener,
                                           public engine::Injectable {
public:
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<MusicModule> Module() const override { return module_; }
    QVInteractiveThemeModel* CurrentInteractiveTheme() const override { return current_; }
    QVInteractiveTrackModel* CurrentInteractiveTrack() const override;
    bool IsPlaying() const override { return isPlaying_; }
    QVInteractiveTrackModel* GetInteractiveTrack(const QVInteractiveMusic& key) const override;
    const std::vector<std::unique_ptr<QVInteractiveThemeModel>>& InteractiveThemes() const override { return themes_; }
    float Strength() const override { return strength_; }
    void SetStrength(float strength) override { strength_ = strength; }

    void Switch(const QVInteractiveMusic& key) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Update() override;

    engine::Signal<QVInteractiveThemeModel&>& OnThemeLoaded() override { return onThemeLoaded_; }
    engine::Signal<QVInteractiveThemeModel&>& OnThemeSwitched() override { return onThemeSwitched_; }
    engine::Signal<QVInteractiveThemeModel&>& OnThemeUnloaded() override { return onThemeUnloaded_; }

    // Drops the loaded theme named by the key: with `absolute` its objects are destroyed and it must be
    // loaded anew, otherwise they are only deactivated.
    void UnloadTheme(const QVInteractiveTheme& key, bool absolute);

private:
    void Initialize();
    void LoadTheme(QVInteractiveThemeModel& theme);
    void LoadTrack(QVInteractiveThemeModel& theme, engine::SceneObject& parent, const QVInteractiveTrackContainer& entry);
    QVInteractiveThemeModel* FindTheme(const std::string& name) const;
    bool TrySwitchTheme(const std::string& name);

    std::shared_ptr<MusicModule> module_;
    QVInteractiveThemeModel* current_ = nullptr;
    bool isPlaying_ = false;
    float strength_ = 0;
    std::vector<std::unique_ptr<QVInteractiveThemeModel>> themes_;
    std::vector<QVInteractiveThemeModel*> loadedThemes_;  // unique names
    std::map<QVInteractiveThemeModel*, engine::Ref<engine::SceneObject>> themeObjects_;
    engine::Ref<engine::SceneObject> root_;
    engine::Signal<QVInteractiveThemeModel&> onThemeLoaded_;
    engine::Signal<QVInteractiveThemeModel&> onThemeSwitched_;
    engine::Signal<QVInteractiveThemeModel&> onThemeUnloaded_;
};

}  // namespace QV::Modules::Music
