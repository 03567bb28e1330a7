#pragma once
// The phone's music library: the player picks a song, which the library exports as a file.

#include <string>

#include "engine/core/signal.h"

namespace engine::native {

class IMusicLibrary {
public:
    virtual ~IMusicLibrary() = default;
    // The exported file's path and the song's title, after a pick.
    virtual engine::Signal<const std::string&, const std::string&>& OnSongExported() = 0;
    virtual engine::Signal<>& OnPickCancelled() = 0;
    virtual void OpenPicker() = 0;
};

}  // namespace engine::native
