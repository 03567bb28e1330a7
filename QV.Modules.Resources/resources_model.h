#pragma once
// The resources module's platform back-end; no platform offers one yet, so the default is empty.

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Resources {

class IResourcesModel : public QV::Core::IQVModel {};

class DefaultResourcesModel : public engine::Reflected, public IResourcesModel {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Resources.DefaultResourcesModel";
};

}  // namespace QV::Modules::Resources
