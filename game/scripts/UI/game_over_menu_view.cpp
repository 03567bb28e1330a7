#include "game/scripts/UI/game_over_menu_view.h"

#include "QV.Core/Utils/qv_number_format.h"

namespace MX::Scripts::UI {

void GameOverMenuView::Inject(engine::Injector& in) {
    in.Member(gameData);
    in.Member(gameListener);
    in.Member(generationCommand);
    in.Member(themesCommand);
    in.Member(gameSettings);
    QVMenuView::Inject(in);
}

void GameOverMenuView::InitializeMenu() {
    Listen(gameListener->OnGameOver(), [this] { OnGameOver(); });
}

void GameOverMenuView::OnGameOver() {
    // Handlers of the game over see the run's final scores.
    if (currentScore) currentScore->SetText(QV::Core::FormatFixed1(gameData->Score()));
    if (bestScore) bestScore->SetText(QV::Core::FormatFixed1(gameData->BestScore()));
}

void GameOverMenuView::PlayButton() {
    UICommand->ShowMenu(gameSettings->GameMenu, false);
    generationCommand->GenerateNewEnemy(Enemy::Configuration::EnemyTypes::None);
    themesCommand->SwitchPlayerColor();
}

}  // namespace MX::Scripts::UI
