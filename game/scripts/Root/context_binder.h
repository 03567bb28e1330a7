#pragma once
// The game's binding set-up, run by the context root after the framework modules' set-ups.
// It binds, in this order:
//   - the designer data assets GameSettingsData, GenerationSettingsData, ThemesSettingsData,
//     each loaded from the resources under its own name; one that cannot be loaded is
//     reported by name and bound as a record of its defaults, so start-up goes on;
//   - one singleton per controller behind all its interfaces: gifts, themes, input, player,
//     enemy, generation, game, music mode.
// The container makes a controller when one of its interfaces is first resolved, filling its
// constructor from the container, and runs its Init before handing it out.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Root {

class ContextBinder final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Root.ContextBinder";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace MX::Scripts::Root
