/*
 * Makes the screens around a run known by name, in two steps. First the view classes go into the
 * type registry it is given, then the methods their controls call go into the shared
 * BindableMethods table. Both steps use the class's kFullTypeName as the key, so a type and its
 * methods stay under the same name. The game over menu is split: its type and its PlayButton
 * method are registered in RegisterUITypes, so both functions have to run for all of its buttons
 * to be bound.
 */
#include "game/scripts/UI/register_screen_types.h"

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/types/type_registry.h"
#include "game/scripts/UI/GameOver/card_view.h"
#include "game/scripts/UI/Gift/gift_menu_view.h"
#include "game/scripts/UI/Gift/gift_timer_view.h"
#include "game/scripts/UI/PopUps/exit_dialog_pop_up_view.h"
#include "game/scripts/UI/PopUps/message_pop_up_view.h"
#include "game/scripts/UI/PopUps/pop_ups_menu_view.h"
#include "game/scripts/UI/Settings/localization_button.h"
#include "game/scripts/UI/Settings/menu_colors_view.h"
#include "game/scripts/UI/Settings/settings_menu_view.h"
#include "game/scripts/UI/Sharing/screenshot_camera_view.h"
#include "game/scripts/UI/Sharing/sharing_view.h"
#include "game/scripts/UI/game_over_menu_view.h"

namespace MX::Scripts::UI {

void RegisterScreenTypes(engine::TypeRegistry& registry) {
    // The name comes from the class's own constant rather than from text typed here, so this entry
    // and the method entries further down cannot drift apart.
    registry.Register<RateUsCardView>("MX.Scripts", RateUsCardView::kFullTypeName);
    registry.Register<X2CardView>("MX.Scripts", X2CardView::kFullTypeName);
    registry.Register<ScreenshotCameraView>("MX.Scripts", ScreenshotCameraView::kFullTypeName);
    registry.Register<SharingView>("MX.Scripts", SharingView::kFullTypeName);
    registry.Register<GiftMenuView>("MX.Scripts", GiftMenuView::kFullTypeName);
    registry.Register<GiftTimerView>("MX.Scripts", GiftTimerView::kFullTypeName);
    registry.Register<SettingsMenuView>("MX.Scripts", SettingsMenuView::kFullTypeName);
    registry.Register<LocalizationButton>("MX.Scripts", LocalizationButton::kFullTypeName);
    registry.Register<MenuColorsView>("MX.Scripts", MenuColorsView::kFullTypeName);
    registry.Register<PopUpsMenuView>("MX.Scripts", PopUpsMenuView::kFullTypeName);
    registry.Register<ExitDialogPopUpView>("MX.Scripts", ExitDialogPopUpView::kFullTypeName);
    registry.Register<RateUsPopUpView>("MX.Scripts", RateUsPopUpView::kFullTypeName);
    registry.Register<LoaderPopUpView>("MX.Scripts", LoaderPopUpView::kFullTypeName);
    registry.Register<PreloaderView>("MX.Scripts", PreloaderView::kFullTypeName);
    registry.Register<MessagePopUpView>("MX.Scripts", MessagePopUpView::kFullTypeName);

    // This table is a single shared instance, not part of the registry argument, so the entries
    // below are added to it whichever registry is passed in.
    auto& methods = QV::Components::UI::BindableMethods::Instance();
    const char* gameOver = GameOverMenuView::kFullTypeName;
    // The method names are plain strings that the compiler does not compare with the member
    // pointers. Renaming a method in C++ therefore doesn't change the name a button is bound by,
    // and changing the string breaks the buttons that still use the old one.
    methods.Register<GameOverMenuView>(gameOver, "SwitchGameMode", &GameOverMenuView::SwitchGameMode);
    methods.Register<GameOverMenuView>(gameOver, "Share", &GameOverMenuView::Share);
    methods.Register<GameOverMenuView>(gameOver, "OpenSettings", &GameOverMenuView::OpenSettings);
    methods.Register<GameOverMenuView>(gameOver, "GenerateNewCard", &GameOverMenuView::GenerateNewCard);
    methods.Register<RateUsCardView>(RateUsCardView::kFullTypeName, "Action", &RateUsCardView::Action);
    methods.Register<X2CardView>(X2CardView::kFullTypeName, "Action", &X2CardView::Action);
    methods.Register<ScreenshotCameraView>(ScreenshotCameraView::kFullTypeName, "CreateScreenshot",
                                           &ScreenshotCameraView::CreateScreenshot);
    methods.Register<GiftMenuView>(GiftMenuView::kFullTypeName, "OpenGift", &GiftMenuView::OpenGift);
    methods.Register<GiftTimerView>(GiftTimerView::kFullTypeName, "TakeGift", &GiftTimerView::TakeGift);
    // The extra template argument is the type of the value the control hands over: an int for the
    // theme here, and a bool for the two switches below. It has to agree with the method's
    // parameter.
    methods.Register<SettingsMenuView, int>(SettingsMenuView::kFullTypeName, "SwitchTheme", &SettingsMenuView::SwitchTheme);
    methods.Register<SettingsMenuView, bool>(SettingsMenuView::kFullTypeName, "SwitchMusicState",
                                             &SettingsMenuView::SwitchMusicState);
    methods.Register<SettingsMenuView, bool>(SettingsMenuView::kFullTypeName, "SwitchSoundsState",
                                             &SettingsMenuView::SwitchSoundsState);
    methods.Register<SettingsMenuView>(SettingsMenuView::kFullTypeName, "Morlith", &SettingsMenuView::Morlith);
    methods.Register<SettingsMenuView>(SettingsMenuView::kFullTypeName, "ShowAchievements", &SettingsMenuView::ShowAchievements);
    methods.Register<SettingsMenuView>(SettingsMenuView::kFullTypeName, "TestAds", &SettingsMenuView::TestAds);
    methods.Register<PopUpsMenuView>(PopUpsMenuView::kFullTypeName, "RateUs", &PopUpsMenuView::RateUs);
    methods.Register<ExitDialogPopUpView>(ExitDialogPopUpView::kFullTypeName, "Exit", &ExitDialogPopUpView::Exit);
    methods.Register<MessagePopUpView>(MessagePopUpView::kFullTypeName, "Ok", &MessagePopUpView::Ok);
    // A pop-up's answer buttons pass the answer's number.
    using QV::Modules::UI::QVPopUpView;
    // The entry takes an int while the method wants the enum, so a lambda converts between them.
    // An answer of 1 becomes the enumerator whose value is 1, so reordering PopUpEventTypes would
    // change what existing buttons answer. The entry is filed under the base class's name, not
    // under that of each pop-up.
    methods.Register<QVPopUpView, int>(QVPopUpView::kFullTypeName, "PopUpButtonClick", [](QVPopUpView& popUp, int answer) {
        popUp.PopUpButtonClick(static_cast<QV::Modules::UI::PopUpEventTypes>(answer));
    });
}

}  // namespace MX::Scripts::UI
