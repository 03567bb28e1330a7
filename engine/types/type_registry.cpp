#include "engine/types/type_registry.h"

#include <algorithm>

#include "engine/core/type_name.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    const auto dot = info.fullName.rfind('.');
    info.shortName = dot == std::string::npos ? info.fullName : info.fullName.substr(dot + 1);
    if (std::find(modules_.begin(), modules_.end(), info.module) == modules_.end()) modules_.push_back(info.module);
    auto& types = byModule_[info.module];
    const std::string key = info.fullName;
    types.insert_or_assign(key, std::move(info));
    const TypeInfo& stored = types.at(key);
    byType_[stored.type] = &stored;
}

const TypeInfo* TypeRegistry::FindIn(std::string_view module, std::string_view fullName) const {
    auto moduleIt = byModule_.find(module);
    if (moduleIt == byModule_.end()) return nullptr;
    auto it = moduleIt->second.find(fullName);
    return it == moduleIt->second.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    for (const auto& module : modules_) {
        if (const TypeInfo* info = FindIn(module, fullName)) return info;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Modules() const { return modules_; }

std::string TypeRegistry::ClassName(const Reflected& object) const {
    if (const TypeInfo* info = FindByType(typeid(object))) return info->shortName;
    return ShortTypeName(typeid(object));
}

std::string TypeRegistry::FullName(const Reflected& object) const {
    if (const TypeInfo* info = FindByType(typeid(object))) return info->fullName;
    return QualifiedTypeName(typeid(object));
}

}  // namespace engine
