#include "engine/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr const char* kLanguageKey = "Localization/Language";

const ProcessState kLocalizationState{[] { Localization::Instance().Reset(); }};

std::filesystem::path Folder() { return Resources::Root() / "Localization"; }

bool IsSafeLanguage(const std::string& language) {
    return !language.empty() && std::all_of(language.begin(), language.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == ' ';
    });
}

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

const std::map<std::string, std::string>* Localization::Terms(const std::string& language) {
    if (auto it = loaded_.find(language); it != loaded_.end()) return &it->second;
    if (!IsSafeLanguage(language)) return nullptr;
    const auto path = Folder() / (language + ".json");
    std::ifstream file(path);
    if (!file) return nullptr;
    std::map<std::string, std::string> terms;
    try {
        const auto json = nlohmann::json::parse(file);
        for (const auto& [term, text] : json.items()) {
            if (text.is_string()) terms[term] = text.get<std::string>();
            else Log::Warning("The term '" + term + "' of " + path.string() + " is not a text; it is left out");
        }
    } catch (const std::exception& error) {
        Log::Error("The terms file " + path.string() + " is damaged: " + error.what());
    }
    return &loaded_.emplace(language, std::move(terms)).first->second;
}

void Localization::RememberLanguage() { PreferenceStore::Current().SetString(kLanguageKey, language_); }

void Localization::RestoreRememberedLanguage() {
    const auto& store = PreferenceStore::Current();
    if (store.HasKey(kLanguageKey)) SetLanguage(store.GetString(kLanguageKey));
}

bool Localization::SetLanguage(const std::string& language) {
    if (language == language_) return true;
    if (!Terms(language)) {
        Log::Warning("There are no terms for the language '" + language + "'; staying with " + language_);
        return false;
    }
    language_ = language;
    OnLanguageChanged.Emit();
    return true;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool Localization::HasTerm(const std::string& term) {
    const auto* terms = Terms(language_);
    return terms && terms->count(term) > 0;
}

std::string Localization::Get(const std::string& term) {
    if (const auto* terms = Terms(language_)) {
        if (auto it = terms->find(term); it != terms->end()) return it->second;
    }
    if (!warned_[language_ + "\n" + term]) {
        warned_[language_ + "\n" + term] = true;
        Log::Warning("The term '" + term + "' has no " + language_ + " text");
    }
    return term;
}

std::string Localization::Format(const std::string& term, const std::vector<std::string>& values) {
    const std::string text = Get(term);
    std::string result;
    // One pass, so a value that holds "{1}" itself is never replaced again.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        const std::string digits = close == std::string::npos ? std::string() : text.substr(at + 1, close - at - 1);
        if (!digits.empty() && digits.size() < 3 && digits.find_first_not_of("0123456789") == std::string::npos &&
            std::stoul(digits) < values.size()) {
            result += values[std::stoul(digits)];
            at = close;
            continue;
        }
        result += text[at];
    }
    return result;
}

void Localization::Reset() {
    language_ = "English";
    loaded_.clear();
    warned_.clear();
}

}  // namespace engine
