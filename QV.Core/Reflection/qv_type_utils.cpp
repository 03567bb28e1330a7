/*
 * Looks up registered types by the names in designer data, first in one module and then across the
 * registry. GetType builds on GetTypeDirect and adds the wider search.
 */
#include "QV.Core/Reflection/qv_type_utils.h"

#include <string>

namespace QV::Core {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

const engine::TypeInfo* QVTypeUtils::GetTypeDirect(std::string_view typeName) {
    const auto& registry = engine::TypeRegistry::Instance();
    const auto comma = typeName.find(',');
    if (comma == std::string_view::npos) return registry.FindIn(kCoreModule, Trim(typeName));
    // Only the first qualifier names the module; later ones (version and the like) are ignored.
    const std::string_view module = Trim(typeName.substr(comma + 1).substr(0, typeName.substr(comma + 1).find(',')));
    // For "A.B, Mod, Version=1" this looks up "A.B" in module "Mod".
    return registry.FindIn(module, Trim(typeName.substr(0, comma)));
}

const engine::TypeInfo* QVTypeUtils::GetType(std::string_view typeName) {
    if (Trim(typeName).empty()) return nullptr;
    if (const engine::TypeInfo* direct = GetTypeDirect(typeName)) return direct;
    // The qualifier is dropped here, so a type that now lives in another module than the one named
    // is still found.
    return engine::TypeRegistry::Instance().Find(Trim(typeName.substr(0, typeName.find(','))));
}

}  // namespace QV::Core
