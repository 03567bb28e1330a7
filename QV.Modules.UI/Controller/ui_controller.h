#pragma once
// The UI service: the registry of menu views, the current menu and the additive menus open on
// top of it, and every menu transition (canvas-group fades on unscaled time, optional
// animation clips, the menus' cameras and raycasters), with the menu and pop-up events.
//
// One fade runs at a time: starting a fade completes the running one at once (its alpha jumps
// to its end and its completion runs), so of two fades started back to back only the second
// takes time. Input (the raycaster) goes only to the menu on top: a menu leaving the top loses
// it at once; the menu coming to the top takes it as its show starts (after its show clip when
// it has one), and the menu beneath a closing additive menu as soon as that menu has gone, so
// no click on a button that can be seen is lost to a transition. A completing fade gives input
// back only to the menu that is on top when it completes.
// Operations on a key without a registered view, and requests the design does not define
// (closing a menu that is not the top additive one, showing the menu already shown), log and
// change nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/di/injectable.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

namespace QV::Modules::UI {

class UIController : public engine::Injectable, public IUIData, public IUICommand, public IUIListener, public IUIHelper {
public:
    void Inject(engine::Injector& injector) override;
    // Loads the module asset (an empty one, with the loader's error, when it is missing) and
    // makes its initialization menu current.
    void Initialize();

    std::shared_ptr<UIModule> Module() const override { return module_; }
    QVMenu PreviousMenu() const override { return previousMenu_; }
    QVMenu CurrentMenu() const override { return currentMenu_; }
    int ShownMenusCount() const override;
    bool IsShowingPopUp() const override { return isShowingPopUp_; }

    void ShowMenu(const QVMenu& nextMenu, bool force) override;
    void ShowAdditiveMenu(const QVMenu& nextMenu, bool force) override;
    void ShowAdditiveHidePreviousMenu(const QVMenu& nextMenu, bool force) override;
    void CloseMenu(const QVMenu& toCloseMenu, bool force) override;
    void ShowPopUp(const QVPopUp& popUp, bool force, const std::string& title, const std::string& body) override;
    void HidePopUp(const QVPopUp& popUp, bool force) override;
    void PopUpButtonClick(const QVPopUp& popUp, PopUpEventTypes popUpEventType) override;
    void PopUpButtonClick(PopUpEventTypes popUpEventType) override;

    engine::Signal<>& OnInitializationDone() override { return onInitializationDone_; }
    engine::Signal<const QVMenu&>& OnMenuShow() override { return onMenuShow_; }
    engine::Signal<const QVMenu&>& OnMenuHide() override { return onMenuHide_; }
    engine::Signal<const QVMenu&>& OnMenuClose() override { return onMenuClose_; }
    engine::Signal<const QVMenu&>& OnMenuShown() override { return onMenuShown_; }
    engine::Signal<const QVMenu&>& OnMenuHided() override { return onMenuHided_; }
    engine::Signal<const QVMenu&>& OnMenuClosed() override { return onMenuClosed_; }
    engine::Signal<const QVPopUp&, const std::string&, const std::string&>& OnPopUpShow() override { return onPopUpShow_; }
    engine::Signal<const QVPopUp&>& OnPopUpHide() override { return onPopUpHide_; }
    engine::Signal<const QVPopUp&, PopUpEventTypes>& OnPopUpButtonClick() override { return onPopUpButtonClick_; }

    void AddMenu(QVMenuView& view) override;
    void RemoveMenu(QVMenuView& view) override;
    void menuWasLoaded(QVMenuView& view) override;
    void AddPopUp(QVPopUpView& view) override;
    void RemovePopUp(QVPopUpView& view) override;

private:
    using Step = std::function<void()>;

    QVMenuView* ViewOf(const QVMenu& menu) const;
    const MenuContainer* EntryOf(const QVMenu& menu) const;
    static engine::Animator* AnimatorOf(const QVMenuView* view);
    // The last open additive menu, else the current menu.
    QVMenu TopMenu() const;
    bool IsOpenAdditive(const QVMenu& menu) const;
    // Whether the named menu is the one already shown (logged when it is).
    bool IsAlreadyShown(const QVMenu& menu) const;

    void Fade(const QVMenu& menu, float endAlpha, float seconds, Step completion);
    // The menu's animator plays the clip's state; `after` runs once the clip's length has
    // passed on unscaled time.
    void PlayClip(const QVMenu& menu, const engine::AnimationClip& clip, Step after);
    // `step` after the entry's hide clip when it has one to play, else at once.
    void AfterHideClip(const QVMenu& menu, Step step);
    // Whether the menu's entry plays a show clip on its animator.
    bool HasShowClip(const QVMenu& menu) const;
    // The end of a show: after the show clip when there is one, input on (when on top) and OnMenuShown.
    void FinishShow(const QVMenu& menu);
    // A menu whose show has started takes input at once (when on top and without a show clip):
    // a button that can be seen acts, even while it still fades in.
    void TakeInputAtShowStart(const QVMenu& menu);
    void GiveInputIfOnTop(const QVMenu& menu);
    void SetInteractive(const QVMenu& menu, bool interactive);
    void SetCamera(const QVMenu& menu, bool enabled);
    void SetRaycaster(const QVMenu& menu, bool enabled);
    void CloseAllAdditiveMenus();
    // The pop-up on screen, if any, is announced hidden and forgotten.
    void AnnouncePopUpsHidden();

    std::shared_ptr<UIModule> module_;
    QVMenu previousMenu_;
    QVMenu currentMenu_;
    bool isShowingPopUp_ = false;
    engine::Signal<> onInitializationDone_;
    engine::Signal<const QVMenu&> onMenuShow_;
    engine::Signal<const QVMenu&> onMenuHide_;
    engine::Signal<const QVMenu&> onMenuClose_;
    engine::Signal<const QVMenu&> onMenuShown_;
    engine::Signal<const QVMenu&> onMenuHided_;
    engine::Signal<const QVMenu&> onMenuClosed_;
    engine::Signal<const QVPopUp&, const std::string&, const std::string&> onPopUpShow_;
    engine::Signal<const QVPopUp&> onPopUpHide_;
    engine::Signal<const QVPopUp&, PopUpEventTypes> onPopUpButtonClick_;
    std::unordered_map<QVMenu, engine::Ref<QVMenuView>> menus_;
    std::vector<std::pair<QVMenu, bool>> shownAdditiveMenus_;  // in showing order; true: it hid the one beneath
    std::unordered_map<QVPopUp, engine::Ref<QVPopUpView>> popUps_;
    std::optional<QVPopUp> currentPopUp_;  // the pop-up on screen: the game shows one at a time
    engine::Tween fadeTween_;
};

}  // namespace QV::Modules::UI
