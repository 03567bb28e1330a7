#pragma once
// Process-wide application state: playing, quitting, focus, the running platform and the
// frame-pacing requests. The window build applies pacing to SDL; headless runs only record it.

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer,
    TvOS,
    Switch,
};

// Screen sleep time-outs understood by SetSleepTimeout besides a number of seconds.
inline constexpr int kSleepTimeoutNeverSleep = -1;
inline constexpr int kSleepTimeoutSystemSetting = -2;

class Application {
public:
    // False stands for running inside an editor outside play mode (tests use it).
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();   // Android, iPhone
    static bool IsConsolePlatform();  // Switch
    static bool IsEditor();           // the *Editor platforms

    static bool IsFocused();
    static bool IsQuitting();
    // Asks the frame loop to stop after the current frame.
    static void Quit();

    static int VSyncCount();
    static void SetVSyncCount(int blanksPerFrame);
    static int TargetFrameRate();  // -1: the platform default
    static void SetTargetFrameRate(int framesPerSecond);
    static int SleepTimeout();  // seconds, or one of the kSleepTimeout values
    static void SetSleepTimeout(int timeout);

    static std::string Version();
    // Folder for files the game keeps between runs (analysis caches and the like).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // For the frame loop only.
    struct State {
        bool playing = true;
        bool focused = true;
        bool quitRequested = false;
        bool quitting = false;
        RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
        int vSyncCount = 0;
        int targetFrameRate = -1;
        int sleepTimeout = kSleepTimeoutSystemSetting;
        std::string persistentDataPath;
    };
    static State& MutableState();
};

}  // namespace engine
