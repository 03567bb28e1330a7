#pragma once
// An ad network for tests and the phone platforms' runs: notes every call, answers the
// availability the test sets, and reports the words the test fires.

#include <map>

#include "engine/native/ad_network.h"
#include "engine/native/recording/recording_journal.h"

namespace engine::native {

class RecordingAdNetwork final : public IAdNetwork, public RecordingJournal {
public:
    void Start(const std::string& publisherKey, std::int32_t flags) override { Note("Start", publisherKey, flags); }
    void FetchVideo() override { Note("FetchVideo"); }
    void FetchRewarded() override { Note("FetchRewarded"); }
    void SetListener(AdKind kind, AdListener listener) override { listeners_[kind] = std::move(listener); }
    bool IsAvailable(AdKind kind) const override {
        Note("IsAvailable", Name(kind));
        auto it = available_.find(kind);
        return it != available_.end() && it->second;
    }
    void Show(AdKind kind) override { Note("Show", Name(kind)); }
    void ShowBanner(const std::string& position) override { Note("ShowBanner", position); }
    void HideBanner() override { Note("HideBanner"); }
    void DestroyBanner() override { Note("DestroyBanner"); }
    void ShowTestScreen() override { Note("ShowTestScreen"); }

    void SetAvailable(AdKind kind, bool available) { available_[kind] = available; }
    // Reports a word to the kind's listener, as the network would; false without a listener.
    bool Fire(AdKind kind, const std::string& word, const std::string& tag = "") {
        auto it = listeners_.find(kind);
        if (it == listeners_.end() || !it->second) return false;
        it->second(word, tag);
        return true;
    }

    static const char* Name(AdKind kind) {
        switch (kind) {
            case AdKind::Interstitial: return "interstitial";
            case AdKind::Video: return "video";
            case AdKind::Rewarded: return "rewarded";
            case AdKind::Banner: return "banner";
        }
        return "?";
    }

private:
    std::map<AdKind, AdListener> listeners_;
    std::map<AdKind, bool> available_;
};

}  // namespace engine::native
