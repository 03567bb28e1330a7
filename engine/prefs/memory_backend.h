#pragma once
// A backend that keeps the stored entries in memory only: for tests and for a store that
// must not touch the disk.

#include "engine/prefs/preference_backend.h"

namespace engine {

class MemoryBackend final : public PreferenceBackend {
public:
    PreferenceTable Load() override { return stored_; }
    bool Store(const PreferenceTable& table) override {
        stored_ = table;
        return true;
    }

private:
    PreferenceTable stored_;
};

}  // namespace engine
