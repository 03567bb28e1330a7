/*
 * Keeps one gift record in memory and in the settings, and turns its due time into readiness,
 * events and scheduled notices. ApplicationOpen fills the record; until then the other operations
 * return early or answer false. Taking a gift marks the record, raises the taken event and puts a
 * record due one delay later in its place. Closing schedules the notices that the next opening
 * cancels.
 */
#include "game/scripts/Gifts/gifts_controller.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "QV.Core/Debug/qv_debug.h"
#include "engine/core/random.h"
#include "engine/localization/localization.h"

namespace MX::Scripts::Gifts {
namespace {

constexpr const char* kTitle = "Zarvo";
constexpr const char* kGiftTerm = "Push/Gift";
constexpr const char* kReminderTermPrefix = "Push/Push_";
constexpr int kReminderTerms = 3;

// Whole seconds from now until `instant`, rounded up so that the notice never comes early.
std::chrono::seconds SecondsUntil(UtcTicks instant, UtcTicks now) {
    // An instant already past counts as 0, not as a negative delay. Adding kTicksPerSecond - 1
    // before the division rounds up: 2 seconds and one tick left become 3, while exactly 2 seconds
    // stay 2.
    const UtcTicks left = std::max<UtcTicks>(instant - now, 0);
    const UtcTicks seconds = (left + kTicksPerSecond - 1) / kTicksPerSecond;
    // Caps a very distant due time at 2147483647, so that the count fits in 32 bits.
    return std::chrono::seconds(std::min<UtcTicks>(seconds, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

GiftsController::GiftsController(std::shared_ptr<QV::Modules::Notifications::INotificationsCommand> notificationsCommand,
                                 std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                                 std::shared_ptr<Data::GameSettingsData> gameSettings,
                                 std::shared_ptr<QV::Modules::Notifications::INotificationsData> notificationsData,
                                 UtcClock clock)
    : notificationsCommand_(std::move(notificationsCommand)),
      settingsCommand_(std::move(settingsCommand)),
      gameSettings_(std::move(gameSettings)),
      notificationsData_(std::move(notificationsData)),
      clock_(std::move(clock)) {}

bool GiftsController::IsDue(const Gift& gift) const {
    // A record whose time yields no date is never due; the exact due instant already counts.
    const std::optional<UtcTicks> next = gift.NextDateTime();
    return next && *next <= clock_();
}

bool GiftsController::HasGift() const { return savedGift_ && !savedGift_->IsTaken && IsDue(*savedGift_); }

void GiftsController::TakeGift() {
    if (!savedGift_) return;
    // The mark must come before SetGift, which ignores a record that is not taken.
    savedGift_->IsTaken = true;
    onGiftTaken_.Emit();
    SetGift();
}

void GiftsController::SetGift() {
    if (!savedGift_ || !savedGift_->IsTaken) return;
    const auto delay = notificationsData_->GetDelay(gameSettings_->GiftNotification);
    // The new record starts from a default Gift, so nothing of the taken one carries over. The
    // delay counts seconds: 3600 puts the due time 3600 * kTicksPerSecond ticks after now.
    Gift next;
    next.SetNextDateTime(clock_() + delay.count() * kTicksPerSecond);
    savedGift_ = next;
    settingsCommand_->Set(gameSettings_->GiftSetting, *savedGift_);
    settingsCommand_->Save();
}

std::optional<Gift> GiftsController::ReadStoredGift() {
    const QV::Modules::Settings::QVSetting& key = gameSettings_->GiftSetting;
    std::optional<Gift> stored = settingsCommand_->Get<Gift>(key);
    if (stored && !stored->NextDateTime()) {
        // The warning comes before the reset because it prints the stored time.
        QV::Core::QVDebug::LogWarningFormat(
            "[MX] - [Gifts] - The saved gift's time {0} is no date; the gift starts afresh", stored->AvailableTime);
        stored.reset();
    }
    // The fresh gift replaces an unreadable record: that stays, whole, beside it.
    if (const std::string text = settingsCommand_->GetString(key); !stored && !text.empty()) {
        settingsCommand_->SetString(key.Backup(), text);
        QV::Core::QVDebug::LogWarningFormat("[MX] - [Gifts] - The unreadable saved gift was kept under '{0}'",
                                            key.Backup().Name());
    }
    return stored;
}

void GiftsController::ApplicationOpen() {
    // Each close schedules a new set of notices; cancelling here keeps sets from earlier closes
    // from piling up.
    notificationsCommand_->CancelAllLocalNotifications();
    savedGift_ = ReadStoredGift();
    // A first start (nothing readable stored) or a gift taken without its successor (the game
    // stopped inside TakeGift) waits one gift delay from now.
    if (!savedGift_) savedGift_ = Gift(true, 0);
    if (savedGift_->IsTaken) SetGift();
    // A gift due at 10:00 raises the event when the game opens at 10:05. Opened at 9:55, it stays
    // waiting.
    if (IsDue(*savedGift_)) {
        savedGift_->IsTaken = false;
        onGiftReady_.Emit();
    }
}

void GiftsController::ApplicationClose() {
    if (!savedGift_) return;
    // One clock reading serves both the test and the delay, so a gift found waiting gets at least
    // 1 second after rounding up.
    const UtcTicks now = clock_();
    if (const std::optional<UtcTicks> next = savedGift_->NextDateTime(); next && *next > now) {
        notificationsCommand_->SendLocalNotification(gameSettings_->GiftNotification, SecondsUntil(*next, now), kTitle,
                                                     engine::Localization::Instance().Get(kGiftTerm));
    }
    for (const auto* reminder :
         {&gameSettings_->DayNotification, &gameSettings_->WeekNotification, &gameSettings_->MonthNotification}) {
        // Each reminder draws its own number, so two of them may carry the same text.
        const std::string term = kReminderTermPrefix + std::to_string(engine::Random::Range(0, kReminderTerms));
        notificationsCommand_->SendLocalNotification(*reminder, kTitle, engine::Localization::Instance().Get(term));
    }
    settingsCommand_->Set(gameSettings_->GiftSetting, *savedGift_);
}

}  // namespace MX::Scripts::Gifts
