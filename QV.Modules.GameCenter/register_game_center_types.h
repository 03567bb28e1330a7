#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::GameCenter {

// Registers the leaderboard module's creatable types under "QV.Modules.GameCenter".
void RegisterGameCenterTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::GameCenter
