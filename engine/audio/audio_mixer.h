#pragma once
// The mix's structure, designer data ("AudioMixer" in the resources): a tree of named groups, each
// with a volume in dB, and named snapshots that each set the volumes of only the groups they list, so
// a sound switch and a music switch never overwrite each other. A transition to a snapshot moves the
// listed groups from their current level to the snapshot's, linearly in dB, over unscaled time (it
// keeps going while the game's time scale is 0). A voice's gain is its source volume times the gains
// of its group and every group above it, times the master volume.
//
//   {"Groups": [{"Name": "Master", "Volume": 0, "Children": [{"Name": "Sound"}, ...]}],
//    "Snapshots": [{"Name": "SoundMuted", "Volumes": {"Sound": -80}}]}
//
// Main thread only; Apply hands the gains to the Mixer, which the audio thread reads.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Mixer;

// A designer reference to a group by name; none when empty. Stored as the name or null.
struct AudioMixerGroup {
    std::string Name;
    bool IsNone() const { return Name.empty(); }
    friend bool operator==(const AudioMixerGroup&, const AudioMixerGroup&) = default;
};

// A designer reference to a snapshot by name; none when empty. Stored as the name or null.
struct AudioMixerSnapshot {
    std::string Name;
    bool IsNone() const { return Name.empty(); }
    friend bool operator==(const AudioMixerSnapshot&, const AudioMixerSnapshot&) = default;
};

void from_json(const nlohmann::ordered_json& json, AudioMixerGroup& group);
void from_json(const nlohmann::ordered_json& json, AudioMixerSnapshot& snapshot);

class AudioMixer {
public:
    // Index of a voice routed to no group (or an unknown one): only the master volume applies.
    static constexpr int kNoGroup = -1;
    // The level taken as silence: its gain is exactly 0.
    static constexpr float kSilenceDb = -80.0f;

    // Replaces the groups and snapshots; a malformed layout logs an error and leaves none.
    // Transitions in progress end; every group starts at its own volume.
    void Load(const nlohmann::ordered_json& layout);

    // The group's index for routing, kNoGroup for none or an unknown name (logged once per name).
    int GroupIndex(const AudioMixerGroup& group) const;
    bool HasSnapshot(const std::string& name) const;
    // Current level of the named group in dB; kSilenceDb for an unknown one.
    float GroupVolumeDb(const std::string& name) const;

    // Moves the groups the snapshot lists to its levels over `seconds` (at once for 0 or less). An
    // unknown snapshot logs an error and changes nothing; none does nothing.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

    float MasterVolume() const { return master_; }
    void SetMasterVolume(float volume);  // linear, clamped to 0 .. 1

    // Moves the transitions on by unscaled seconds.
    void Update(float seconds);
    // The linear gain of each group including its parents and the master volume, by index.
    std::vector<float> ChainGains() const;
    // Hands the gains to the mixer (one lock, no allocation on the audio thread).
    void Apply(Mixer& mixer) const;

private:
    struct Group {
        std::string name;
        int parent = kNoGroup;
        float levelDb = 0;  // current level
        float fromDb = 0;   // transition start level
        float toDb = 0;     // transition target level
        float elapsed = 0;
        float duration = 0;  // 0: no transition running
    };
    struct Snapshot {
        std::string name;
        std::vector<std::pair<int, float>> levels;  // group index, level in dB
    };

    void AddGroup(const nlohmann::ordered_json& entry, int parent);
    int Find(const std::string& name) const;

    std::vector<Group> groups_;
    std::vector<Snapshot> snapshots_;
    float master_ = 1.0f;
    mutable std::vector<std::string> reportedUnknown_;
};

// dB to linear gain; kSilenceDb and below give 0.
float DecibelsToGain(float db);

}  // namespace engine
