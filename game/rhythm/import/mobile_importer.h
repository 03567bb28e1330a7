#pragma once
// The importer of the phones (and of this system): decodes the file at the path as given, a frame
// after the import was asked for, and names the clip after the file name with its extension. A file
// that does not decode is logged and announces nothing. Streaming is not supported: a streaming
// import says so and loads the whole file.

#include <string>

#include "game/rhythm/import/audio_importer.h"

namespace MX::Rhythm {

class MobileImporter : public AudioImporter {
protected:
    engine::Routine LoadFile(std::string path) override;
    engine::Routine LoadFileStreaming(std::string path) override;
};

}  // namespace MX::Rhythm
