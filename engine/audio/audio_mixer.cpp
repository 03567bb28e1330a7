/*
 * Keeps a tree of volume groups, flattened into a vector, and works out the gain of each one. Load
 * builds the groups and the snapshots that refer to them by index, TransitionTo sets up moves of
 * their levels, Update carries those moves forward, and Apply passes the resulting gains to the
 * Mixer. A changed level therefore reaches the Mixer only with the next Apply.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A missing key gives a shared null value, over which a loop runs zero times, so optional lists
// need no check by the caller. The static lifetime keeps the returned reference valid.
const nlohmann::ordered_json& Member(const nlohmann::ordered_json& json, const char* key) {
    static const nlohmann::ordered_json kNone;
    const auto it = json.find(key);
    return it == json.end() ? kNone : *it;
}

template <typename Reference>
void ReadName(const nlohmann::ordered_json& json, Reference& reference) {
    reference.Name = json.is_string() ? json.get<std::string>() : std::string();
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, AudioMixerGroup& group) { ReadName(json, group); }
void from_json(const nlohmann::ordered_json& json, AudioMixerSnapshot& snapshot) { ReadName(json, snapshot); }

float DecibelsToGain(float db) {
    // Written as a negated comparison so that NaN gives silence too. Above the threshold, -20 dB
    // gives 0.1, 0 dB gives 1 and 20 dB gives 10.
    if (!(db > AudioMixer::kSilenceDb)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

void AudioMixer::Load(const nlohmann::ordered_json& layout) {
    groups_.clear();
    snapshots_.clear();
    reportedUnknown_.clear();
    try {
        // Groups must be loaded before snapshots, whose group names are turned into indexes right
        // away.
        for (const auto& entry : Member(layout, "Groups")) AddGroup(entry, kNoGroup);
        for (const auto& entry : Member(layout, "Snapshots")) {
            Snapshot snapshot{entry.at("Name").get<std::string>(), {}};
            for (const auto& [group, level] : Member(entry, "Volumes").items()) {
                const int index = Find(group);
                if (index == kNoGroup) {
                    Log::Error("The mixer snapshot '" + snapshot.name + "' sets an unknown group '" + group + "'");
                    // Only this entry is skipped; the snapshot keeps its other levels. A missing
                    // Name or a level of the wrong type throws instead, and the whole layout is
                    // dropped.
                    continue;
                }
                snapshot.levels.emplace_back(index, level.get<float>());
            }
            snapshots_.push_back(std::move(snapshot));
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("The audio mixer layout is malformed: ") + error.what());
        groups_.clear();
        snapshots_.clear();
    }
}

void AudioMixer::AddGroup(const nlohmann::ordered_json& entry, int parent) {
    Group group;
    group.name = entry.at("Name").get<std::string>();
    group.parent = parent;
    group.levelDb = entry.value("Volume", 0.0f);
    // The group takes its place before its children are added, so a parent's index is lower than
    // theirs: Master gets 0, and its child Sound gets 1 with parent 0. The index is passed down,
    // not a reference, because the recursion grows groups_ and may move its elements.
    const int index = static_cast<int>(groups_.size());
    groups_.push_back(group);
    for (const auto& child : Member(entry, "Children")) AddGroup(child, index);
}

int AudioMixer::Find(const std::string& name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == name) return static_cast<int>(i);
    }
    return kNoGroup;
}

// The index is a position in groups_, so it holds only until the next Load.
int AudioMixer::GroupIndex(const AudioMixerGroup& group) const {
    if (group.IsNone()) return kNoGroup;
    const int index = Find(group.Name);
    if (index == kNoGroup && std::find(reportedUnknown_.begin(), reportedUnknown_.end(), group.Name) == reportedUnknown_.end()) {
        reportedUnknown_.push_back(group.Name);
        Log::Error("The audio mixer has no group '" + group.Name + "': its sources play on the master volume");
    }
    return index;
}

bool AudioMixer::HasSnapshot(const std::string& name) const {
    return std::any_of(snapshots_.begin(), snapshots_.end(), [&](const Snapshot& s) { return s.name == name; });
}

float AudioMixer::GroupVolumeDb(const std::string& name) const {
    const int index = Find(name);
    return index == kNoGroup ? kSilenceDb : groups_[static_cast<std::size_t>(index)].levelDb;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    if (snapshot.IsNone()) return;
    const auto it = std::find_if(snapshots_.begin(), snapshots_.end(), [&](const Snapshot& s) { return s.name == snapshot.Name; });
    if (it == snapshots_.end()) {
        Log::Error("The audio mixer has no snapshot '" + snapshot.Name + "'");
        return;
    }
    for (const auto& [index, level] : it->levels) {
        Group& group = groups_[static_cast<std::size_t>(index)];
        // Starting from the current level lets a new transition take over a running one without a
        // jump. Groups the snapshot does not list carry on with theirs.
        group.fromDb = group.levelDb;
        group.toDb = level;
        group.elapsed = 0;
        group.duration = seconds > 0 ? seconds : 0;
        if (group.duration == 0) group.levelDb = level;
    }
}

void AudioMixer::SetMasterVolume(float volume) { master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioMixer::Update(float seconds) {
    if (!(seconds > 0)) return;
    for (Group& group : groups_) {
        if (group.duration == 0) continue;
        // Capping the elapsed time makes t end at exactly 1, however long the last step was. From
        // 0 to -80 dB over 2 seconds, 0.5 seconds give t = 0.25 and a level of -20 dB.
        group.elapsed = std::min(group.elapsed + seconds, group.duration);
        const float t = group.elapsed / group.duration;
        group.levelDb = group.fromDb + (group.toDb - group.fromDb) * t;
        // A duration of 0 marks the group as settled, which also keeps the division above from
        // ever seeing it.
        if (t >= 1) group.duration = 0;
    }
}

std::vector<float> AudioMixer::ChainGains() const {
    std::vector<float> gains(groups_.size(), 0.0f);
    // Parents come before their children, so one pass in index order suffices.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const int parent = groups_[i].parent;
        // The master volume enters at the root groups only, so it counts once per chain. With a
        // master of 0.5, a root at 0 dB gets 0.5 and its child at -20 dB gets 0.05. A silent
        // parent silences everything below it.
        const float above = parent == kNoGroup ? master_ : gains[static_cast<std::size_t>(parent)];
        gains[i] = above * DecibelsToGain(groups_[i].levelDb);
    }
    return gains;
}

// The master volume goes along separately for voices that belong to no group.
void AudioMixer::Apply(Mixer& mixer) const { mixer.SetGains(master_, ChainGains()); }

}  // namespace engine
