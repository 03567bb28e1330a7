#pragma once
// What the interactive music service offers: themes switched by key, played, paused and stopped, and a
// strength that Update (called once per frame by its owner) hands to the current theme. Nothing throws:
// missing entries, duplicate names, a missing clip and playing without a theme are logged in debug mode
// and the operation does less.

#include <memory>
#include <vector>

#include "QV.Modules.Music/Interactive/interactive_music_models.h"
#include "QV.Modules.Music/Types/qv_interactive_music.h"
#include "engine/core/signal.h"

namespace QV::Modules::Music {

class IQVInteractiveMusicCommand {
public:
    virtual ~IQVInteractiveMusicCommand() = default;
    virtual void Switch(const QVInteractiveMusic& key) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Update() = 0;
};

class IQVInteractiveMusicData {
public:
    virtual ~IQVInteractiveMusicData() = default;
    virtual std::shared_ptr<MusicModule> Module() const = 0;
    virtual QVInteractiveThemeModel* CurrentInteractiveTheme() const = 0;
    virtual QVInteractiveTrackModel* CurrentInteractiveTrack() const = 0;
    virtual bool IsPlaying() const = 0;
    // The current track of the theme named by the key's first part, or nullptr.
    virtual QVInteractiveTrackModel* GetInteractiveTrack(const QVInteractiveMusic& key) const = 0;
    // Every theme model made, duplicates included.
    virtual const std::vector<std::unique_ptr<QVInteractiveThemeModel>>& InteractiveThemes() const = 0;
    virtual float Strength() const = 0;
    virtual void SetStrength(float strength) = 0;
};

class IQVInteractiveMusicListener {
public:
    virtual ~IQVInteractiveMusicListener() = default;
    virtual engine::Signal<QVInteractiveThemeModel&>& OnThemeLoaded() = 0;
    virtual engine::Signal<QVInteractiveThemeModel&>& OnThemeSwitched() = 0;
    virtual engine::Signal<QVInteractiveThemeModel&>& OnThemeUnloaded() = 0;
};

}  // namespace QV::Modules::Music
