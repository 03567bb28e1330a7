/*
 * Stores type descriptions per module and answers lookups by name or by C++ type. Add fills three
 * linked tables: module order, entries by module and name, and names by type. Lookups by type go
 * through the names, so the module table is the one place a TypeInfo lives. The tables can be
 * copied aside and restored as a whole.
 */
#include "engine/types/type_registry.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// Both callbacks go through Instance(), so the registry is built on first use whatever the order
// of static initialisation.
const ProcessState kRegistryState{[] { TypeRegistry::Instance().ResetToStartUp(); },
                                  [] { TypeRegistry::Instance().KeepAsStartUp(); }};

}  // namespace

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    const auto dot = info.fullName.rfind('.');
    info.shortName = dot == std::string::npos ? info.fullName : info.fullName.substr(dot + 1);
    auto& modules = entries_.modules;
    if (std::find(modules.begin(), modules.end(), info.module) == modules.end()) modules.push_back(info.module);
    // Stores names, not a TypeInfo pointer, so the table stays valid when Entries is copied. This
    // must come before info is moved from below.
    entries_.byType.insert_or_assign(info.type, std::pair{info.module, info.fullName});
    const std::string key = info.fullName;
    entries_.byModule[info.module].insert_or_assign(key, std::move(info));
}

void TypeRegistry::KeepAsStartUp() { startUp_ = entries_; }

// Replaces the live tables, so TypeInfo pointers obtained earlier must not be used afterwards.
// Without an earlier KeepAsStartUp the registry becomes empty.
void TypeRegistry::ResetToStartUp() { entries_ = startUp_; }

const TypeInfo* TypeRegistry::FindIn(std::string_view module, std::string_view fullName) const {
    auto moduleIt = entries_.byModule.find(module);
    if (moduleIt == entries_.byModule.end()) return nullptr;
    auto it = moduleIt->second.find(fullName);
    return it == moduleIt->second.end() ? nullptr : &it->second;
}

// When two modules hold the same full name, the module registered first wins.
const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    for (const auto& module : entries_.modules) {
        if (const TypeInfo* info = FindIn(module, fullName)) return info;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    auto it = entries_.byType.find(type);
    return it == entries_.byType.end() ? nullptr : FindIn(it->second.first, it->second.second);
}

std::vector<std::string> TypeRegistry::Modules() const { return entries_.modules; }

// typeid on the reference gives the dynamic type, so a derived object is found under its own
// entry.
std::string TypeRegistry::ClassName(const Reflected& object) const {
    if (const TypeInfo* info = FindByType(typeid(object))) return info->shortName;
    return ShortTypeName(typeid(object));
}

std::string TypeRegistry::FullName(const Reflected& object) const {
    if (const TypeInfo* info = FindByType(typeid(object))) return info->fullName;
    return QualifiedTypeName(typeid(object));
}

}  // namespace engine
