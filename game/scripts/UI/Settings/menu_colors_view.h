#pragma once
// Recolours a menu's images and texts with the current theme each time that menu is shown (a
// colour that changed while the menu was hidden shows at once); the background image takes
// the theme's background colour once, when the view initializes. Every element keeps its own
// alpha; missing elements are skipped.

#include <memory>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::UI {

class MenuColorsView final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.MenuColorsView";

    // Designer-set.
    engine::Ref<engine::Image> BackgroundImage;
    std::vector<engine::Ref<engine::Image>> ImagesWithPlayerColor;
    std::vector<engine::Ref<engine::Label>> TextsWithPlayerColor;
    std::vector<engine::Ref<engine::Image>> ImagesWithEnemyColor;
    std::vector<engine::Ref<engine::Label>> TextsWithEnemyColor;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;

private:
    void Recolour();

    std::shared_ptr<Themes::IThemesData> ThemesData;
    std::shared_ptr<QV::Modules::UI::IUIListener> UIListener;
    engine::Ref<QV::Modules::UI::QVMenuView> menuBase;
};

}  // namespace MX::Scripts::UI
