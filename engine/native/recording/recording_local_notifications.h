#pragma once
// Local notifications for tests and the phone platforms' runs: every call noted, ids from 1.

#include "engine/native/local_notifications.h"
#include "engine/native/recording/recording_journal.h"

namespace engine::native {

class RecordingLocalNotifications final : public ILocalNotifications, public RecordingJournal {
public:
    std::int32_t Schedule(const std::string& title, const std::string& message, std::int32_t delaySeconds) override {
        Note("Schedule", title, message, delaySeconds);
        return ++lastId_;
    }
    void Cancel(std::int32_t id, bool forget) override { Note("Cancel", id, forget ? "forget" : "keep"); }
    void CancelAll() override { Note("CancelAll"); }

private:
    std::int32_t lastId_ = 0;
};

}  // namespace engine::native
