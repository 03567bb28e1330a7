#pragma once
// The localization stand-in: terms per language, read from Localization/<Language>.json in the
// assets folder (an object of term -> text), a current language and a change event. Labels
// look their texts up here and follow the language when it changes.

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Localization {
public:
    static Localization& Instance();

    // "English" until changed.
    const std::string& CurrentLanguage() const { return language_; }
    // Switches and raises OnLanguageChanged; an unknown language (no file) logs a warning and
    // keeps the current one. Returns whether the language is now `language`.
    bool SetLanguage(const std::string& language);
    // The languages that have a terms file, sorted by name.
    std::vector<std::string> Languages() const;

    // The term's text in the current language; the term itself (a warning, once per term and
    // language) when the language does not have it.
    std::string Get(const std::string& term);
    bool HasTerm(const std::string& term);
    // The term's text with "{0}", "{1}", ... replaced by the values in turn (each place as often
    // as it occurs; a place without a value stays as it is), so a language orders its own words.
    std::string Format(const std::string& term, const std::vector<std::string>& values);

    Signal<> OnLanguageChanged;

    // The chosen language outlives a restart: RememberLanguage keeps the current one in the
    // current preference store (written with its next save), RestoreRememberedLanguage switches
    // back to it; nothing is stored or changed without a choice or for a language now missing.
    void RememberLanguage();
    void RestoreRememberedLanguage();

    // Forgets the loaded terms and goes back to English (tests, and a fresh start-up).
    void Reset();

private:
    const std::map<std::string, std::string>* Terms(const std::string& language);

    std::string language_ = "English";
    std::map<std::string, std::map<std::string, std::string>> loaded_;
    std::map<std::string, bool> warned_;
};

}  // namespace engine
