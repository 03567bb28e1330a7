/*
 * The fakes turn calls into short strings in call order, so a test can compare whole lists. FakeUI
 * also keeps the current menu and a count and raises the menu-show signal, which lets listening
 * game code react as in a run. FakeSounds hands out new playback ids and keeps them, so a later
 * stop can be traced to the play it belongs to.
 */
#pragma once
// Recording stand-ins for the services around a run that the tests do not exercise for real:
// the UI service (menus shown, additive menus opened and closed), the ad availability and the
// sounds (what was played and stopped).

#include <algorithm>
#include <string>
#include <vector>

#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"

namespace MX::Scripts::testing {

using QV::Modules::UI::QVMenu;
using QV::Modules::UI::QVPopUp;

class FakeUI final : public QV::Modules::UI::IUIData,
                     public QV::Modules::UI::IUICommand,
                     public QV::Modules::UI::IUIListener {
public:
    // Additive opens and closes. A plain ShowMenu is not listed; it shows in currentMenu and in
    // the signal.
    std::vector<std::string> calls;
    std::vector<std::string> popUps;  // "Show <name>[ | title | body]", "Hide <name>"
    QVMenu currentMenu;
    int shownMenusCount = 0;

    // Shows `menu` as the one menu on screen and announces it.
    void Show(const QVMenu& menu) {
        // State first, then the signal, so a listener that asks for the current menu gets the new
        // one.
        currentMenu = menu;
        shownMenusCount = 1;
        onMenuShow_.Emit(menu);
    }

    std::shared_ptr<QV::Modules::UI::UIModule> Module() const override { return nullptr; }
    QVMenu PreviousMenu() const override { return {}; }
    QVMenu CurrentMenu() const override { return currentMenu; }
    int ShownMenusCount() const override { return shownMenusCount; }
    bool IsShowingPopUp() const override { return false; }

    void ShowMenu(const QVMenu& menu, bool) override { Show(menu); }
    // Raises the count but leaves currentMenu alone: Show followed by this gives a count of 2, and
    // CloseMenu brings it back to 1.
    void ShowAdditiveMenu(const QVMenu& menu, bool) override {
        calls.push_back("ShowAdditiveMenu " + menu.Name());
        ++shownMenusCount;
        onMenuShow_.Emit(menu);
    }
    // Recorded just like a plain additive menu, so the log does not tell the two apart.
    void ShowAdditiveHidePreviousMenu(const QVMenu& menu, bool force) override { ShowAdditiveMenu(menu, force); }
    // Lowers the count for whichever menu is named and raises no signal. A test that needs the
    // close announced emits it through the accessor.
    void CloseMenu(const QVMenu& menu, bool) override {
        calls.push_back("CloseMenu " + menu.Name());
        --shownMenusCount;
    }
    void ShowPopUp(const QVPopUp& popUp, bool, const std::string& title, const std::string& body) override {
        // The texts are left out only when both are empty. A title "Hi" with no body still gives
        // both separators: "Show X | Hi | ".
        popUps.push_back("Show " + popUp.Name() + (title.empty() && body.empty() ? "" : " | " + title + " | " + body));
    }
    void HidePopUp(const QVPopUp& popUp, bool) override { popUps.push_back("Hide " + popUp.Name()); }
    void PopUpButtonClick(const QVPopUp&, QV::Modules::UI::PopUpEventTypes) override {}
    void PopUpButtonClick(QV::Modules::UI::PopUpEventTypes) override {}

    engine::Signal<>& OnInitializationDone() override { return onInitializationDone_; }
    engine::Signal<const QVMenu&>& OnMenuShow() override { return onMenuShow_; }
    engine::Signal<const QVMenu&>& OnMenuHide() override { return onMenuHide_; }
    engine::Signal<const QVMenu&>& OnMenuClose() override { return onMenuClose_; }
    engine::Signal<const QVMenu&>& OnMenuShown() override { return onMenuShown_; }
    engine::Signal<const QVMenu&>& OnMenuHided() override { return onMenuHided_; }
    engine::Signal<const QVMenu&>& OnMenuClosed() override { return onMenuClosed_; }
    engine::Signal<const QVPopUp&, const std::string&, const std::string&>& OnPopUpShow() override {
        return onPopUpShow_;
    }
    engine::Signal<const QVPopUp&>& OnPopUpHide() override { return onPopUpHide_; }
    engine::Signal<const QVPopUp&, QV::Modules::UI::PopUpEventTypes>& OnPopUpButtonClick() override {
        return onPopUpButtonClick_;
    }

private:
    engine::Signal<> onInitializationDone_;
    engine::Signal<const QVMenu&> onMenuShow_, onMenuHide_, onMenuClose_, onMenuShown_, onMenuHided_, onMenuClosed_;
    engine::Signal<const QVPopUp&, const std::string&, const std::string&> onPopUpShow_;
    engine::Signal<const QVPopUp&> onPopUpHide_;
    engine::Signal<const QVPopUp&, QV::Modules::UI::PopUpEventTypes> onPopUpButtonClick_;
};

class FakeAds final : public QV::Modules::Ads::IAdsData {
public:
    // The one availability a test can switch; the others are fixed.
    bool videoAvailable = false;
    bool IsConnected() const override { return true; }
    bool BannerIsAvailable() const override { return false; }
    bool InterstitialIsAvailable() const override { return false; }
    bool VideoIsAvailable() const override { return videoAvailable; }
    bool RewardedIsAvailable() const override { return false; }
};

class FakeSounds final : public QV::Modules::Sounds::ISoundCommand {
public:
    std::vector<std::string> played;   // "Group/Sound" or "Group/Sound loop"
    std::vector<std::string> stopped;  // ids as "#n" in play order, "-" for the empty id

