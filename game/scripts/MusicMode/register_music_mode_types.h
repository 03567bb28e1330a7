#pragma once
// The music mode's views and the calls their buttons make, by name.

namespace engine {
class TypeRegistry;
}

namespace MX::Scripts::MusicMode {

void RegisterMusicModeTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scripts::MusicMode
