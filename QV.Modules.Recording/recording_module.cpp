/*
 * Reads the recording module's model list from JSON and chooses a model from it. An entry without
 * a type name falls back to DefaultRecordingModel here, where the pools module raises an error.
 */
#include "QV.Modules.Recording/recording_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Recording {

std::shared_ptr<IRecordingModel> RecordingModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<IRecordingModel, DefaultRecordingModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Recording");
}

void from_json(const nlohmann::ordered_json& json, RecordingModule& module) {
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Recording
