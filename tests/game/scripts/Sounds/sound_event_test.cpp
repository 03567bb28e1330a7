/*
 * Drives a SoundEvent component through its spawn, despawn and trigger callbacks and checks which
 * sound calls come out, and in what order. JournalSounds stands behind the component as its sound
 * module and writes the plays and stops as text, with a number for the id each play handed out.
 * The tests set a rule list, fire callbacks, then compare the journal with the component's own
 * list of running loops. SoundCommand must be set before a callback fires, which SetUp does.
 */
#include "game/scripts/Sounds/sound_event.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "engine/scene/world.h"

namespace MX::Scripts::Sounds {
namespace {

using QV::Modules::Sounds::PlaybackId;
using QV::Modules::Sounds::QVSound;

// Notes every call as text; plays of a refused sound return the empty id.
class JournalSounds final : public QV::Modules::Sounds::ISoundCommand {
public:
    std::vector<std::string> journal;
    std::set<std::string> refused;

    PlaybackId PlaySoundClip(const QVSound& sound, bool loop) override {
        // The refusal comes before an id is made, so a refused play leaves no journal line and
        // uses up no number.
        if (refused.contains(sound.Name())) return {};
        ids.push_back(PlaybackId::New());
        // The number is the size after the push, so the first play is #1, and loops and single
        // plays share one count.
        journal.push_back((loop ? "loop " : "play ") + sound.Name() + " #" + std::to_string(ids.size()));
        return ids.back();
    }
    PlaybackId PlaySoundClipAtPosition(const QVSound& sound, engine::Vector3, bool loop) override { return PlaySoundClip(sound, loop); }
    PlaybackId PlaySoundClipAtPosition(const QVSound& sound, const engine::Transform&, bool loop) override {
        return PlaySoundClip(sound, loop);
    }
    void StopSoundsGroup(const QV::Modules::Sounds::QVSoundGroup&) override {}
    void StopSounds(const QVSound& sound) override { journal.push_back("stop all " + sound.Name()); }
    void StopSoundClip(const PlaybackId& id) override {
        // The index of the id plus one gives back the number its play was written with. An id not
        // in the list would show as one past the last number.
        const auto index = std::find(ids.begin(), ids.end(), id) - ids.begin() + 1;
        journal.push_back("stop #" + std::to_string(index));
    }
    void SwitchSnapshot(const engine::AudioMixerSnapshot&, float) override {}

    std::vector<PlaybackId> ids;
};

struct SoundEventTest : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::World world;
    std::shared_ptr<JournalSounds> sounds = std::make_shared<JournalSounds>();
    // The initialiser uses world, so world has to stay declared above this member.
    SoundEvent* events = world.CreateObject("Gift").AddComponent<SoundEvent>();
    const QVSound loop{"Gift", "Loop"};
    const QVSound open{"Gift", "Open"};

    void SetUp() override { events->SoundCommand = sounds; }
    void Rules(std::vector<SoundEventContainer> rules) { events->Events = std::move(rules); }
};

TEST_F(SoundEventTest, RulesOfOneEventRunInListOrder) {
    Rules({{EventTypes::OnSpawned, SoundActionTypes::StopAll, loop},
           {EventTypes::OnSpawned, SoundActionTypes::PlayLoop, loop},
           {EventTypes::OnDespawned, SoundActionTypes::Stop, loop},
           {EventTypes::OnDespawned, SoundActionTypes::Play, open}});
    // Each round adds four lines, so three rounds give the 12 checked below. Repeating the cycle
    // shows that a despawn leaves no loop behind for the next spawn.
    for (int reuse = 0; reuse < 3; ++reuse) {
        events->OnSpawned();
        EXPECT_EQ(events->LoopingSounds().size(), 1u) << "one loop between spawn and despawn";
        events->OnDespawned();
        EXPECT_TRUE(events->LoopingSounds().empty());
    }
    EXPECT_EQ(sounds->journal[0], "stop all Gift/Loop");
    EXPECT_EQ(sounds->journal[1], "loop Gift/Loop #1");
    EXPECT_EQ(sounds->journal[2], "stop #1");
    EXPECT_EQ(sounds->journal[3], "play Gift/Open #2");
    EXPECT_EQ(sounds->journal.size(), 12u);
}

TEST_F(SoundEventTest, StopEndsTheEarliestLoopOfTheSoundAndOnlyRecordedLoopsAreStopped) {
    Rules({{EventTypes::OnTriggerEnter, SoundActionTypes::PlayLoop, loop},
           {EventTypes::OnTriggerExit, SoundActionTypes::Stop, loop},
           {EventTypes::OnTriggerExit, SoundActionTypes::Stop, open},  // never looped: nothing
           {EventTypes::None, SoundActionTypes::Play, open}});
    engine::Contact2D anything;
    anything.tag = "Whatever";
    events->OnTriggerEnter2D(anything);
    // The first contact has a tag and this one does not, yet both start a loop, since the rules
    // name no tag.
    events->OnTriggerEnter2D(engine::Contact2D{});
    events->OnTriggerExit2D(engine::Contact2D{});
    EXPECT_EQ(sounds->journal, (std::vector<std::string>{"loop Gift/Loop #1", "loop Gift/Loop #2", "stop #1"}));
    ASSERT_EQ(events->LoopingSounds().size(), 1u);
    // The first loop was stopped, so the one left must carry the second id, at index 1.
    EXPECT_EQ(events->LoopingSounds()[0].first, sounds->ids[1]);

    sounds->refused.insert("Gift/Loop");
    events->OnTriggerEnter2D(anything);  // refused by the sounds module: no record
    // This exit stops loop #2, the last one recorded. The next exit finds no loop and must write
    // nothing, so "stop #2" stays the last line.
    events->OnTriggerExit2D(anything);
    events->OnTriggerExit2D(anything);
    EXPECT_EQ(sounds->journal.back(), "stop #2");
    EXPECT_TRUE(events->LoopingSounds().empty());
}

}  // namespace
}  // namespace MX::Scripts::Sounds
