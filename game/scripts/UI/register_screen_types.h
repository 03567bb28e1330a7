#pragma once

namespace engine {
class TypeRegistry;
}

namespace MX::Scripts::UI {

// Registers the screens around a run (game over and its cards, gift, settings, pop-ups,
// sharing) and their button methods under the module "MX.Scripts".
void RegisterScreenTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scripts::UI
