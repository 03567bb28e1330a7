#pragma once
// What the gift controller offers: whether a gift is ready and the record (IGiftsData), the
// operations of the gift screen (IGiftsCommand) and its two events (IGiftsListener). One
// GiftsController stands behind all three.
//
// Record states: waiting (not taken, due later) -> ready (not taken, due now or earlier) ->
// taken (inside TakeGift only) -> waiting again, one gift delay ahead.

#include <optional>

#include "game/scripts/Gifts/gift.h"
#include "engine/core/signal.h"

namespace MX::Scripts::Gifts {

class IGiftsCommand {
public:
    virtual ~IGiftsCommand() = default;
    // The player opened the gift: OnGiftTaken, then SetGift.
    virtual void TakeGift() = 0;
    // Only for a taken record: the next gift waits one gift delay (the gift notification's
    // configured delay) from now; the record is stored and the settings saved.
    virtual void SetGift() = 0;
    // The application goes to the background: the gift-ready notice for a waiting gift (at the
    // moment it becomes ready), the day, week and month reminders (at their configured delays),
    // and the record is stored.
    virtual void ApplicationClose() = 0;
    // At start-up: cancels pending notifications and reads the stored record. No readable
    // record (first start, or a damaged one, warned) or a taken one schedules the next gift one
    // delay ahead; a due gift becomes ready and raises OnGiftReady.
    virtual void ApplicationOpen() = 0;
};

class IGiftsData {
public:
    virtual ~IGiftsData() = default;
    // A record exists, is not taken and is due now or earlier.
    virtual bool HasGift() const = 0;
    virtual const std::optional<Gift>& SavedGift() const = 0;
};

class IGiftsListener {
public:
    virtual ~IGiftsListener() = default;
    // Raised by ApplicationOpen only (once per start); a gift due later is found through HasGift.
    virtual engine::Signal<>& OnGiftReady() = 0;
    virtual engine::Signal<>& OnGiftTaken() = 0;
};

}  // namespace MX::Scripts::Gifts
