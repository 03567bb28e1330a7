/*
 * Resolves a set-up record's stored name to a type on demand and converts the record to and from
 * JSON.
 */
#include "QV.Core/Setup/qv_binding_setup_container.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Reflection/qv_type_utils.h"

namespace QV::Core {

const engine::TypeInfo* QVBindingSetupContainer::BindingSetupType() const {
    return QVTypeUtils::GetType(BindingSetupTypeName);
}

void from_json(const nlohmann::ordered_json& json, QVBindingSetupContainer& record) {
    // The current name doubles as the fallback, so a missing key leaves the record unchanged.
    record.BindingSetupTypeName = json.value("BindingSetupTypeName", record.BindingSetupTypeName);
}
void to_json(nlohmann::ordered_json& json, const QVBindingSetupContainer& record) {
    json = {{"BindingSetupTypeName", record.BindingSetupTypeName}};
}

}  // namespace QV::Core
