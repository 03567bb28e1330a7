#pragma once
// The module pattern's designer assets: a module asset (one per module, loaded from the
// resources under its class name), its named entries, and its per-platform model entries.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_framework_platforms.h"
#include "QV.Core/Values/qv_script_asset.h"
#include "engine/core/color.h"

namespace QV::Core {

// Base of every module asset (EventsModule, SettingsModule, UIModule, ...).
struct QVModuleBase {
    virtual ~QVModuleBase() = default;
    bool _editingEnabled = true;  // editor only
};

// Base of settings assets; nothing in the program derives from it yet.
struct QVSettingsBase {
    virtual ~QVSettingsBase() = default;
    bool _isMain = false;
    bool _editingEnabled = true;
};

// Base of a named entry of a module asset; modules find entries by Name.
struct QVContainerBase {
    virtual ~QVContainerBase() = default;
    std::string Name;
    engine::Color _color = engine::Color::Clear();  // editor tint
    bool _expanded = false;                          // editor fold state
};

// Marker of a module's model (its platform back-end).
class IQVModel {
public:
    virtual ~IQVModel() = default;
};

// One (platform, model type) entry of a module asset.
struct QVModelContainer {
    QVFrameworkPlatforms Platform = QVFrameworkPlatforms::Any;
    QVScriptAsset Model;
};

// A module asset that lists its model entries and picks the model for the running platform.
template <typename TModel>
class IQVModelsInfo {
public:
    virtual ~IQVModelsInfo() = default;
    virtual const std::vector<QVModelContainer>& ModelsContainers() const = 0;
    virtual std::shared_ptr<TModel> GetModel() const = 0;
};

// JSON: the base members of an entry ("Name" and the editor fields) and a model entry
// ({"Platform": <stored number>, "Model": {"scriptTypeName": ...}}). Absent members keep defaults.
void ReadContainerBase(const nlohmann::ordered_json& json, QVContainerBase& entry);
void from_json(const nlohmann::ordered_json& json, QVModelContainer& entry);

}  // namespace QV::Core
