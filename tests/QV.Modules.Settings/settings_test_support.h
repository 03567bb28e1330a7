#pragma once
// Shared pieces of the settings tests: byte strings, a debug world (so that framework warnings
// are written), and a default model that notes the calls the service makes on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Model/qv_default_settings_model.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

namespace QV::Modules::Settings::testing {

// The engine value types the settings carry.
using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// The text whose characters are these bytes (NUL included).
inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes) text.push_back(static_cast<char>(byte));
    return text;
}

// A fresh folder, removed with everything in it at the end of the test.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-settings-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// Installs a store over the preferences file in `folder`, as a start of the game does.
inline void StartWithFileStore(const std::filesystem::path& folder) {
    auto store = std::make_unique<engine::PreferenceStore>(std::make_unique<engine::FileBackend>(folder));
    engine::PreferenceStore::SetCurrent(std::move(store));
}

// A log capture and a world whose context root is in debug mode, over the current preference
// store (a fresh one in every test).
struct SettingsFixture : ::testing::Test {
    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

    engine::ScopedLogCapture log;
    engine::World world;

    void SetUp() override { QV::Core::QVContextRoot::Instance()->IsDebug = true; }
};

struct CountingModel : QVDefaultSettingsModel {
    std::vector<std::string> calls;
    void Initialize() override { calls.push_back("Initialize"); }
    void Save() override { calls.push_back("Save"); }
    void DeleteAll() override { calls.push_back("DeleteAll"); }
    void SetInt(const std::string& key, std::int32_t value) override {
        calls.push_back("SetInt " + key);
        QVDefaultSettingsModel::SetInt(key, value);
    }
};

}  // namespace QV::Modules::Settings::testing
