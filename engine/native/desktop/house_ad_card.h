#pragma once
// The house ad: a full-screen card of our own with a countdown and a close control, shown for
// a few seconds on unscaled time. It reports the display words in order: "show",
// "audio_starting" when it opens; on closing, for a rewarded ad
// "incentivized_result_complete" (watched to the end) or "incentivized_result_incomplete"
// (closed early), then "audio_finished" and "hide". The close control and the back key close
// it early. Once closed it destroys its object. The house banner is a thin strip of our own.

#include <functional>
#include <string>

#include "engine/native/ad_network.h"
#include "engine/native/native_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine::native {

class HouseAdCard final : public NativeScreen {
public:
    using Report = std::function<void(const std::string& word)>;

    static constexpr float kShowSeconds = 5.0f;

    // Builds the card on a new overlay object and reports "show" and "audio_starting".
    static HouseAdCard& Open(AdKind kind, Report report, float seconds = kShowSeconds);

    void Update() override;
    // Ends the card now; a rewarded ad closed before its end is incomplete. Later calls do nothing.
    void Close();
    bool IsClosed() const { return closed_; }
    float RemainingSeconds() const { return remaining_; }

private:
    void Finish(bool watchedToEnd);
    void ShowRemaining();

    AdKind kind_ = AdKind::Video;
    Report report_;
    float remaining_ = kShowSeconds;
    int shownSeconds_ = -1;
    std::string shownLanguage_;
    bool closed_ = false;
    Label* countdown_ = nullptr;
};

// A new overlay with the banner strip across the screen's top or bottom edge.
SceneObject& MakeHouseBanner(bool top);

}  // namespace engine::native
