#include "tools/synth/effects.h"

#include <cmath>

namespace synth {
namespace {

Envelope Pluck(float decay, float release = 0.02f) { return Envelope{0.002f, decay, 0.0f, release}; }

Signal Finish(Signal signal, float peak = 0.9f) {
    Normalize(signal, peak);
    return signal;
}

// Two bodies meet: a thump falling from 220 to 55 Hz under a short noise knock.
Signal EnemyCollision() {
    Noise noise(11);
    Signal out = Render({Wave::Sine, 220, 55}, 0.22, Pluck(0.07f));
    MixAt(out, Render({Wave::Square, 160, 70, 0.3f}, 0.08, Pluck(0.025f)), 0, 0.3f);
    MixAt(out, RenderNoise(noise, 0.05, Pluck(0.012f), 5000, 900), 0, 0.8f);
    Saturate(out, 1.8f);
    return Finish(out);
}

// A body splits in two: two blips gliding apart.
Signal EnemyDuplicate() {
    Signal out = Render({Wave::Square, 330, 990, 0.35f}, 0.16, Pluck(0.06f), 0.6f);
    MixAt(out, Render({Wave::Square, 330, 220, 0.35f}, 0.2, Pluck(0.08f), 0.6f), 0.05);
    LowPass(out, 4500);
    return Finish(out, 0.8f);
}

// Pops apart: a falling pair with a puff of noise.
Signal EnemySplit() {
    Noise noise(12);
    Signal out = Render({Wave::Triangle, 880, 440}, 0.12, Pluck(0.05f));
    MixAt(out, Render({Wave::Triangle, 660, 330}, 0.14, Pluck(0.06f)), 0.06);
    MixAt(out, RenderNoise(noise, 0.08, Pluck(0.02f), 7000, 2000), 0, 0.4f);
    return Finish(out, 0.8f);
}

// A new mechanic begins: a quick rising arpeggio.
Signal EnemySwitch() {
    Signal out;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        MixAt(out, Render({Wave::Triangle, NoteHz(notes[i]), NoteHz(notes[i])}, 0.14, Pluck(0.06f)), 0.055 * i);
        MixAt(out, Render({Wave::Square, NoteHz(notes[i] + 12), NoteHz(notes[i] + 12), 0.25f}, 0.08, Pluck(0.03f)), 0.055 * i, 0.15f);
    }
    return Finish(out, 0.75f);
}

// The enemy fades out of sight: a wavering falling sine.
Signal EnemyFadeOut() {
    Tone ghost{Wave::Sine, 900, 300};
    ghost.vibratoHz = 9;
    ghost.vibratoDepth = 0.04f;
    Signal out = Render(ghost, 0.6, Envelope{0.05f, 0.35f, 0.0f, 0.1f});
    MixAt(out, Render({Wave::Triangle, 1350, 450}, 0.5, Envelope{0.05f, 0.25f, 0.0f, 0.1f}), 0.03, 0.3f);
    return Finish(out, 0.7f);
}

// Time runs back: a rising sweep pulsing faster and faster.
Signal EnemyRewind() {
    Signal out = Render({Wave::Saw, 180, 720}, 0.65, Envelope{0.25f, 1.0f, 1.0f, 0.08f});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] *= static_cast<float>(0.55 + 0.45 * std::sin(6.2831853 * (8 * t + 14 * t * t)));
    }
    LowPass(out, 2500);
    return Finish(out, 0.7f);
}

Signal Resize(float from, float to) {
    Signal out = Render({Wave::Square, from, to, 0.4f}, 0.22, Pluck(0.09f), 0.7f);
    MixAt(out, Render({Wave::Sine, from / 2, to / 2}, 0.22, Pluck(0.1f)), 0);
    LowPass(out, 3500);
    return Finish(out, 0.75f);
}

// A shimmer of bells that loops seamlessly while a gift waits: 2 s, notes on a fixed grid.
Signal GiftLoop() {
    Signal out(Frames(2.0), 0.0f);
    const int notes[] = {84, 88, 91, 96, 91, 88, 86, 89};
    for (int i = 0; i < 8; ++i) {
        MixAt(out, Render({Wave::Sine, NoteHz(notes[i]), NoteHz(notes[i])}, 0.6, Pluck(0.18f, 0.05f)), 0.25 * i, 0.5f, true);
        MixAt(out, Render({Wave::Sine, NoteHz(notes[i] + 19), NoteHz(notes[i] + 19)}, 0.3, Pluck(0.08f)), 0.25 * i, 0.12f, true);
    }
    return Finish(out, 0.6f);
}

