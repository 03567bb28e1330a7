/*
 * Enters the music mode's scene components in the engine's type registry, then lists the methods
 * that bindings can call. A method is found by two strings, its type's full name and its own name,
 * so both tables use the same kFullTypeName constants. Both browsers are entered here beside the
 * music mode's own views.
 */
#include "game/scripts/MusicMode/register_music_mode_types.h"

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/types/type_registry.h"
#include "game/rhythm/import/browser.h"
#include "game/scripts/MusicMode/apple_music_controller.h"
#include "game/scripts/MusicMode/ios_music.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/MusicMode/track_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/MusicMode/music_mode_menu_view.h"

namespace MX::Scripts::MusicMode {

void RegisterMusicModeTypes(engine::TypeRegistry& registry) {
    using UI::FileBrowserView;
    using UI::MusicModeMenuView;
    registry.Register<MusicModeView>("MX.Scripts", MusicModeView::kFullTypeName);
    registry.Register<TrackView>("MX.Scripts", TrackView::kFullTypeName);
    registry.Register<iOSMusic>("MX.Scripts", iOSMusic::kFullTypeName);
    registry.Register<AppleMusicController>("MX.Scripts", AppleMusicController::kFullTypeName);
    registry.Register<Rhythm::Browser>("MX.Rhythm", Rhythm::Browser::kFullTypeName);
    registry.Register<FileBrowserView>("MX.Scripts", FileBrowserView::kFullTypeName);
    registry.Register<MusicModeMenuView>("MX.Scripts", MusicModeMenuView::kFullTypeName);
    auto& methods = QV::Components::UI::BindableMethods::Instance();
    // The compiler checks the member pointer but not the text beside it. If a method is renamed in
    // C++, its string has to stay as it is for existing bindings to find it.
    methods.Register<MusicModeView>(MusicModeView::kFullTypeName, "LoadNewTrack", &MusicModeView::LoadNewTrack);
    methods.Register<TrackView>(TrackView::kFullTypeName, "OpenTrack", &TrackView::OpenTrack);
    methods.Register<TrackView>(TrackView::kFullTypeName, "DeleteTrack", &TrackView::DeleteTrack);
    methods.Register<FileBrowserView>(FileBrowserView::kFullTypeName, "Up", &FileBrowserView::Up);
    // Both browsers have an "Up"; the type name in front keeps the two entries apart.
    methods.Register<Rhythm::Browser>(Rhythm::Browser::kFullTypeName, "Up", &Rhythm::Browser::Up);
    methods.Register<FileBrowserView>(FileBrowserView::kFullTypeName, "CloseFileBrowser",
                                      &FileBrowserView::CloseFileBrowser);
}

}  // namespace MX::Scripts::MusicMode
