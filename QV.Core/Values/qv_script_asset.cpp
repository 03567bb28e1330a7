/*
 * Stores only a type name and resolves it on demand: each ScriptType call looks it up again, so a
 * name replaced by from_json counts from the next call.
 */
#include "QV.Core/Values/qv_script_asset.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Reflection/qv_type_utils.h"

namespace QV::Core {

const engine::TypeInfo* QVScriptAsset::ScriptType() const {
    return scriptTypeName.empty() ? nullptr : QVTypeUtils::GetType(scriptTypeName);
}

void from_json(const nlohmann::ordered_json& json, QVScriptAsset& asset) {
    asset.scriptTypeName = json.value("scriptTypeName", asset.scriptTypeName);
}
void to_json(nlohmann::ordered_json& json, const QVScriptAsset& asset) {
    json = {{"scriptTypeName", asset.scriptTypeName}};
}

}  // namespace QV::Core
