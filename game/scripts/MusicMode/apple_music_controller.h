#pragma once
// Forwards catalogue queries to the music bridge (musicManager) and logs what the native side reports.
// One per scene: the first that wakes is instance(); a later one destroys its own object.

#include <string>

#include "engine/scene/component.h"

namespace MX::Scripts::MusicMode {

class AppleMusicController : public engine::Component {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.MusicMode.AppleMusicController";

    // The registered one, or nullptr.
    static AppleMusicController* instance();

    void QueryAppleMusic(const std::string& productID);
    void StopAppleMusic();

    // Native callbacks: each logs its value.
    void DidReceiveResponse(const std::string& response);
    void ExtractTitle(const std::string& value);
    void ExtractArtist(const std::string& value);
    void ExtractAlbumTitle(const std::string& value);
    void ExtractGenre(const std::string& value);
    void ExtractLyrics(const std::string& value);
    void ExtractDuration(const std::string& value);

protected:
    void Awake() override;
};

}  // namespace MX::Scripts::MusicMode