    QV::Modules::Sounds::PlaybackId PlaySoundClip(const QV::Modules::Sounds::QVSound& sound, bool loop) override {
        // Logged before the name is checked, so a nameless sound still leaves an entry, but it
        // gets an empty id and takes no number in the play order.
        played.push_back(sound.Name() + (loop ? " loop" : ""));
        if (sound.Name().empty()) return {};
        ids_.push_back(QV::Modules::Sounds::PlaybackId::New());
        return ids_.back();
    }
    // The place is dropped, so a positioned sound is logged like any other and Count finds both
    // under one entry.
    QV::Modules::Sounds::PlaybackId PlaySoundClipAtPosition(const QV::Modules::Sounds::QVSound& sound, engine::Vector3,
                                                            bool loop) override {
        return PlaySoundClip(sound, loop);
    }
    QV::Modules::Sounds::PlaybackId PlaySoundClipAtPosition(const QV::Modules::Sounds::QVSound& sound,
                                                            const engine::Transform&, bool loop) override {
        return PlaySoundClip(sound, loop);
    }
    void StopSoundsGroup(const QV::Modules::Sounds::QVSoundGroup&) override {}
    void StopSounds(const QV::Modules::Sounds::QVSound&) override {}
    void StopSoundClip(const QV::Modules::Sounds::PlaybackId& id) override {
        // Numbers start at 1: stopping the second id handed out logs "#2". Ids are kept after a
        // stop, so stopping one twice logs it twice.
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (ids_[i] == id) {
                stopped.push_back("#" + std::to_string(i + 1));
                return;
            }
        }
        // Also reached by an id that this fake never gave out, not just by the empty one.
        stopped.push_back("-");
    }
    void SwitchSnapshot(const engine::AudioMixerSnapshot&, float) override {}

    // Compares whole entries, so looped plays have to be asked for with their " loop" ending.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(played.begin(), played.end(), entry));
    }

private:
    std::vector<QV::Modules::Sounds::PlaybackId> ids_;
};

}  // namespace MX::Scripts::testing
