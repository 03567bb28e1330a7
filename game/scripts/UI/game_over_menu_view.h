#pragma once
// The menu after every run: the run's score and the best score, and the play button that goes
// back to the game menu with a fresh enemy and player colour. (Cards, sharing, the mode switch,
// the rating prompt and the games-played counter are not part of this screen yet.)

#include <memory>

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::UI {

class GameOverMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.GameOverMenuView";

    // Designer-set.
    engine::Ref<engine::Label> currentScore;
    engine::Ref<engine::Label> bestScore;

    // Bound to the play button.
    void PlayButton();

    void Inject(engine::Injector& in) override;

protected:
    void InitializeMenu() override;

private:
    void OnGameOver();

    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Generation::IGenerationCommand> generationCommand;
    std::shared_ptr<Themes::IThemesCommand> themesCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
};

}  // namespace MX::Scripts::UI
