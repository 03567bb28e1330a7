#pragma once
// Types creatable by full name, grouped by the code module ("assembly") that defines them.
// Registration is explicit: each library has one Register...Types(TypeRegistry&) function that
// start-up calls (self-registering statics would be dropped by the linker).
//
//   registry.Register<QVContextRoot>("QV.Core", "QV.Core.Root.QVContextRoot");
//   auto setup = registry.Create<IQVBindingsSetup>("QV.Modules.Settings.QVSettingsModuleBindingsSetup");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/reflected.h"

namespace engine {

struct TypeInfo {
    std::string fullName;   // e.g. "QV.Core.Root.QVContextRoot"
    std::string module;     // e.g. "QV.Core"
    std::string shortName;  // the last dotted part, e.g. "QVContextRoot"
    std::type_index type;
    std::function<std::shared_ptr<Reflected>()> create;  // the parameterless constructor
};

class TypeRegistry {
public:
    // The process-wide registry the game fills at start-up.
    static TypeRegistry& Instance();

    // Registering a full name again replaces the entry.
    template <typename T>
    void Register(std::string module, std::string fullName) {
        static_assert(std::is_base_of_v<Reflected, T>, "registered types derive from engine::Reflected");
        static_assert(std::is_default_constructible_v<T>, "registered types have a parameterless constructor");
        Add(TypeInfo{std::move(fullName), std::move(module), {}, std::type_index(typeid(T)),
                     [] { return std::static_pointer_cast<Reflected>(std::make_shared<T>()); }});
    }

    // A type by full name in one module, or nullptr.
    const TypeInfo* FindIn(std::string_view module, std::string_view fullName) const;
    // A type by full name in any module (modules in registration order), or nullptr.
    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* FindByType(std::type_index type) const;
    std::vector<std::string> Modules() const;

    // A new instance of the type as I, or nullptr when the name is unknown or the type is not an I.
    template <typename I>
    std::shared_ptr<I> Create(std::string_view fullName) const {
        const TypeInfo* info = Find(fullName);
        return info ? std::dynamic_pointer_cast<I>(info->create()) : nullptr;
    }

    // The short class name of a live object's dynamic type (registered or not).
    std::string ClassName(const Reflected& object) const;
    // The registered full name of a live object's dynamic type, or its C++ name.
    std::string FullName(const Reflected& object) const;

    // What is registered now is what ResetToStartUp returns to: the types start-up registered
    // are code and stay; the ones registered after (tests' own) go.
    void KeepAsStartUp();
    void ResetToStartUp();

private:
    void Add(TypeInfo info);

    struct Entries {
        std::vector<std::string> modules;
        std::map<std::string, std::map<std::string, TypeInfo, std::less<>>, std::less<>> byModule;
        std::map<std::type_index, std::pair<std::string, std::string>> byType;  // (module, full name)
    };
    Entries entries_;
    Entries startUp_;
};

}  // namespace engine
