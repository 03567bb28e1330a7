#pragma once
// The recording module's asset: its per-platform model entries.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Modules.Recording/recording_model.h"

namespace QV::Modules::Recording {

struct RecordingModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<IRecordingModel> {
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; DefaultRecordingModel when
    // no entry fits or the fitting one names no type.
    std::shared_ptr<IRecordingModel> GetModel() const override;
};

void from_json(const nlohmann::ordered_json& json, RecordingModule& module);

}  // namespace QV::Modules::Recording
