#pragma once
// The static bridge through which the game asks the phone's music plug-in to act. This system has no
// such plug-in: every operation does nothing. The picker itself is reached through
// engine::native::IMusicLibrary (OpenPicker), whose answers come to iOSMusic.

#include <string>

namespace MX::Scripts::MusicMode {

class musicManager {
public:
    static void openNativeMusicPicker(bool) {}
    static void playPause() {}
    static void loadAudioClip(bool) {}
    static void previousSong() {}
    static void nextSong() {}
    static void queryAppleMusic(const std::string&) {}
    static void stopAppleMusic() {}
};

}  // namespace MX::Scripts::MusicMode
