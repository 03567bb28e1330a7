/*
 * Keeps the table of menu views and supplies the steps that menu transitions are built from:
 * lookups, fades, show and hide clips, and input switching. Timed steps take a continuation, which
 * runs at once when there is nothing to animate and later otherwise, so callers must allow for
 * both. The current menu and the list of additive menus above it are the shared state; together
 * they determine the top menu, the one that GiveInputIfOnTop lets receive raycasts.
 */
#include "QV.Modules.UI/Controller/view_table.h"
#include "QV.Modules.UI/Controller/ui_controller.h"

#include <algorithm>
#include <stdexcept>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace QV::Modules::UI {

using QV::Core::QVDebug;

void UIController::Inject(engine::Injector& injector) {
    // Initialize is deferred to a post-inject callback instead of running during injection.
    injector.PostInject([this] { Initialize(); });
}

void UIController::Initialize() {
    module_ = QV::Core::QVModulesUtils::LoadModule<UIModule>();
    // An empty module stands in when none loads, because the other methods use module_ without a
    // null check.
    if (!module_) module_ = std::make_shared<UIModule>();
    previousMenu_ = QVMenu();
    // The initialization menu counts as current from the start, without passing through a show
    // step here.
    currentMenu_ = module_->InitializationMenu;
}

int UIController::ShownMenusCount() const {
    return static_cast<int>(shownAdditiveMenus_.size()) + (currentMenu_.IsNone() ? 0 : 1);
}

void UIController::AddMenu(QVMenuView& view) {
    // A view that matches no configured menu is ignored.
    if (const MenuContainer* entry = module_->FindMenuByView(view)) RegisterView(menus_, entry->Name, view, "menu");
}

void UIController::RemoveMenu(QVMenuView& view) { UnregisterView(menus_, view); }

void UIController::menuWasLoaded(QVMenuView&) {
    // Counts only entries whose view reference is still set. With three configured menus, the
    // signal is raised by a call that finds three such views, so a view has to be in the table
    // before its load is reported.
    const auto registered = std::count_if(menus_.begin(), menus_.end(), [](const auto& pair) { return bool(pair.second); });
    if (static_cast<std::size_t>(registered) == module_->Menus.size()) onInitializationDone_.Emit();
}

QVMenuView* UIController::ViewOf(const QVMenu& menu) const {
    if (menu.IsNone()) return nullptr;
    auto it = menus_.find(menu);
    return it == menus_.end() ? nullptr : it->second.Get();
}

const MenuContainer* UIController::EntryOf(const QVMenu& menu) const {
    // The entry matched by the registered view takes precedence; the menu's name is the fallback
    // when there is no view or no match. The result can still be null.
    if (const QVMenuView* view = ViewOf(menu)) {
        if (const MenuContainer* entry = module_->FindMenuByView(*view)) return entry;
    }
    return module_->FindMenu(menu.Name());
}

engine::Animator* UIController::AnimatorOf(const QVMenuView* view) { return view ? view->Animator() : nullptr; }

// The additive menu opened last is on top; with none open, it is the current menu, which may be
// none.
QVMenu UIController::TopMenu() const { return shownAdditiveMenus_.empty() ? currentMenu_ : shownAdditiveMenus_.back().first; }

bool UIController::IsOpenAdditive(const QVMenu& menu) const {
    return std::any_of(shownAdditiveMenus_.begin(), shownAdditiveMenus_.end(), [&](const auto& open) { return open.first == menu; });
}

bool UIController::IsAlreadyShown(const QVMenu& menu) const {
    // Compares with the current menu only, so an open additive menu isn't reported here. A match
    // also logs a warning, so this is more than a plain query.
    if (menu != currentMenu_) return false;
    QVDebug::LogWarningFormat("[QV] - [UI] - Menu already shown: {0}", menu.Name());
    return true;
}

