#pragma once
// A designer reference to a code type by its full name (models, menu view classes, the
// initialization script). The editor's picked script object has no run-time meaning here.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/types/type_registry.h"

namespace QV::Core {

struct QVScriptAsset {
    std::string scriptTypeName;

    QVScriptAsset() = default;
    explicit QVScriptAsset(std::string typeName) : scriptTypeName(std::move(typeName)) {}

    // nullptr for an empty name or one that names no registered type.
    const engine::TypeInfo* ScriptType() const;
};

void from_json(const nlohmann::ordered_json& json, QVScriptAsset& asset);
void to_json(nlohmann::ordered_json& json, const QVScriptAsset& asset);

}  // namespace QV::Core
