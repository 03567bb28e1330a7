/*
 * Fills the container with the game's shared data records and controllers. The data assets are
 * loaded while binding and handed over as finished instances, whereas a controller is only
 * described by its interfaces and its class. Code elsewhere therefore asks for an interface and
 * need not know the controller behind it.
 */
#include "game/scripts/Root/context_binder.h"

#include "game/scripts/Data/data_assets.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"
#include "game/scripts/Game/game_controller.h"
#include "game/scripts/Generation/generation_controller.h"
#include "game/scripts/Gifts/gifts_controller.h"
#include "game/scripts/Input/input_controller.h"
#include "game/scripts/MusicMode/music_mode_controller.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_controller.h"
#include "engine/di/container.h"

namespace MX::Scripts::Root {
namespace {

// The asset's own type is the key it is resolved by, so all who ask for that type share the one
// record loaded here. A further asset needs its type and its resource name.
template <typename Asset>
void BindDataAsset(engine::Container& container, const char* name) {
    container.Bind<Asset>().FromInstance(Data::LoadDataAsset<Asset>(name));
}

}  // namespace

void ContextBinder::SetupBindings(engine::Container& container) {
    BindDataAsset<Data::GameSettingsData>(container, "GameSettingsData");
    BindDataAsset<Data::GenerationSettingsData>(container, "GenerationSettingsData");
    BindDataAsset<Data::ThemesSettingsData>(container, "ThemesSettingsData");

    // Controllers in the order the game's start relies on, each behind all its interfaces.
    using namespace Gifts;
    // Interfaces listed in one Bind lead to the same object, so state changed through a command
    // interface can be read through the data interface. Keep a controller's interfaces together in
    // its one statement.
    container.Bind<IGiftsData, IGiftsCommand, IGiftsListener>().To<GiftsController>().AsSingle();
    using namespace Themes;
    container.Bind<IThemesData, IThemesCommand, IThemesListener>().To<ThemesController>().AsSingle();
    using namespace Input;
    container.Bind<IInputData, IInputListener>().To<InputController>().AsSingle();
    using namespace Player;
    // The player has a single interface, for reading its data.
    container.Bind<IPlayerData>().To<PlayerController>().AsSingle();
    using namespace Enemy::Configuration;
    container.Bind<IEnemyData, IEnemyCommand, IEnemyListener>().To<EnemyController>().AsSingle();
    using namespace Generation;
    container.Bind<IGenerationData, IGenerationCommand, IGenerationListener>().To<GenerationController>().AsSingle();
    using namespace Game;
    container.Bind<IGameData, IGameCommand, IGameListener>().To<GameController>().AsSingle();
    using namespace MusicMode;
    // The using directives above all stay in force to the end of the function, so by this line an
    // interface name declared in two of those namespaces would be ambiguous.
    container.Bind<IMusicModeData, IMusicModeCommand, IMusicModeListener>().To<MusicModeController>().AsSingle();
}

}  // namespace MX::Scripts::Root
