#pragma once
// The game's start-up script. The context root creates it after every binding set-up has run,
// binds it as IQVInitializationSetup (which injects its members) and calls Initialize before
// any view receives its members, so every reader of the first-run flag sees this start's.
//
// Initialize: the game's own run counter ("DEFAULT/RUNS", apart from the framework's
// "QV_INTERNAL_DEFAULT/RUNS") is read and written back one higher, IsFirstRunSetting is set to
// whether it read 0, the ad service is connected with the publisher key of the game's
// configuration (game_configuration.h) and the game services are connected. From then on the
// ad banner shows at the bottom whenever the game-over menu is the top menu: when it is shown,
// and again when a menu over it (the settings, a pop-up) has closed; it hides when any other
// menu is shown.

#include <memory>

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "QV.Modules.Settings/Types/qv_setting.h"
#include "engine/core/reflected.h"
#include "engine/core/signal.h"
#include "engine/di/injectable.h"

namespace QV::Modules::Settings {
class ISettingsCommand;
}
namespace QV::Modules::UI {
class IUIData;
class IUIListener;
struct QVMenu;
}  // namespace QV::Modules::UI
namespace QV::Modules::Ads {
class IAdsCommand;
}
namespace QV::Modules::GameCenter {
class IGameCenterCommand;
}
namespace MX::Scripts::Data {
struct GameSettingsData;
}

namespace MX::Scripts::Root {

class Initialization final : public engine::Reflected, public QV::Core::IQVInitializationSetup, public engine::Injectable {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Root.Initialization";

    Initialization();

    void Inject(engine::Injector& in) override;
    // The debug flag is not used.
    void Initialize(bool isDebug) override;
    void OnMenuShow(const QV::Modules::UI::QVMenu& menu);

private:
    void OnMenuClosed();
    void Load();
    void Listen();

    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand_;
    std::shared_ptr<QV::Modules::UI::IUIListener> uiListener_;
    std::shared_ptr<QV::Modules::UI::IUIData> uiData_;
    std::shared_ptr<QV::Modules::Ads::IAdsCommand> adsCommand_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterCommand> gameCenterCommand_;
    const QV::Modules::Settings::QVSetting runsSetting_;
    engine::Connection menuShowConnection_;
    engine::Connection menuClosedConnection_;
    bool bannerShown_ = false;  // the last banner call showed it
};

}  // namespace MX::Scripts::Root
