#include "engine/prefs/preference_store.h"

#include <utility>

#include "engine/prefs/memory_backend.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& CurrentStore() {
    static std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    return store;
}

template <typename T>
const T* Held(const PreferenceTable& table, std::string_view key) {
    const PreferenceValue* value = table.Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBackend> backend)
    : backend_(std::move(backend)), table_(backend_->Load()) {}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::make_unique<PreferenceStore>(std::make_unique<MemoryBackend>());
}

void PreferenceStore::Write(std::string_view key, PreferenceValue value) {
    if (table_.Set(key, std::move(value))) dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto* value = Held<std::int32_t>(table_, key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Held<float>(table_, key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Held<std::string>(table_, key);
    return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return table_.Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    if (table_.Erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (table_.Empty()) return;
    table_.Clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    if (!backend_->Store(table_)) return false;
    dirty_ = false;
    return true;
}

PreferenceStore& PreferenceStore::Current() { return *CurrentStore(); }

std::unique_ptr<PreferenceStore> PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
    if (!store) store = InMemory();
    CurrentStore().swap(store);
    return store;
}

ScopedPreferenceStore::ScopedPreferenceStore() : previous_(PreferenceStore::SetCurrent(nullptr)) {}

ScopedPreferenceStore::~ScopedPreferenceStore() { PreferenceStore::SetCurrent(std::move(previous_)); }

}  // namespace engine