void UIController::Fade(const QVMenu& menu, float endAlpha, float seconds, Step completion) {
    // One tween is shared by all menus, so a fade still running is ended before the next begins,
    // even if it belongs to another menu.
    if (fadeTween_.IsActive()) fadeTween_.Kill(true);
    QVMenuView* view = ViewOf(menu);
    engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr;
    if (!group) {
        // A menu without a canvas group has nothing to fade: the transition ends at once.
        completion();
        return;
    }
    // The callbacks hold a checked reference because the group may be destroyed during the fade;
    // the completion then still runs and the transition can go on.
    engine::Ref<engine::CanvasGroup> target(group);
    fadeTween_ = engine::Tweens::To([target] { return target ? target->alpha : 0.0f; },
                                    [target](float alpha) {
                                        if (target) target->alpha = alpha;
                                    },
                                    endAlpha, seconds)
                     .SetTarget(*group)
                     .SetUnscaled(true)
                     .OnComplete([target, endAlpha, completion = std::move(completion)] {
                         if (target) target->alpha = endAlpha;
                         completion();
                     });
}

void UIController::PlayClip(const QVMenu& menu, const engine::AnimationClip& clip, Step after) {
    if (engine::Animator* animator = AnimatorOf(ViewOf(menu))) animator->Play(clip.name);
    // The wait is the clip's length in unscaled time, and it happens even if no animator was
    // found. The timer's handle isn't kept, so the step has to cope with menus having changed
    // meanwhile.
    engine::Tweens::DelayedCall(clip.length, std::move(after)).SetUnscaled(true);
}

void UIController::AfterHideClip(const QVMenu& menu, Step step) {
    const MenuContainer* entry = EntryOf(menu);
    if (entry && entry->UseHideAnimation && entry->HideAnimationClip && AnimatorOf(ViewOf(menu))) {
        PlayClip(menu, *entry->HideAnimationClip, std::move(step));
    } else {
        step();
    }
}

bool UIController::HasShowClip(const QVMenu& menu) const {
    const MenuContainer* entry = EntryOf(menu);
    return entry && entry->UseShowAnimation && entry->ShowAnimationClip && AnimatorOf(ViewOf(menu));
}

void UIController::FinishShow(const QVMenu& menu) {
    auto finish = [this, menu] {
        // The top menu is checked when the clip has ended, not when it began. If another menu
        // opened above this one in the meantime, this one gets no raycasts, but its shown signal
        // is still raised.
        GiveInputIfOnTop(menu);
        onMenuShown_.Emit(menu);
    };
    if (HasShowClip(menu)) {
        // EntryOf can be dereferenced here because HasShowClip has just found the entry and its
        // clip.
        PlayClip(menu, *EntryOf(menu)->ShowAnimationClip, finish);
    } else {
        finish();
    }
}

void UIController::TakeInputAtShowStart(const QVMenu& menu) {
    // A menu with a show clip gets no input at the start; FinishShow turns its raycaster on after
    // the clip.
    if (HasShowClip(menu)) return;
    SetInteractive(menu, true);
    GiveInputIfOnTop(menu);
}

void UIController::GiveInputIfOnTop(const QVMenu& menu) {
    if (menu == TopMenu()) SetRaycaster(menu, true);
}

void UIController::SetInteractive(const QVMenu& menu, bool interactive) {
    QVMenuView* view = ViewOf(menu);
    // Does nothing for a menu without a view or canvas group.
    if (engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr) {
        group->interactable = interactive;
        group->blocksRaycasts = interactive;
    }
}

void UIController::SetCamera(const QVMenu& menu, bool enabled) {
    if (QVMenuView* view = ViewOf(menu)) view->ChangeCameraState(enabled);
}

void UIController::SetRaycaster(const QVMenu& menu, bool enabled) {
    if (QVMenuView* view = ViewOf(menu)) view->ChangeRaycastState(enabled);
}

}  // namespace QV::Modules::UI
