/*
 * Keeps one process-wide table of callable methods, keyed by class and method name, and hooks its
 * reset into the process state.
 */
#include "QV.Components.UI/Events/bindable_methods.h"

#include "engine/core/process_state.h"

namespace QV::Components::UI {
namespace {

const engine::ProcessState kMethodsState{[] { BindableMethods::Instance().ResetToStartUp(); },
                                         [] { BindableMethods::Instance().KeepAsStartUp(); }};

}  // namespace

BindableMethods& BindableMethods::Instance() {
    static BindableMethods instance;
    return instance;
}

const BindableMethods::Method* BindableMethods::Find(const std::string& type, const std::string& method) const {
    auto it = methods_.find({type, method});
    return it == methods_.end() ? nullptr : &it->second;
}

void BindableMethods::Add(const std::string& type, const std::string& method, Method entry) {
    // Registering the same class and method again replaces the earlier entry, so the last
    // registration wins.
    methods_.insert_or_assign({type, method}, std::move(entry));
}

}  // namespace QV::Components::UI
