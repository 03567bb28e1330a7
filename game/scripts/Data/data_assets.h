#pragma once
// Loading the game's designer data assets by name. An asset that is missing or damaged is
// reported by name on the engine's log and replaced by a record of defaults, registered under
// that name, so every later load (and every binding) shares one usable record.
//
//   container.Bind<GameSettingsData>().FromInstance(LoadDataAsset<GameSettingsData>("GameSettingsData"));

#include <memory>
#include <string>

#include "engine/resources/resources.h"

namespace MX::Scripts::Data {

void ReportMissingDataAsset(const std::string& name);

template <typename T>
std::shared_ptr<T> LoadDataAsset(const std::string& name) {
    if (auto loaded = engine::Resources::Load<T>(name)) return loaded;
    ReportMissingDataAsset(name);
    auto defaults = std::make_shared<T>();
    engine::Resources::Register(name, defaults);
    return defaults;
}

}  // namespace MX::Scripts::Data
