/*
 * Maps named designer actions onto calls of the injected IQVMusicCommand. The constructor
 * registers the handlers and Inject supplies the command later, so each handler looks at
 * MusicCommand when it runs and does nothing while it is null.
 */
#include "QV.Modules.Music/Module/qv_music_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.Sounds/Module/sounds_module_events.h"
#include "engine/di/container.h"

namespace QV::Modules::Music {

void from_json(const nlohmann::ordered_json& json, PlayMusicParameters& parameters) {
    QV::Core::ReadField(json, "Music", parameters.Music);
}

void from_json(const nlohmann::ordered_json& json, PlayPlaylistParameters& parameters) {
    QV::Core::ReadField(json, "Playlist", parameters.Playlist);
}

QVMusicModuleEvents::QVMusicModuleEvents() {
    // Wraps a parameterless command as an action. It captures this and a member pointer, not the
    // command object, because MusicCommand is still null during construction.
    const auto run = [this](void (IQVMusicCommand::*command)()) {
        return [this, command] {
            if (MusicCommand) (*MusicCommand.*command)();
        };
    };
    // The type of the key picks the Play overload: a QVMusic here, a QVPlaylist in the next
    // action.
    AddAction<PlayMusicParameters>("Play Music", [this](const PlayMusicParameters& p) {
        if (MusicCommand) MusicCommand->Play(p.Music);
    });
    AddAction<PlayPlaylistParameters>("Play Playlist", [this](const PlayPlaylistParameters& p) {
        if (MusicCommand) MusicCommand->Play(p.Playlist);
    });
    AddAction("Stop", run(&IQVMusicCommand::Stop));
    AddAction("Next Playlist", run(&IQVMusicCommand::NextPlaylist));
    AddAction("Previous Playlist", run(&IQVMusicCommand::PreviousPlaylist));
    AddAction("Next Music", run(&IQVMusicCommand::NextMusic));
    AddAction("Previous Music", run(&IQVMusicCommand::PreviousMusic));
    using SwitchSnapshotParameters = QV::Modules::Sounds::SwitchSnapshotParameters;
    // Uses the sounds module's parameter struct, so both modules share one JSON shape for this
    // action.
    AddAction<SwitchSnapshotParameters>("Switch Snapshot", [this](const SwitchSnapshotParameters& p) {
        if (MusicCommand) MusicCommand->SwitchSnapshot(p.Snapshot, p.TransitionDuration);
    });
}

void QVMusicModuleEvents::Inject(engine::Injector& injector) { injector.Member(MusicCommand); }

}  // namespace QV::Modules::Music
