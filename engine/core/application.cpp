/*
 * Keeps the application's settings in one State object and offers named reads and writes on it.
 * The frame loop reaches the same object through MutableState, so both sides see each other's
 * changes at once. Setters only record a value: Quit raises quitRequested, while IsQuitting reads
 * the separate quitting flag. No lock guards the state.
 */
#include "engine/core/application.h"

#include "engine/core/process_state.h"

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "0.0.0"
#endif

namespace engine {
namespace {

// The callback puts back a default-built State, which also empties the data path and drops a
// pending quit request.
const ProcessState kApplicationState{[] { Application::MutableState() = Application::State{}; }};

}  // namespace

// The static inside is built at the first call, so initialisers elsewhere can use it whatever
// order they run in.
Application::State& Application::MutableState() {
    static State state;
    return state;
}

bool Application::IsPlaying() { return MutableState().playing; }
void Application::SetPlaying(bool playing) { MutableState().playing = playing; }
RuntimePlatform Application::Platform() { return MutableState().platform; }
void Application::SetPlatform(RuntimePlatform platform) { MutableState().platform = platform; }

bool Application::IsMobilePlatform() {
    const RuntimePlatform p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::IsConsolePlatform() { return Platform() == RuntimePlatform::Switch; }

// Looks at the platform alone; SetPlaying(false) does not make it true.
bool Application::IsEditor() {
    const RuntimePlatform p = Platform();
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}

bool Application::IsFocused() { return MutableState().focused; }
bool Application::IsQuitting() { return MutableState().quitting; }
void Application::Quit() { MutableState().quitRequested = true; }
int Application::VSyncCount() { return MutableState().vSyncCount; }
// Negative counts become 0, unlike the target frame rate, which is stored as given because -1 has
// a meaning there.
void Application::SetVSyncCount(int blanksPerFrame) { MutableState().vSyncCount = blanksPerFrame < 0 ? 0 : blanksPerFrame; }
int Application::TargetFrameRate() { return MutableState().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { MutableState().targetFrameRate = framesPerSecond; }
int Application::SleepTimeout() { return MutableState().sleepTimeout; }
void Application::SetSleepTimeout(int timeout) { MutableState().sleepTimeout = timeout; }
std::string Application::Version() { return ZARVO_VERSION; }
// Refers to the shared string itself, so a later SetPersistentDataPath changes what the caller
// sees; copy it to keep the old path.
const std::string& Application::PersistentDataPath() { return MutableState().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { MutableState().persistentDataPath = std::move(path); }

}  // namespace engine
