/*
 * Paints the listed images and labels in the theme's player and enemy colours through Tint. Init
 * does a first pass itself, then repeats it on the show signal of the menu view found on the same
 * object. The theme is read afresh in each pass, never cached.
 */
#include "game/scripts/UI/Settings/menu_colors_view.h"

#include "engine/scene/scene_object.h"

namespace MX::Scripts::UI {

namespace {

template <typename Graphic>
void Tint(const std::vector<engine::Ref<Graphic>>& graphics, engine::Color color) {
    for (const auto& graphic : graphics) {
        if (!graphic) continue;
        // Only the RGB is replaced: a label at alpha 0.5 stays at 0.5 whatever the theme colour's
        // alpha.
        graphic->color = {color.r, color.g, color.b, graphic->color.a};
    }
}

}  // namespace

void MenuColorsView::Inject(engine::Injector& in) {
    in.Member(ThemesData);
    in.Member(UIListener);
    QVView::Inject(in);
}

void MenuColorsView::Init() {
    menuBase = GetSceneObject().GetComponent<QV::Modules::UI::QVMenuView>();
    if (BackgroundImage) {
        const engine::Color background = ThemesData->CurrentTheme().BackgroundColor;
        BackgroundImage->color = {background.r, background.g, background.b, BackgroundImage->color.a};
    }
    Recolour();
    Listen(UIListener->OnMenuShow(), [this](const QV::Modules::UI::QVMenu& menu) {
        // The signal carries whichever menu was shown, so other menus are filtered out here.
        if (menuBase && menu == menuBase->Menu()) Recolour();
    });
}

void MenuColorsView::Recolour() {
    const auto& theme = ThemesData->CurrentTheme();
    Tint(ImagesWithPlayerColor, theme.PlayerColor);
    Tint(TextsWithPlayerColor, theme.PlayerColor);
    Tint(ImagesWithEnemyColor, theme.EnemyColor);
    Tint(TextsWithEnemyColor, theme.EnemyColor);
}

}  // namespace MX::Scripts::UI
