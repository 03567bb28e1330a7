#pragma once
// The music module's designer actions: "Play Music" ({"Music": key}), "Play Playlist"
// ({"Playlist": key}), "Stop", "Next Playlist", "Previous Playlist", "Next Music", "Previous Music" and
// "Switch Snapshot" ({"Snapshot": "MusicMuted", "TransitionDuration": 1}).

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Music/Controller/music_interfaces.h"

namespace QV::Modules::Music {

struct PlayMusicParameters {
    QVMusic Music;
};

struct PlayPlaylistParameters {
    QVPlaylist Playlist;
};

void from_json(const nlohmann::ordered_json& json, PlayMusicParameters& parameters);
void from_json(const nlohmann::ordered_json& json, PlayPlaylistParameters& parameters);

class QVMusicModuleEvents : public QV::Core::QVModuleEventsBase {
public:
    QVMusicModuleEvents();
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<IQVMusicCommand> MusicCommand;
};

}  // namespace QV::Modules::Music
