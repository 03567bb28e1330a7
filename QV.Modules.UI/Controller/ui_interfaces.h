#pragma once
// What the UI service offers: queries (IUIData), operations (IUICommand), events (IUIListener)
// and view registration (IUIHelper). One UIController stands behind all four.

#include <memory>
#include <string>

#include "QV.Modules.UI/Module/ui_module.h"
#include "QV.Modules.UI/Types/qv_menu.h"
#include "QV.Modules.UI/Types/qv_pop_up.h"
#include "QV.Modules.UI/Types/ui_types.h"
#include "engine/core/signal.h"

namespace QV::Modules::UI {

class QVMenuView;
class QVPopUpView;

class IUIData {
public:
    virtual ~IUIData() = default;
    virtual std::shared_ptr<UIModule> Module() const = 0;
    virtual QVMenu PreviousMenu() const = 0;
    // The base menu on screen.
    virtual QVMenu CurrentMenu() const = 0;
    // The open additive menus, plus 1 for the current menu when there is one.
    virtual int ShownMenusCount() const = 0;
    virtual bool IsShowingPopUp() const = 0;
};

class IUICommand {
public:
    virtual ~IUICommand() = default;
    // `force` makes every fade of the operation take no time; animation clips still play.
    // Replaces the current menu, closing every additive menu.
    virtual void ShowMenu(const QVMenu& nextMenu, bool force) = 0;
    // Opens a menu over the top menu, which stays visible.
    virtual void ShowAdditiveMenu(const QVMenu& nextMenu, bool force) = 0;
    // Opens a menu over the top menu and hides the top menu.
    virtual void ShowAdditiveHidePreviousMenu(const QVMenu& nextMenu, bool force) = 0;
    // Closes the top additive menu and uncovers the one beneath; any other menu logs and stays.
    virtual void CloseMenu(const QVMenu& toCloseMenu, bool force) = 0;
    // Shows a pop-up by opening the pop-up menu additively; title and body go to its view.
    // One pop-up is shown at a time: another one on screen is announced hidden first.
    virtual void ShowPopUp(const QVPopUp& popUp, bool force, const std::string& title, const std::string& body) = 0;
    // Hides the pop-up and closes the pop-up menu; a pop-up that is not on screen changes nothing.
    virtual void HidePopUp(const QVPopUp& popUp, bool force) = 0;
    // Reports the answer, then hides the pop-up.
    virtual void PopUpButtonClick(const QVPopUp& popUp, PopUpEventTypes popUpEventType) = 0;
    virtual void PopUpButtonClick(PopUpEventTypes popUpEventType) = 0;
};

// Every event starts with no handler to test for; subscriptions end with their Connection.
class IUIListener {
public:
    virtual ~IUIListener() = default;
    // Every configured menu has registered its view.
    virtual engine::Signal<>& OnInitializationDone() = 0;
    virtual engine::Signal<const QVMenu&>& OnMenuShow() = 0;    // a menu starts to appear
    virtual engine::Signal<const QVMenu&>& OnMenuHide() = 0;    // a menu starts to disappear
    virtual engine::Signal<const QVMenu&>& OnMenuClose() = 0;   // a menu starts to leave the open set
    virtual engine::Signal<const QVMenu&>& OnMenuShown() = 0;   // its show transition finished
    virtual engine::Signal<const QVMenu&>& OnMenuHided() = 0;   // its hide transition finished
    virtual engine::Signal<const QVMenu&>& OnMenuClosed() = 0;  // its close transition finished
    virtual engine::Signal<const QVPopUp&, const std::string&, const std::string&>& OnPopUpShow() = 0;
    virtual engine::Signal<const QVPopUp&>& OnPopUpHide() = 0;
    virtual engine::Signal<const QVPopUp&, PopUpEventTypes>& OnPopUpButtonClick() = 0;
};

class IUIHelper {
public:
    virtual ~IUIHelper() = default;
    // Registers the view under its entry's key (found by the view's exact class); a view of a
    // class without an entry registers nothing. A second view for a registered key raises
    // std::logic_error, which fails that view's injection.
    virtual void AddMenu(QVMenuView& view) = 0;
    virtual void RemoveMenu(QVMenuView& view) = 0;
    // Raises OnInitializationDone when as many menus are registered as the asset lists.
    virtual void menuWasLoaded(QVMenuView& view) = 0;
    // The same registration for pop-up views, by their pop-up entries.
    virtual void AddPopUp(QVPopUpView& view) = 0;
    virtual void RemovePopUp(QVPopUpView& view) = 0;
};

}  // namespace QV::Modules::UI
