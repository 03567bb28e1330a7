// zarvo-synth OUTPUT_ASSETS: renders the game's sound effects into OUTPUT_ASSETS/Sounds and its music
// into OUTPUT_ASSETS/Music as Ogg Vorbis. Deterministic: the same build writes the same samples.

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/audio_export.h"
#include "tools/synth/effects.h"
#include "tools/synth/music.h"

namespace {

// Stops at the first clip that fails to export, and files already written stay in the folder. The
// printed length is the sample count divided by the rate, which gives seconds because the clips
// are mono.
bool WriteAll(const std::filesystem::path& folder, const std::vector<synth::Clip>& clips, double quality) {
    std::filesystem::create_directories(folder);
    for (const synth::Clip& clip : clips) {
        const std::filesystem::path path = folder / (clip.name + ".ogg");
        std::string error;
        if (!engine::ExportAudio(path.string(), clip.samples, 1, synth::kRate, engine::AudioExportFormat::OggVorbis,
                                 quality, error)) {
            std::fprintf(stderr, "zarvo-synth: cannot write %s: %s\n", path.c_str(), error.c_str());
            return false;
        }
        std::printf("%s (%.2f s)\n", path.c_str(), static_cast<double>(clip.samples.size()) / synth::kRate);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarvo-synth OUTPUT_ASSETS_FOLDER\n");
        // Exit code 2 marks a wrong command line, while 1 below marks a failed export.
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // The && also decides what gets rendered: synth::Music() is not called at all when the sounds
    // could not be written.
    const bool ok = WriteAll(root / "Sounds", synth::Effects(), 0.5) && WriteAll(root / "Music", synth::Music(), 0.3);
    return ok ? 0 : 1;
}
