#pragma once
// The ad-mediation network the game reaches through the native layer: started once with the
// publisher key, it fetches and shows interstitial, video and rewarded ads and a banner, and
// reports each ad's display states as words to one listener per ad kind.

#include <cstdint>
#include <functional>
#include <string>

namespace engine::native {

enum class AdKind { Interstitial, Video, Rewarded, Banner };

// The state words the network reports.
namespace AdWords {
inline constexpr const char* kShow = "show";
inline constexpr const char* kHide = "hide";
inline constexpr const char* kClick = "click";
inline constexpr const char* kAvailable = "available";
inline constexpr const char* kFetchFailed = "fetch_failed";
inline constexpr const char* kAudioStarting = "audio_starting";
inline constexpr const char* kAudioFinished = "audio_finished";
inline constexpr const char* kRewardedComplete = "incentivized_result_complete";
inline constexpr const char* kRewardedIncomplete = "incentivized_result_incomplete";
}  // namespace AdWords

// Called on the main thread with the word and the network's tag for the ad.
using AdListener = std::function<void(const std::string& word, const std::string& tag)>;

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    // `publisherKey` is a secret: implementations never log or show it.
    virtual void Start(const std::string& publisherKey, std::int32_t flags) = 0;
    virtual void FetchVideo() = 0;
    virtual void FetchRewarded() = 0;
    // Replaces the kind's listener; an empty one silences the kind.
    virtual void SetListener(AdKind kind, AdListener listener) = 0;
    // Whether an ad of the kind (interstitial, video, rewarded) is ready to show.
    virtual bool IsAvailable(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    // `position` is "top" or "bottom".
    virtual void ShowBanner(const std::string& position) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Opens the network's integration test screen, a developer aid that shows each ad kind on
    // demand; the words those ads report stay on that screen and reach no listener.
    virtual void ShowTestScreen() = 0;
};

}  // namespace engine::native
