#pragma once
// The timed gift: one record (taken or not, and when the next gift is due) kept as a settings
// record under GiftSetting, readiness on a UTC clock, and the local notifications scheduled
// when the application goes to the background: the gift-ready notice and three reminders.
// Times are compared as UTC instants (gift_time.h); the clock is injectable for tests.

#include <memory>
#include <optional>

#include "QV.Modules.Notifications/Controller/notifications_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "engine/core/signal.h"
#include "engine/di/injectable.h"

namespace MX::Scripts::Gifts {

class GiftsController final : public IGiftsData, public IGiftsCommand, public IGiftsListener, public engine::Injectable {
public:
    using InjectConstructor =
        engine::ConstructorArgs<QV::Modules::Notifications::INotificationsCommand, QV::Modules::Settings::ISettingsCommand,
                                Data::GameSettingsData, QV::Modules::Notifications::INotificationsData>;

    GiftsController(std::shared_ptr<QV::Modules::Notifications::INotificationsCommand> notificationsCommand,
                    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                    std::shared_ptr<Data::GameSettingsData> gameSettings,
                    std::shared_ptr<QV::Modules::Notifications::INotificationsData> notificationsData,
                    UtcClock clock = SystemUtcNow);

    // IGiftsCommand
    void TakeGift() override;
    void SetGift() override;
    void ApplicationClose() override;
    void ApplicationOpen() override;

    // IGiftsData
    bool HasGift() const override;
    const std::optional<Gift>& SavedGift() const override { return savedGift_; }

    // IGiftsListener
    engine::Signal<>& OnGiftReady() override { return onGiftReady_; }
    engine::Signal<>& OnGiftTaken() override { return onGiftTaken_; }

private:
    // The stored record, or nullopt (with a warning) when it cannot stand for a date.
    std::optional<Gift> ReadStoredGift();
    bool IsDue(const Gift& gift) const;

    std::shared_ptr<QV::Modules::Notifications::INotificationsCommand> notificationsCommand_;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    std::shared_ptr<QV::Modules::Notifications::INotificationsData> notificationsData_;
    UtcClock clock_;
    std::optional<Gift> savedGift_;
    engine::Signal<> onGiftReady_;
    engine::Signal<> onGiftTaken_;
};

}  // namespace MX::Scripts::Gifts
