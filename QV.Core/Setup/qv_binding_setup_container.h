#pragma once
// One designer record of the context root's set-up list: a binding set-up class by full name.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/types/type_registry.h"

namespace QV::Core {

struct QVBindingSetupContainer {
    std::string BindingSetupTypeName;

    QVBindingSetupContainer() = default;
    explicit QVBindingSetupContainer(std::string typeName) : BindingSetupTypeName(std::move(typeName)) {}
    // Stores the type's full name (nothing for no type).
    explicit QVBindingSetupContainer(const engine::TypeInfo* type)
        : BindingSetupTypeName(type ? type->fullName : std::string()) {}

    // The named type, or nullptr.
    const engine::TypeInfo* BindingSetupType() const;
};

void from_json(const nlohmann::ordered_json& json, QVBindingSetupContainer& record);
void to_json(nlohmann::ordered_json& json, const QVBindingSetupContainer& record);

}  // namespace QV::Core
