#pragma once
// The share sheet and link opener for tests and the phone platforms' runs: every call noted.

#include "engine/native/recording/recording_journal.h"
#include "engine/native/share_intent.h"

namespace engine::native {

class RecordingShareIntent final : public IShareIntent, public RecordingJournal {
public:
    void ShareImage(const std::string& subject, const std::string& message, const Bitmap& picture) override {
        Note("ShareImage", subject, message, std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
    }
    bool OpenLink(const std::string& url) override {
        Note("OpenLink", url);
        return true;
    }
};

}  // namespace engine::native
