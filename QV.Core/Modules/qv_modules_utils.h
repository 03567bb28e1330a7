#pragma once
// Loading module assets and choosing a module's model for the running platform.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Modules/qv_platfroms_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/resources/resources.h"

namespace QV::Core {

// What a module does with the first fitting model entry when it names no type.
enum class UnnamedModelRule { UseDefaultModel, RaiseError };

class ModelChoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class QVModulesUtils {
public:
    // The asset named after T's class ("UIModule" for UIModule) from the resources; nullptr,
    // with an error naming the asset, when it is missing or damaged.
    template <typename T>
    static std::shared_ptr<T> LoadModule() {
        const std::string name = engine::ShortTypeName(typeid(T));
        auto module = engine::Resources::Load<T>(name);
        if (!module) engine::Log::Error("The module asset '" + name + "' is missing from the resources");
        return module;
    }

    // The model of the first entry (in list order) whose platform applies, as TModel; the
    // default model when no entry applies. An applying entry that names no registered type
    // follows `rule`; a named type that is not a TModel raises std::bad_cast.
    template <typename TModel, typename TDefaultModel>
    static std::shared_ptr<TModel> ChooseModel(const std::vector<QVModelContainer>& entries, UnnamedModelRule rule,
                                               const std::string& moduleName) {
        for (const auto& entry : entries) {
            if (!QVPlatfromsUtils::IsSupportingPlatfrom(entry.Platform)) continue;
            if (const engine::TypeInfo* type = entry.Model.ScriptType()) {
                auto model = std::dynamic_pointer_cast<TModel>(type->create());
                if (!model) throw std::bad_cast();
                return model;
            }
            if (rule == UnnamedModelRule::RaiseError) {
                throw ModelChoiceError("The " + moduleName + " model entry for " +
                                       std::string(engine::EnumName(entry.Platform)) + " names no model type");
            }
            break;
        }
        return std::make_shared<TDefaultModel>();
    }

    // The module's model, or a new TDefaultModel when the module is missing (already reported
    // by LoadModule) or GetModel fails (reported here): a service must always have a model, so
    // that its queries answer false / none instead of failing.
    template <typename TModel, typename TDefaultModel, typename TModule>
    static std::shared_ptr<TModel> ModelOrDefault(const TModule* module, const std::string& moduleName) {
        if (!module) return std::make_shared<TDefaultModel>();
        try {
            if (auto model = module->GetModel()) return model;
        } catch (const std::exception& error) {
            engine::Log::Error("The " + moduleName + " model could not be made (" + error.what() +
                               "); the default model is used");
        }
        return std::make_shared<TDefaultModel>();
    }
};

}  // namespace QV::Core
