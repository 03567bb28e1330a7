#pragma once
// The music mode's objects in the "Main" scene: the driver (the analysis component with its
// audio source and the music-mode view), the music-mode menu with its scrolling song list and
// the file browser over it, and the templates of a song row and of the browser's entries. Built
// after the other screens: the game-over menu is given the music-mode view. On the iPhone the songs
// come from the music library instead (iOSMusic), whose picker is the file browser over every screen.

namespace QV::Modules::UI {
struct MenuContainer;
}

namespace MX::Scene {

// The music-mode menu's entry for the UI module asset.
QV::Modules::UI::MenuContainer MusicModeMenuEntry();
// debug: the music-mode view draws the analysis over the runs.
void BuildMusicModeScreens(bool debug);

}  // namespace MX::Scene
