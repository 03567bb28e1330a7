#pragma once
// The music library for tests and the phone platforms' runs: notes the picker's opening; the
// test fires the export or the cancel.

#include "engine/native/music_library.h"
#include "engine/native/recording/recording_journal.h"

namespace engine::native {

class RecordingMusicLibrary final : public IMusicLibrary, public RecordingJournal {
public:
    engine::Signal<const std::string&, const std::string&>& OnSongExported() override { return onSongExported_; }
    engine::Signal<>& OnPickCancelled() override { return onPickCancelled_; }
    void OpenPicker() override { Note("OpenPicker"); }

private:
    engine::Signal<const std::string&, const std::string&> onSongExported_;
    engine::Signal<> onPickCancelled_;
};

}  // namespace engine::native
