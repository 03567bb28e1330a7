/*
 * Sets up a world's sound output when constructed: it tries to open an SDL device whose callback
 * pulls blocks from the mixer, and failing that builds a mixer that a Tick hook advances by frame
 * time. Either way a mixer exists before the group gains are first applied, and a second Tick hook
 * then moves their transitions on and applies them again. The destructor closes the device first,
 * then removes the hooks and leaves SDL's audio subsystem.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr int kSilentRate = 44100;
constexpr int kSilentChannels = 2;
constexpr const char* kDummyDriver = "the dummy audio driver";

// SDL gives the buffer's size in bytes: 1024 stereo float frames arrive as 8192 bytes and become a
// span of 2048 samples.
void MixInto(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

// Once per process: every test world would repeat it otherwise.
void ReportSilence(const std::string& reason, bool failure) {
    static std::atomic<bool> reported{false};
    if (reported.exchange(true)) return;
    const std::string message = "No audio output (" + reason + "): the game runs silent";
    if (failure) Log::Warning(message);
    else Log::Info(message);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
    if (auto layout = Resources::LoadJson("AudioMixer")) audioMixer_.Load(*layout);
    const std::string reason = OpenDevice();
    if (device_ == 0) {
        // The dummy driver is an expected silence and logged as information; other reasons are
        // warnings.
        ReportSilence(reason, reason != kDummyDriver);
        mixer_ = std::make_shared<Mixer>(kSilentRate, kSilentChannels);
        tick_ = world_.AddHook(FrameStage::Tick, HookOrder::AudioMixer, [this] {
            if (!manualClock_) mixer_->Advance(Time::UnscaledDeltaTime());
        });
    }
    audioMixer_.Apply(*mixer_);
    mixTick_ = world_.AddHook(FrameStage::Tick, HookOrder::AudioMixer, [this] {
        audioMixer_.Update(Time::UnscaledDeltaTime());
        audioMixer_.Apply(*mixer_);
    });
}

std::string AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("audio could not start: ") + SDL_GetError();
    sdlAudio_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) return kDummyDriver;

    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixInto;
    SDL_AudioSpec have{};
    // The mixer is made for the device's own rate and channels before the callback can run.
    auto mixer = std::make_shared<Mixer>(want.freq, want.channels);
    want.userdata = mixer.get();
    // Allowing no changes (the last 0) makes SDL convert for the hardware, so the callback's
    // buffers match the mixer's 48000 Hz stereo floats and have needs no check.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return std::string("no device opened: ") + SDL_GetError();
    device_ = device;
    mixer_ = std::move(mixer);
    // SDL opens a device paused, so the callback first runs from here, with device_ and mixer_
    // already set.
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

AudioSystem::~AudioSystem() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // joins the audio thread before the mixer can go
    // Both hooks capture this, so neither may stay in the world after the service is gone.
    if (tick_ != 0) world_.RemoveHook(tick_);
    if (mixTick_ != 0) world_.RemoveHook(mixTick_);
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
