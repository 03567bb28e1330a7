// UIController's menu operations: show, additive show, additive show hiding the top menu,
// close, and the sweep that closes every additive menu.

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.UI/Controller/ui_controller.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"

namespace QV::Modules::UI {

using QV::Core::QVDebug;

void UIController::ShowMenu(const QVMenu& nextMenu, bool force) {
    if (nextMenu.IsNone()) return;
    QVDebug::LogFormat("[QV] - [UI] - Show Menu: {0}", nextMenu.Name());
    const QVMenu current = currentMenu_;
    const QVMenu next = nextMenu;
    if (!ViewOf(current) || !ViewOf(next) || IsAlreadyShown(next)) return;

    onMenuHide_.Emit(current);
    onMenuClose_.Emit(current);
    onMenuShow_.Emit(next);
    float hide = force ? 0.0f : EntryOf(current)->HideTime;
    float show = force ? 0.0f : std::max(EntryOf(next)->ShowTime, hide);
    // The next menu is current before the additive menus are announced closed and before a running
    // fade completes: their listeners and completions see the menu that is coming, not the one leaving.
    previousMenu_ = current;
    currentMenu_ = next;
    SetRaycaster(current, false);
    CloseAllAdditiveMenus();
    AfterHideClip(current, [this, current, next, hide, show] {
        SetCamera(next, true);
        Fade(current, 0.0f, hide, [this, current] {
            SetInteractive(current, false);
            SetCamera(current, false);
            onMenuHided_.Emit(current);
            onMenuClosed_.Emit(current);
        });
        Fade(next, 1.0f, show, [this, next] {
            SetInteractive(next, true);
            FinishShow(next);
        });
        TakeInputAtShowStart(next);
    });
}

void UIController::CloseAllAdditiveMenus() {
    const auto open = std::move(shownAdditiveMenus_);
    shownAdditiveMenus_.clear();
    for (const auto& [menu, hidBeneath] : open) {
        if (!ViewOf(menu)) continue;
        SetRaycaster(menu, false);
        Fade(menu, 0.0f, EntryOf(menu)->HideTime, [this, menu] {
            SetCamera(menu, false);
            SetInteractive(menu, false);
            onMenuHided_.Emit(menu);
            onMenuClosed_.Emit(menu);
        });
        if (menu == module_->PopUpMenu) AnnouncePopUpsHidden();
        onMenuHide_.Emit(menu);
        onMenuClose_.Emit(menu);
    }
}

void UIController::ShowAdditiveMenu(const QVMenu& nextMenu, bool force) {
    if (nextMenu.IsNone()) return;
    QVDebug::LogFormat("[QV] - [UI] - Show Additive Menu: {0}", nextMenu.Name());
    const QVMenu next = nextMenu;
    if (IsOpenAdditive(next)) return;
    const QVMenu top = TopMenu();
    if (!ViewOf(top) || !ViewOf(next) || IsAlreadyShown(next)) return;

    onMenuShow_.Emit(next);
    const MenuContainer* entry = EntryOf(next);
    const float time = force ? 0.0f : entry->ShowTime;
    SetRaycaster(top, false);
    shownAdditiveMenus_.emplace_back(next, false);
    auto finish = [this, next] {
        GiveInputIfOnTop(next);
        onMenuShown_.Emit(next);
    };
    if (HasShowClip(next)) {
        // The clip plays alongside the fade; input comes back once it has run.
        PlayClip(next, *entry->ShowAnimationClip, finish);
        Fade(next, 1.0f, time, [this, next] { SetInteractive(next, true); });
    } else {
        Fade(next, 1.0f, time, [this, next, finish] {
            SetInteractive(next, true);
            finish();
        });
    }
    // After the fade starts: starting it completes a fade still running, which may be this very
    // menu's close of the same frame, and that switches its camera and its input off.
    SetCamera(next, true);
    TakeInputAtShowStart(next);
}

void UIController::ShowAdditiveHidePreviousMenu(const QVMenu& nextMenu, bool force) {
    QVDebug::LogFormat("[QV] - [UI] - Show Additive Menu: {0}", nextMenu.Name());
    const QVMenu next = nextMenu;
    if (next.IsNone() || IsOpenAdditive(next)) return;
    const QVMenu top = TopMenu();
    if (!ViewOf(top) || !ViewOf(next) || IsAlreadyShown(next)) return;

    onMenuHide_.Emit(top);
    onMenuShow_.Emit(next);
    const float hide = force ? 0.0f : EntryOf(top)->HideTime;
    const float show = force ? 0.0f : std::max(EntryOf(next)->ShowTime, hide);
    shownAdditiveMenus_.emplace_back(next, true);
    SetRaycaster(top, false);
    AfterHideClip(top, [this, top, next, hide, show] {
        SetCamera(next, true);
        Fade(top, 0.0f, hide, [this, top] {
            SetInteractive(top, false);
            SetCamera(top, false);
            onMenuHided_.Emit(top);  // hidden, not closed: it stays beneath
        });
        Fade(next, 1.0f, show, [this, next] {
            SetInteractive(next, true);
            FinishShow(next);
        });
        TakeInputAtShowStart(next);
    });
}

void UIController::CloseMenu(const QVMenu& toCloseMenu, bool force) {
    if (toCloseMenu.IsNone()) return;
    QVDebug::LogFormat("[QV] - [UI] - Close Menu: {0}", toCloseMenu.Name());
    if (shownAdditiveMenus_.empty()) {
        QVDebug::Log("[QV] - [UI] - Can't close Root UI. Use Show Event!");
        return;
    }
    const QVMenu toClose = toCloseMenu;
    if (shownAdditiveMenus_.back().first != toClose) {
        // Only the top additive menu can close; anything else would uncover the wrong menu.
        QVDebug::LogWarningFormat("[QV] - [UI] - Can't close {0}: it is not the top menu", toClose.Name());
        return;
    }
    const bool hidden = shownAdditiveMenus_.back().second;
    const QVMenu beneath =
        shownAdditiveMenus_.size() == 1 ? currentMenu_ : shownAdditiveMenus_[shownAdditiveMenus_.size() - 2].first;
    if (!ViewOf(beneath) || !ViewOf(toClose)) return;

    onMenuHide_.Emit(toClose);
    onMenuClose_.Emit(toClose);
    if (hidden) onMenuShow_.Emit(beneath);
    const float hide = force ? 0.0f : EntryOf(toClose)->HideTime;
    const float show = force ? 0.0f : std::max(EntryOf(beneath)->ShowTime, hide);
    shownAdditiveMenus_.pop_back();
    SetCamera(beneath, true);
    SetRaycaster(toClose, false);
    AfterHideClip(toClose, [this, toClose, beneath, hidden, hide, show] {
        auto closed = [this, toClose] {
            SetInteractive(toClose, false);
            SetCamera(toClose, false);
        };
        Fade(toClose, 0.0f, hide, [this, toClose, closed] {
            closed();
            onMenuHided_.Emit(toClose);
            onMenuClosed_.Emit(toClose);
        });
        if (hidden) {
            Fade(beneath, 1.0f, show, [this, beneath] {
                SetInteractive(beneath, true);
                FinishShow(beneath);
            });
            TakeInputAtShowStart(beneath);
        } else {
            Fade(toClose, 0.0f, hide, [this, toClose, beneath, closed] {
                closed();
                GiveInputIfOnTop(beneath);
                onMenuHided_.Emit(toClose);
                onMenuClosed_.Emit(toClose);
            });
            // The first fade was completed by the second: the closing menu is gone from view, and
            // the menu beneath listens from now, not only when the second fade ends.
            GiveInputIfOnTop(beneath);
        }
    });
}

}  // namespace QV::Modules::UI
