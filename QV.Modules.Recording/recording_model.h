#pragma once
// The recording module's platform back-end; no platform offers one yet, so the default is empty.

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Recording {

class IRecordingModel : public QV::Core::IQVModel {};

class DefaultRecordingModel : public engine::Reflected, public IRecordingModel {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Recording.DefaultRecordingModel";
};

}  // namespace QV::Modules::Recording
