/*
 * Forwards ints, floats, texts, saving and removal one to one to the preference store, with no
 * cache or key prefix in between. QVDefaultSettingsModel builds its other forms on SetString and
 * GetString, so a change to text handling here reaches them too.
 */
#include "QV.Modules.Settings/Model/preference_store_settings_model.h"

#include "engine/prefs/preference_store.h"

namespace QV::Modules::Settings {
namespace {

// Looked up on every call: tests and start-up install the current store after models exist.
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

}  // namespace

// The text can hold zero bytes: the default model stores true as the four characters 1, 0, 0, 0.
// Pass the whole std::string on, since a C string would end at the first zero.
void PreferenceStoreSettingsModel::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void PreferenceStoreSettingsModel::SetInt(const std::string& key, std::int32_t value) { Store().SetInt(key, value); }
void PreferenceStoreSettingsModel::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

std::string PreferenceStoreSettingsModel::GetString(const std::string& key) { return Store().GetString(key); }
std::int32_t PreferenceStoreSettingsModel::GetInt(const std::string& key) { return Store().GetInt(key); }
float PreferenceStoreSettingsModel::GetFloat(const std::string& key) { return Store().GetFloat(key); }

void PreferenceStoreSettingsModel::Save() { Store().Save(); }
void PreferenceStoreSettingsModel::Delete(const std::string& key) { Store().DeleteKey(key); }
void PreferenceStoreSettingsModel::DeleteAll() { Store().DeleteAll(); }

}  // namespace QV::Modules::Settings