// The gift opens: a bright upward chime over sparkle.
Signal GiftOpen() {
    Noise noise(21);
    Signal out;
    const int notes[] = {72, 79, 84, 88, 91};
    for (int i = 0; i < 5; ++i) MixAt(out, Render({Wave::Triangle, NoteHz(notes[i]), NoteHz(notes[i])}, 0.5, Pluck(0.2f)), 0.04 * i, 0.7f);
    MixAt(out, Render({Wave::Sine, 400, 1600}, 0.3, Envelope{0.01f, 0.15f, 0.0f, 0.05f}), 0, 0.4f);
    Signal sparkle = RenderNoise(noise, 0.7, Envelope{0.01f, 0.25f, 0.0f, 0.1f}, 12000, 6000);
    HighPass(sparkle, 5000);
    MixAt(out, sparkle, 0.05, 0.5f);
    return Finish(out, 0.85f);
}

// A rocket appears: a rising whoosh over a low rumble.
Signal RocketSpawn() {
    Noise noise(31);
    Signal out = RenderNoise(noise, 0.5, Envelope{0.2f, 0.2f, 0.0f, 0.08f}, 400, 5000);
    MixAt(out, Render({Wave::Saw, 60, 120}, 0.5, Envelope{0.1f, 0.3f, 0.0f, 0.1f}), 0, 0.35f);
    return Finish(out, 0.8f);
}

// Rockets being launched, looped for the whole salvo: an engine roar pulsing ten times a second, 1.2 s
// with every tone and the pulse a whole number of cycles, so the loop has no seam.
Signal RocketLaunch() {
    Noise noise(32);
    const Envelope held{0.0f, 1.0f, 1.0f, 0.0f};
    Signal out(Frames(1.2), 0.0f);
    MixAt(out, RenderNoise(noise, 1.2, held, 1800, 1800), 0, 0.8f, true);
    MixAt(out, Render({Wave::Saw, 75, 75}, 1.2, held), 0, 0.25f, true);
    MixAt(out, Render({Wave::Triangle, 600, 600}, 1.2, held), 0, 0.08f, true);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] *= static_cast<float>(0.7 + 0.3 * std::sin(6.2831853 * 10 * t));
    }
    return Finish(out, 0.6f);
}

// The player is hit: a harsh falling zap.
Signal RocketDamage() {
    Noise noise(33);
    Signal out = Render({Wave::Square, 900, 150, 0.5f}, 0.25, Pluck(0.08f));
    MixAt(out, Render({Wave::Saw, 1200, 200}, 0.2, Pluck(0.05f)), 0, 0.5f);
    MixAt(out, RenderNoise(noise, 0.1, Pluck(0.03f), 8000, 2000), 0, 0.5f);
    Saturate(out, 2.5f);
    return Finish(out, 0.85f);
}

// A rocket blows up: a noise burst closing down, on a falling sub thump.
Signal RocketDestroy() {
    Noise noise(34);
    Signal out = RenderNoise(noise, 0.9, Envelope{0.003f, 0.25f, 0.0f, 0.1f}, 6000, 150);
    MixAt(out, Render({Wave::Sine, 110, 30}, 0.6, Pluck(0.2f)), 0, 1.2f);
    MixAt(out, RenderNoise(noise, 0.03, Pluck(0.01f), 12000, 8000), 0, 0.6f);
    Saturate(out, 2.0f);
    return Finish(out, 0.9f);
}

// The revive offer's five seconds: a tick each second, higher as time runs out, then a low last tone.
Signal ReviveCounter() {
    Signal out(Frames(5.0), 0.0f);
    const int notes[] = {81, 83, 85, 86, 88};
    for (int i = 0; i < 5; ++i) {
        const float hz = NoteHz(notes[i]);
        MixAt(out, Render({Wave::Sine, hz, hz}, 0.16, Envelope{0.003f, 0.07f, 0.0f, 0.03f}), i, 0.8f);
        MixAt(out, Render({Wave::Square, hz, hz, 0.25f}, 0.05, Pluck(0.02f)), i, 0.15f);
        MixAt(out, Render({Wave::Triangle, hz / 2, hz / 2}, 0.12, Pluck(0.05f)), i + 0.5, 0.25f);  // the tock
    }
    MixAt(out, Render({Wave::Triangle, NoteHz(57), NoteHz(52)}, 0.4, Envelope{0.005f, 0.2f, 0.0f, 0.1f}), 4.55, 0.6f);
    return Finish(out, 0.7f);
}

