#pragma once
// Registers the music module's creatable types under the module name "QV.Modules.Music".

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Music {

void RegisterMusicTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Music
