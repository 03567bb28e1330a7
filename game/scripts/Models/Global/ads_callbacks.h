#pragma once
// The state words the ad network reports and the game's screens compare against (by ordinal
// text equality).

#include "engine/native/ad_network.h"

namespace MX::Scripts::Models::Global {

struct AdsCallbacks {
    static constexpr const char* Show = engine::native::AdWords::kShow;
    static constexpr const char* Hide = engine::native::AdWords::kHide;
    static constexpr const char* Click = engine::native::AdWords::kClick;
    static constexpr const char* Available = engine::native::AdWords::kAvailable;
    static constexpr const char* FetchFailed = engine::native::AdWords::kFetchFailed;
    static constexpr const char* AudioStarting = engine::native::AdWords::kAudioStarting;
    static constexpr const char* AudioFinished = engine::native::AdWords::kAudioFinished;
    static constexpr const char* RewardedResultComplete = engine::native::AdWords::kRewardedComplete;
    static constexpr const char* RewardedResultIncomplete = engine::native::AdWords::kRewardedIncomplete;
};

}  // namespace MX::Scripts::Models::Global
