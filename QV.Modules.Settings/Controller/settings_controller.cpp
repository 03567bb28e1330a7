/*
 * Runs the start sequence once injection is done and keeps nameless keys away from the model. Init
 * picks the model, then counts the start through the controller's own GetInt and SetInt, so the
 * counter lives in whichever model is current.
 */
#include "QV.Modules.Settings/Controller/settings_controller.h"

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Settings/Model/qv_default_settings_model.h"

namespace QV::Modules::Settings {

SettingsController::SettingsController() : runsSetting_({"QV_INTERNAL_DEFAULT", "RUNS"}) {}

void SettingsController::Inject(engine::Injector& in) {
    in.PostInject([this] { Init(); });
}

void SettingsController::Init() {
    module_ = QV::Core::QVModulesUtils::LoadModule<SettingsModule>();
    SwitchModel(QV::Core::QVModulesUtils::ModelOrDefault<IQVSettingsModel, QVDefaultSettingsModel>(module_.get(), "settings"));
    // model_ is empty until SwitchModel has run, so the counter can only be read after it.
    const std::int32_t stored = GetInt(runsSetting_);
    isFirstRun_ = stored == 0;
    // Unsigned arithmetic wraps where a signed overflow would be undefined.
    runs_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) + 1u);
    // With nothing stored the read gives 0, so runs_ becomes 1 and isFirstRun_ true; a stored 4
    // gives 5 and false.
    SetInt(runsSetting_, runs_);
    QV::Core::QVDebug::Log("[QV] - [Settings] - Initialized");
}

void SettingsController::Delete(const QVSetting& key) {
    if (IsNamed(key, "deleted")) model_->Delete(key.Name());
}

void SettingsController::SwitchModel(std::shared_ptr<IQVSettingsModel> model) {
    if (!model) return;
    model_ = std::move(model);
    model_->Initialize();
}

bool SettingsController::IsNamed(const QVSetting& key, const char* operation) {
    if (!key.IsNone()) return true;
    QV::Core::QVDebug::LogWarningFormat("[QV] - [Settings] - A setting with no name is not {0}", operation);
    return false;
}

}  // namespace QV::Modules::Settings
