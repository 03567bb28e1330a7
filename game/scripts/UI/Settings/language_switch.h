#pragma once
// One language of the settings menu, on the same object as its LocalizationButton. Apply makes
// it the current language when the game has its terms (a region variant such as
// "English (Canada)" or "Deutsch-AT" finds its language), remembers the choice for the next
// start and raises OnLangiageSwitch with the language now current; a language without terms
// changes nothing and raises nothing.

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace MX::Scripts::UI {

class LanguageSwitch final : public engine::Component {
public:
    std::string language;  // designer-set

    void Apply();

    // Starts with one empty handler, so raising it never finds it empty.
    static engine::Signal<const std::string&>& OnLangiageSwitch();
};

}  // namespace MX::Scripts::UI
