#pragma once
// Where a preference store keeps its entries between runs.

#include "engine/prefs/preference_table.h"

namespace engine {

class PreferenceBackend {
public:
    virtual ~PreferenceBackend() = default;

    // The stored entries; empty when nothing is stored. Never throws: a damaged store is
    // reported through the log and read as empty.
    virtual PreferenceTable Load() = 0;
    // Replaces the stored entries with `table`, all or nothing. Never throws: a failure is
    // logged, the previous copy stays as it was, and the result is false.
    virtual bool Store(const PreferenceTable& table) = 0;
};

}  // namespace engine
