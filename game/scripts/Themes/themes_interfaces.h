#pragma once
// What the themes controller offers: the current theme and its mode (IThemesData), colour
// switches (IThemesCommand) and an event per colour (IThemesListener).
//
// Callers: the enemy view sets the enemy colour at each type switch and asks for a player
// colour when it loads; the music-mode view sets the enemy colour from the music; the
// game-over menu asks for a new player colour before each run; the settings screen sets the
// background mode: automatic (true, the current day flag), day (false, true), night (false, false).

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "game/scripts/Themes/theme_container.h"

namespace MX::Scripts::Themes {

class IThemesCommand {
public:
    virtual ~IThemesCommand() = default;
    // Sets the enemy colour and raises OnEnemyColorChange with it.
    virtual void SwitchEnemyColor(engine::Color color) = 0;
    // A random designer player colour unequal (all four channels) to the enemy colour; none
    // left: clear black (0, 0, 0, 0). Raises OnPlayerColorChange with it.
    virtual void SwitchPlayerColor() = 0;
    // Sets the mode (with autoSwitch the clock decides the day flag), recolours the background
    // from the day or night colour, stores both flags, raises OnBackgroundColorChange. Does
    // nothing without a themes asset.
    virtual void SwitchBackgroundColor(bool autoSwitch, bool isDay) = 0;
};

class IThemesData {
public:
    virtual ~IThemesData() = default;
    virtual const ThemeContainer& CurrentTheme() const = 0;
    virtual bool AutoSwitch() const = 0;
    virtual bool IsDay() const = 0;
};

class IThemesListener {
public:
    virtual ~IThemesListener() = default;
    virtual engine::Signal<engine::Color>& OnEnemyColorChange() = 0;
    virtual engine::Signal<engine::Color>& OnPlayerColorChange() = 0;
    virtual engine::Signal<engine::Color>& OnBackgroundColorChange() = 0;
};

}  // namespace MX::Scripts::Themes
