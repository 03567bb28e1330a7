#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Recording {

// Registers the recording module's creatable types under the module "QV.Modules.Recording".
void RegisterRecordingTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Recording
