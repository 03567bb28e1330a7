/*
 * Keeps preferences in a table loaded once from a backend and written back by Save. Setters and
 * deletions go through the table, whose result tells whether anything changed, and that alone
 * raises the dirty flag Save looks at. Getters share one typed lookup that falls back and warns on
 * a kind mismatch. A process-wide current store can be swapped, and the scoped class uses that
 * swap to isolate a stretch of code.
 */
#include "engine/prefs/preference_store.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/prefs/memory_backend.h"
#include "engine/prefs/preference_value_json.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& CurrentStore() {
    static std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    return store;
}

// The callback discards the store that SetCurrent returns, so changes not yet saved in it are
// lost.
const ProcessState kCurrentStoreState{[] { PreferenceStore::SetCurrent(nullptr); }};

// Indexed by PreferenceValue::index(), so the order must match the variant's alternatives: int 0,
// float 1, string 2.
constexpr const char* kKindNames[] = {"an int", "a float", "a string"};

template <typename T>
std::size_t KindOf() {
    return PreferenceValue(T{}).index();
}

}  // namespace

// The result points into table_, so it must be used before the next change; the getters copy from
// it at once.
template <typename T>
const T* PreferenceStore::Held(std::string_view key) const {
    const PreferenceValue* value = table_.Find(key);
    if (value == nullptr) return nullptr;
    if (const T* held = std::get_if<T>(value)) return held;
    // Once per key and kind asked for: a getter may run every frame.
    if (kindWarnings_.emplace(std::string(key), KindOf<T>()).second) {
        // The key goes through EncodeText because dump() throws on a string that is not valid
        // UTF-8, and keys may hold any bytes.
        Log::Warning("[Preferences] " + EncodeText(key).dump() + " holds " + kKindNames[value->index()] + ", not " +
                     kKindNames[KindOf<T>()] + ": the default is used until it is set again");
    }
    return nullptr;
}

// `backend` must not be null. The load relies on backend_ being declared before table_ in the
// class, since members are initialised in declaration order.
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
    const auto* value = Held<std::int32_t>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Held<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Held<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return table_.Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    if (table_.Erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    // Leaves dirty_ alone: if earlier deletions emptied the table, their pending save still
    // stands.
    if (table_.Empty()) return;
    table_.Clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    if (!backend_->Store(table_)) return false;
    // Cleared after Store has succeeded, so a failed save is tried again on the next call.
    dirty_ = false;
    return true;
}

PreferenceStore& PreferenceStore::Current() { return *CurrentStore(); }

std::unique_ptr<PreferenceStore> PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
    // Keeps the current pointer non-null, which Current relies on when it dereferences it.
    if (!store) store = InMemory();
    CurrentStore().swap(store);
    return store;
}

ScopedPreferenceStore::ScopedPreferenceStore() : previous_(PreferenceStore::SetCurrent(nullptr)) {}

// The temporary store comes back from SetCurrent and is destroyed here. Nested scopes must end in
// reverse order, or the wrong store is restored.
ScopedPreferenceStore::~ScopedPreferenceStore() { PreferenceStore::SetCurrent(std::move(previous_)); }

}  // namespace engine
