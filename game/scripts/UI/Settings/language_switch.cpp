/*
 * Resolves the designer's language name to one that has terms, switches to it, remembers it and
 * then tells the listeners. Each step depends on the one before, so a refused language is neither
 * stored nor announced.
 */
#include "game/scripts/UI/Settings/language_switch.h"

#include "engine/localization/localization.h"

namespace MX::Scripts::UI {

namespace {

// The language among those with terms that `name` names, itself or as a region variant.
std::string KnownLanguage(const std::string& name) {
    for (const std::string& known : engine::Localization::Instance().Languages()) {
        if (name == known) return known;
        if (name.size() > known.size() && name.compare(0, known.size(), known) == 0) {
            // The separator check stops a mere prefix from matching: "English (Canada)" continues
            // with a space after "English" and is accepted, while "Englishman" is not.
            const char next = name[known.size()];
            if (next == ' ' || next == '-' || next == '_') return known;
        }
    }
    return {};
}

}  // namespace

engine::Signal<const std::string&>& LanguageSwitch::OnLangiageSwitch() {
    static engine::Signal<const std::string&> signal;
    static engine::Connection empty = signal.Connect([](const std::string&) {});
    return signal;
}

void LanguageSwitch::Apply() {
    const std::string known = KnownLanguage(language);
    auto& localization = engine::Localization::Instance();
    if (known.empty() || !localization.SetLanguage(known)) return;
    localization.RememberLanguage();
    // Listeners get the name now current, not the region variant set on this component.
    OnLangiageSwitch().Emit(localization.CurrentLanguage());
}

}  // namespace MX::Scripts::UI
