/*
 * Turns a table of song descriptions into finished loops by mixing short rendered notes and drum
 * hits into one buffer per song. The buffer gets its full length first, and notes are then added
 * with wrapping, so tails that pass the end sound at the start and the loop has no gap. Bars
 * select the chord and the section, steps within a bar select the strikes and notes, and the
 * section decides which layers play.
 */
#include "tools/synth/music.h"

#include <string>

namespace synth {
namespace {

constexpr int kRest = -100;
constexpr int kSteps = 16;  // sixteenth notes per bar

struct Song {
    std::string name;
    float bpm;
    // With 24 bars and 4 chords the progression ends exactly at the loop point, and each section
    // lasts 8 bars. Fewer than 3 bars would make the section length zero and the division by it
    // invalid.
    int bars;  // a multiple of the progression's length and of 3 sections
    int root;  // MIDI note of the key
    std::vector<std::vector<int>> chords;  // one per bar, offsets from the root, repeated
    std::string kick, snare, hat, openHat;  // 'x' on the steps that strike
    std::vector<int> bass;                   // offsets from the chord's root per step, or kRest
    std::vector<int> arp;                    // indexes into the chord per step (+3 is an octave up), or kRest
    Wave lead;
    float padCutoff;
};

struct Kit {
    Signal kick, snare, hat, openHat;
};

// All the noise parts draw from one generator in turn, so reordering these calls or changing a
// length alters the samples of every later noise part.
Kit MakeKit(std::uint32_t seed) {
    Noise noise(seed);
    Kit kit;
    kit.kick = Render({Wave::Sine, 160, 42}, 0.32, Envelope{0.001f, 0.13f, 0.0f, 0.03f});
    MixAt(kit.kick, RenderNoise(noise, 0.012, Envelope{0.0005f, 0.004f, 0.0f, 0.002f}, 6000, 3000), 0, 0.5f);
    Saturate(kit.kick, 1.5f);
    kit.snare = RenderNoise(noise, 0.22, Envelope{0.001f, 0.06f, 0.0f, 0.03f}, 9000, 3500);
    // Filtered before the triangle is mixed in, because a 700 Hz high-pass would also thin out
    // that 210 to 160 Hz body.
    HighPass(kit.snare, 700);
    MixAt(kit.snare, Render({Wave::Triangle, 210, 160}, 0.12, Envelope{0.001f, 0.04f, 0.0f, 0.02f}), 0, 0.6f);
    kit.hat = RenderNoise(noise, 0.05, Envelope{0.0005f, 0.014f, 0.0f, 0.01f}, 14000, 11000);
    HighPass(kit.hat, 6500);
    kit.openHat = RenderNoise(noise, 0.28, Envelope{0.0005f, 0.09f, 0.0f, 0.05f}, 14000, 10000);
    HighPass(kit.openHat, 6000);
    return kit;
}

bool Strikes(const std::string& pattern, int step) {
    return !pattern.empty() && pattern[static_cast<std::size_t>(step) % pattern.size()] == 'x';
}

// Indexes past the chord climb by octaves: for {0, 4, 7}, index 4 gives 4 % 3 = 1, so 4 + 12 = 16.
// The index must not be negative, so callers filter out kRest first.
int ChordNote(const std::vector<int>& chord, int index) {
    const auto size = static_cast<int>(chord.size());
    return chord[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

Signal Perform(const Song& song) {
    // At 120 bpm a step lasts 60 / 120 / 4 = 0.125 s, a bar 2 s and 24 bars 48 s.
    const double step = 60.0 / song.bpm / 4.0;
    Signal out(Frames(step * kSteps * song.bars), 0.0f);
    const Kit kit = MakeKit(static_cast<std::uint32_t>(song.root * 977 + song.bars));
    const int sectionBars = song.bars / 3;
    for (int bar = 0; bar < song.bars; ++bar) {
        const int section = bar / sectionBars;  // 0: groove, 1: + snare and arpeggio, 2: everything, lead up
        const bool lastOfSection = bar % sectionBars == sectionBars - 1;
        const std::vector<int>& chord = song.chords[static_cast<std::size_t>(bar) % song.chords.size()];
        const double barStart = step * kSteps * bar;

        // Starts empty and grows as the chord notes are mixed in, so a single low-pass covers the
        // whole chord. The saw is tuned 0.4% sharp of the triangle, which makes the two beat
        // slowly against each other.
        Signal pad;
        for (int note : chord) {
            const float hz = NoteHz(song.root + note + 12);
            MixAt(pad, Render({Wave::Triangle, hz, hz}, step * kSteps, Envelope{0.25f, 0.8f, 0.6f, 0.25f}), 0, 0.22f);
            MixAt(pad, Render({Wave::Saw, hz * 1.004f, hz * 1.004f}, step * kSteps, Envelope{0.4f, 0.8f, 0.5f, 0.25f}), 0, 0.06f);
        }
        LowPass(pad, song.padCutoff);
        MixAt(out, pad, barStart, 1.0f, true);

        for (int s = 0; s < kSteps; ++s) {
            const double at = barStart + step * s;
            const bool fill = lastOfSection && s >= 12;  // a snare roll into the next section
            if (Strikes(song.kick, s)) MixAt(out, kit.kick, at, 0.95f, true);
            // In a fill, steps 12 and 14 strike even where the pattern is silent, and the lower
            // gain also applies to pattern strikes in those last four steps.
            if (section >= 1 && (Strikes(song.snare, s) || (fill && s % 2 == 0))) MixAt(out, kit.snare, at, fill ? 0.4f : 0.55f, true);
            if (Strikes(song.hat, s)) MixAt(out, kit.hat, at, s % 4 == 2 ? 0.32f : 0.2f, true);
            if (section == 2 && Strikes(song.openHat, s)) MixAt(out, kit.openHat, at, 0.22f, true);

            const int bass = song.bass[static_cast<std::size_t>(s) % song.bass.size()];
            if (bass != kRest) {
                const float hz = NoteHz(song.root + chord[0] + bass - 12);
                // Lasting 1.7 steps, a bass note overlaps the start of the next one instead of
                // leaving a gap.
                Signal note = Render({Wave::Saw, hz, hz}, step * 1.7, Envelope{0.004f, 0.12f, 0.45f, 0.03f}, 0.5f);
                MixAt(note, Render({Wave::Sine, hz / 2, hz / 2}, step * 1.7, Envelope{0.004f, 0.2f, 0.6f, 0.03f}), 0, 0.4f);
                LowPass(note, 650);
                MixAt(out, note, at, 1.0f, true);
            }

            const int arp = song.arp[static_cast<std::size_t>(s) % song.arp.size()];
            if (section >= 1 && arp != kRest) {
                const float hz = NoteHz(song.root + 24 + (section == 2 ? 12 : 0) + ChordNote(chord, arp));
                Tone lead{song.lead, hz, hz, 0.25f};
                Signal note = Render(lead, step * 0.9, Envelope{0.003f, 0.07f, 0.2f, 0.02f}, 0.11f);
                LowPass(note, 5000);
                MixAt(out, note, at, 1.0f, true);
                // Wrapping matters here: an echo from step 15 of the last bar lands on step 2 of
                // the first.
                MixAt(out, note, at + step * 3, 0.35f, true);  // a dotted-eighth echo
            }
        }
    }
    // Saturation at this drive can leave peaks up to about 1.19, so normalizing has to come last
    // to fix the peak at 0.85. Both treat samples without memory of earlier ones; a filter here
    // would start from zero state and disturb the loop seam.
    Saturate(out, 1.2f);
    Normalize(out, 0.85f);
    return out;
}

const int R = kRest;

// Entries are filled by position, so their order must follow the fields of Song.
std::vector<Song> Songs() {
    return {
        {"day_1", 120, 24, 48, {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}},
         "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.",
         {0, R, 0, 12, R, 0, 7, R, 0, R, 0, 12, R, 7, 10, 12}, {0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 4, 3, 2, 1},
         Wave::Square, 2200},
        {"day_2", 126, 24, 53, {{0, 4, 7}, {9, 12, 16}, {2, 5, 9}, {7, 11, 14}},
         "x...x...x...x...", "....x.......x..x", "..x...x...x...x.", "......x.......x.",
         {0, 0, R, 0, R, 0, 12, R, 0, 0, R, 0, 7, R, 5, R}, {0, R, 2, 1, R, 3, 2, R, 4, R, 3, 2, R, 1, 2, R},
         Wave::Triangle, 2600},
        {"night_1", 98, 24, 45, {{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}},
         "x.........x.....", "........x.......", "x.xxx.x.x.xxx.x.", "......x.........",
         {0, R, R, 0, R, R, 12, R, 0, R, R, 0, 10, R, 7, R}, {0, R, R, 2, R, R, 1, R, 3, R, R, 2, R, 1, R, R},
         Wave::Saw, 1500},
        {"night_2", 100, 24, 50, {{0, 3, 7}, {5, 8, 12}, {8, 12, 15}, {7, 11, 14}},
         "x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..............x.",
         {0, R, 0, R, R, 0, R, 12, 0, R, 0, R, 10, R, 7, R}, {2, 1, 0, R, 2, 1, 0, R, 3, 2, 1, R, 4, 3, 2, R},
         Wave::Square, 1800},
    };
}

}  // namespace

std::vector<Clip> Music() {
    std::vector<Clip> clips;
    for (const Song& song : Songs()) clips.push_back({song.name, Perform(song)});
    return clips;
}

}  // namespace synth
