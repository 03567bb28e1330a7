#pragma once
// The framework's editor preferences, loaded from the resources as "QVPreferences". Only the
// editor reads them (for the debug flag); a built game takes its flag from the context root.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Setup/qv_binding_setup_container.h"

namespace QV::Core {

struct QVPreferences {
    bool IsDebug = false;
    std::string ProjectName;
    std::vector<QVBindingSetupContainer> BindingsSetup;

    static const engine::TypeInfo* GetBindingSetupTypeByName(const std::string& name);
    // Appends a record for the type unless one already resolves to it.
    void AddBindingSetupContainer(const engine::TypeInfo* type);
};

void from_json(const nlohmann::ordered_json& json, QVPreferences& preferences);

}  // namespace QV::Core
