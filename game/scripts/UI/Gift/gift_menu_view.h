#pragma once
// The additive menu of a ready gift: a swirl of particles and a looping sound until the player
// opens it; two seconds later the gift is taken (a head start for the next endless run) and the
// menu closes. It also ties the gift controller to the application's focus: the stored gift is
// loaded when the menu initializes, reminders are scheduled whenever the application goes to
// the background and cancelled when it comes back.

#include <memory>

#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Notifications/Controller/notifications_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/render/particle_component.h"
#include "engine/scene/object.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"

namespace MX::Scripts::UI {

class GiftMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.GiftMenuView";

    // Designer-set.
    engine::Ref<engine::ParticleEmitter> giftEffect;

    // Bound to the gift's button; once per showing.
    void OpenGift();
    bool IsTaken() const { return isTaken; }

    void Inject(engine::Injector& in) override;

protected:
    void Awake() override;
    void InitializeMenu() override;
    void OnMenuShown() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ShowGift();
    void TakeGift();
    void SetEmission(bool on);

    std::shared_ptr<Gifts::IGiftsCommand> giftsCommand;
    std::shared_ptr<Gifts::IGiftsData> giftsData;
    std::shared_ptr<Gifts::IGiftsListener> giftsListener;
    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand;
    std::shared_ptr<QV::Modules::Music::IQVMusicCommand> musicCommand;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<Generation::IGenerationCommand> generationCommand;
    std::shared_ptr<QV::Modules::Notifications::INotificationsCommand> notificationsCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;

    QV::Modules::Sounds::PlaybackId loopingId;
    bool isTaken = false;
};

}  // namespace MX::Scripts::UI
