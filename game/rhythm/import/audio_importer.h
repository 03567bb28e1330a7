#pragma once
// A scene component that loads a song file by path into an audio clip and announces it: through
// FileLoaded, or, without a listener, the message "OnSongLoaded" with the clip (a
// std::shared_ptr<const engine::AudioClip>) to the components of its object, none required. How a
// file is loaded is a subclass's routine (LoadFile, LoadFileStreaming); the base versions wait a
// frame and load nothing.
//
// An import stops the one still running and forgets the last clip, which is let go of a little later
// (5 s, 2 s for a streaming import), so that whoever plays it has time to take another; the clip is
// freed once no one else holds it. Releases still due when the component is destroyed happen then.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace MX::Rhythm {

class AudioImporter : public engine::Component {
public:
    using AudioClipPtr = std::shared_ptr<const engine::AudioClip>;
    static constexpr float kReleaseDelay = 5.0f;
    static constexpr float kStreamingReleaseDelay = 2.0f;

    engine::Signal<const AudioClipPtr&> FileLoaded;

    // The last loaded clip, or nullptr.
    const AudioClipPtr& audioClip() const { return audioClip_; }
    // Sample frames a streaming import loads first; at least 1.
    int initialLength() const { return initialLength_; }

    void ImportFile(const std::string& path);
    void ImportFileStreaming(const std::string& path, int initialLength);

protected:
    AudioImporter() = default;

    virtual engine::Routine LoadFile(std::string path);
    virtual engine::Routine LoadFileStreaming(std::string path);
    // Announces audioClip_.
    void OnFileLoaded();

    void Update() override;
    void OnDestroy() override;

    AudioClipPtr audioClip_;

private:
    // Stops the import running and lets go of the last clip after delay seconds of game time.
    void StartAnew(float delay);

    struct Release {
        float at;  // Time::TimeSinceStart
        AudioClipPtr clip;
    };
    std::vector<Release> releases_;
    int initialLength_ = 1;
};

}  // namespace MX::Rhythm