// The enemy leaves its prison as a run starts: the bars ring apart over a rising rush of air.
Signal PrisonBreak() {
    Noise noise(51);
    Signal out;
    const float bars[] = {1760, 2349, 2960, 3520};  // inharmonic, so they ring like metal
    for (int i = 0; i < 4; ++i) MixAt(out, Render({Wave::Triangle, bars[i], bars[i] * 0.97f}, 0.45, Pluck(0.09f + 0.03f * i)), 0.018 * i, 0.45f);
    Signal rush = RenderNoise(noise, 0.5, Envelope{0.12f, 0.2f, 0.0f, 0.1f}, 500, 7000);
    HighPass(rush, 600);
    MixAt(out, rush, 0, 0.6f);
    MixAt(out, Render({Wave::Sine, 220, 660}, 0.35, Envelope{0.02f, 0.15f, 0.0f, 0.08f}), 0, 0.35f);
    return Finish(out, 0.8f);
}

// The player is caught: a crunch, then everything powers down to a low thud.
Signal PlayerDeath() {
    Noise noise(52);
    Signal out = Render({Wave::Saw, 640, 70}, 0.75, Envelope{0.004f, 0.3f, 0.0f, 0.12f});
    MixAt(out, Render({Wave::Square, 480, 55, 0.4f}, 0.7, Envelope{0.004f, 0.25f, 0.0f, 0.12f}), 0.02, 0.5f);
    LowPass(out, 3000);
    MixAt(out, RenderNoise(noise, 0.18, Pluck(0.05f), 9000, 1200), 0, 0.9f);
    MixAt(out, Render({Wave::Sine, 90, 40}, 0.5, Pluck(0.16f)), 0.05, 1.1f);
    Saturate(out, 1.6f);
    return Finish(out, 0.85f);
}

// A new best score: a quick climb to a bright held chord.
Signal NewRecord() {
    Signal out;
    const int climb[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) MixAt(out, Render({Wave::Triangle, NoteHz(climb[i]), NoteHz(climb[i])}, 0.16, Pluck(0.07f)), 0.09 * i, 0.7f);
    for (int note : {84, 88, 91}) {
        Tone held{Wave::Triangle, NoteHz(note), NoteHz(note)};
        held.vibratoHz = 6;
        held.vibratoDepth = 0.006f;
        MixAt(out, Render(held, 0.9, Envelope{0.01f, 0.45f, 0.25f, 0.25f}), 0.27, 0.45f);
        MixAt(out, Render({Wave::Square, NoteHz(note), NoteHz(note), 0.3f}, 0.3, Pluck(0.1f)), 0.27, 0.08f);
    }
    LowPass(out, 6000);
    return Finish(out, 0.8f);
}

// A button press: a short click with a pitched body.
Signal ButtonClick() {
    Noise noise(41);
    Signal out = Render({Wave::Sine, 1500, 700}, 0.05, Pluck(0.015f));
    MixAt(out, RenderNoise(noise, 0.015, Pluck(0.004f), 9000, 4000), 0, 0.6f);
    return Finish(out, 0.6f);
}

}  // namespace

std::vector<Clip> Effects() {
    return {
        {"enemy_collision", EnemyCollision()}, {"enemy_duplicate", EnemyDuplicate()}, {"enemy_split", EnemySplit()},
        {"enemy_switch", EnemySwitch()},       {"enemy_fade_out", EnemyFadeOut()},   {"enemy_rewind", EnemyRewind()},
        {"enemy_shrink", Resize(900, 300)},    {"enemy_grow", Resize(300, 900)},     {"gift_loop", GiftLoop()},
        {"gift_open", GiftOpen()},             {"rocket_spawn", RocketSpawn()},      {"rocket_launch", RocketLaunch()},
        {"rocket_damage", RocketDamage()},     {"rocket_destroy", RocketDestroy()},  {"revive_counter", ReviveCounter()},
        {"button_click", ButtonClick()},       {"prison_break", PrisonBreak()},      {"player_death", PlayerDeath()},
        {"new_record", NewRecord()},
    };
}

}  // namespace synth
