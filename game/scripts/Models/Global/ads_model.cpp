/*
 * Stands between the ad network and the ads service. Connect registers a listener for each ad
 * kind; a reported word goes to OnWord, where Accept decides whether it counts, the mute and
 * showing state are updated, and the event of that kind is raised. The records in showing_ link a
 * show request to the words that answer it.
 */
#include "game/scripts/Models/Global/ads_model.h"

#include "engine/audio/audio_system.h"
#include "engine/native/native_services.h"

namespace MX::Scripts::Models::Global {
namespace {

using engine::native::AdKind;
namespace Words = engine::native::AdWords;

bool IsDisplayWord(const std::string& word) {
    for (const char* display : {Words::kShow, Words::kClick, Words::kAudioStarting, Words::kAudioFinished,
                                Words::kRewardedComplete, Words::kRewardedIncomplete, Words::kHide}) {
        if (word == display) return true;
    }
    return false;
}

bool EndsShowing(const std::string& word) { return word == Words::kHide || word == Words::kFetchFailed; }

}  // namespace

AdsModel::AdsModel()
    : listenerVolume_([](float volume) { engine::World::Current().Service<engine::AudioSystem>().GetAudioMixer().SetMasterVolume(volume); }) {}

engine::native::IAdNetwork& AdsModel::Network() { return engine::native::NativeServices::Current().AdNetwork(); }

bool AdsModel::Available(AdKind kind) const { return Network().IsAvailable(kind); }

void AdsModel::Connect(const std::string& id, std::int32_t flags) {
    auto& network = Network();
    network.Start(id, flags);
    network.FetchVideo();
    network.FetchRewarded();
    // The network may outlive this model (a switched-away model is dropped): its listeners
    // hold the model weakly.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Video, AdKind::Banner}) {
        network.SetListener(kind, [self = weak_from_this(), kind](const std::string& word, const std::string&) {
            // The locked pointer also keeps the model alive until OnWord returns.
            if (auto model = self.lock()) model->OnWord(kind, word);
        });
    }
    isConnected_ = true;
}

void AdsModel::Show(AdKind kind) {
    auto& network = Network();
    // A repeated request during a showing is ignored; a fresh record would forget the words
    // already seen and let a result count twice.
    if (showing_[kind].shown || !network.IsAvailable(kind)) return;
    // Recorded before the network is asked, since Accept would reject a word reported from inside
    // Show.
    showing_[kind] = Showing{true, false, {}};
    network.Show(kind);
}

void AdsModel::ShowBanner(bool isTop) {
    showing_[AdKind::Banner] = Showing{true, false, {}};
    Network().ShowBanner(isTop ? "top" : "bottom");
}

// The record stays, so that the "hide" word is still accepted and ends the showing.
void AdsModel::HideBanner() { Network().HideBanner(); }

void AdsModel::DestroyBanner() {
    Network().DestroyBanner();
    showing_[AdKind::Banner] = Showing{};
}

bool AdsModel::Accept(AdKind kind, const std::string& word) {
    if (!IsDisplayWord(word)) return true;
    Showing& ad = showing_[kind];
    if (!ad.shown || ad.words.contains(word)) return false;
    const bool result = word == Words::kRewardedComplete || word == Words::kRewardedIncomplete;
    // The two results are different words and would pass the repeat test above, so they are
    // checked as a pair: after a complete, an incomplete is refused.
    if (result && (ad.words.contains(Words::kRewardedComplete) || ad.words.contains(Words::kRewardedIncomplete))) return false;
    ad.words.insert(word);
    return true;
}

void AdsModel::OnWord(AdKind kind, const std::string& word) {
    if (!Accept(kind, word)) return;
    Showing& ad = showing_[kind];
    if (kind == AdKind::Banner) {
        if (word == Words::kAvailable) bannerIsAvailable_ = true;
    } else if (word == Words::kAudioStarting) {
        ad.muted = true;
        listenerVolume_(0.0f);
    } else if (word == Words::kAudioFinished || (EndsShowing(word) && ad.muted)) {
        ad.muted = false;
        listenerVolume_(1.0f);
    }
    // The reset follows the mute test, which needs ad.muted, and precedes the event, so a listener
    // may request the next ad of this kind at once.
    if (EndsShowing(word)) ad = Showing{};
    EventOf(kind).Emit(word);
}

QV::Modules::Ads::AdsCallback& AdsModel::EventOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return OnInterstitialCallback();
        case AdKind::Video: return OnVideoCallback();
        case AdKind::Rewarded: return OnRewardedCallback();
        case AdKind::Banner: break;
    }
    return OnBannerCallback();
}

}  // namespace MX::Scripts::Models::Global
