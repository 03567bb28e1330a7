#pragma once
// The desktop game services' in-game screens: a list of best scores or achievements over the
// game, closed by the back key or its close control, and a short notice at the bottom of the
// screen (a saved picture's name) that fades after a few seconds. Times are unscaled.

#include <string>

#include "engine/native/desktop/local_game_services.h"
#include "engine/native/native_screen.h"
#include "engine/scene/component.h"

namespace engine::native {

class ServicesListScreen final : public NativeScreen {
public:
    // Replaces a list already open.
    static ServicesListScreen& Open(ServiceScreen screen, const ServiceRows& rows);
    void Update() override;
    void Close();

    // "not_bad" -> "Not Bad".
    static std::string TitleOf(const std::string& id);
};

class ScreenNotice final : public Component {
public:
    static constexpr float kSeconds = 3.5f;
    // Replaces a notice already shown.
    static ScreenNotice& Show(const std::string& text);
    void Update() override;

private:
    float remaining_ = kSeconds;
};

}  // namespace engine::native
