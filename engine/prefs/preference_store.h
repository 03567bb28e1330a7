#pragma once
// The engine's persistent key-value preferences: signed 32-bit ints, floats and strings under
// byte-string keys, one entry per key. Changes stay in memory until Save. Main thread only.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/preference_backend.h"
#include "engine/prefs/preference_table.h"

namespace engine {

class PreferenceStore {
public:
    // Loads the backend's entries at once.
    explicit PreferenceStore(std::unique_ptr<PreferenceBackend> backend);
    // A store whose saves go nowhere but memory.
    static std::unique_ptr<PreferenceStore> InMemory();

    // A setter replaces the key's entry of any kind; a getter returns `fallback` when the key
    // is missing or holds another kind, which is logged as a warning (once per key and kind).
    // Strings and keys may hold any bytes.
    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the entries through the backend when they changed since the last save (so it is
    // cheap to call often). False when the backend failed, which it has logged; the changes
    // are then kept for the next save. Never throws.
    bool Save();

    // The process-wide store the framework uses; an in-memory one until another is installed.
    static PreferenceStore& Current();
    // Installs `store` (nullptr: a fresh in-memory store) and returns the previous one, unsaved.
    static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);

private:
    void Write(std::string_view key, PreferenceValue value);
    // The value under key when it is of kind T; warns when the key holds another kind.
    template <typename T>
    const T* Held(std::string_view key) const;

    std::unique_ptr<PreferenceBackend> backend_;
    PreferenceTable table_;
    bool dirty_ = false;
    mutable std::set<std::pair<std::string, std::size_t>> kindWarnings_;  // (key, kind asked for)
};

// Installs a fresh in-memory current store for its scope and restores the previous one after.
class ScopedPreferenceStore {
public:
    ScopedPreferenceStore();
    ~ScopedPreferenceStore();
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

    PreferenceStore* operator->() const { return &PreferenceStore::Current(); }
    PreferenceStore& operator*() const { return PreferenceStore::Current(); }

private:
    std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace engine
