/*
 * Checks how posted callbacks wait in a queue until a drain, called directly or by the world's
 * frame, runs them on the draining thread. The later tests use the process-wide
 * NativeServices::Current(), whose dispatcher world.Step drains before the components update.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/native/main_thread_dispatcher.h"
#include "engine/native/native_services.h"

namespace engine::native {
namespace {

TEST(MainThreadDispatcher, RunsPostsFromAnyThreadInOrderAndLaterPostsNextTime) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) dispatcher.Post([&ran, i] { ran.push_back(i); });
    });
    // Joined before the drain, so all 100 posts are queued, and ran is touched by this thread
    // only.
    worker.join();
    // The outer callback runs in the first drain and posts the inner one, which has to wait: 100
    // entries and one pending, then -1 after the second drain. Otherwise a callback that posts
    // itself again could keep a drain from ending.
    dispatcher.Post([&] { dispatcher.Post([&] { ran.push_back(-1); }); });
    EXPECT_TRUE(ran.empty());
    dispatcher.Drain();
    ASSERT_EQ(ran.size(), 100u);
    EXPECT_EQ(ran.front(), 0);
    EXPECT_EQ(ran.back(), 99);
    EXPECT_EQ(dispatcher.Pending(), 1u);
    dispatcher.Drain();
    EXPECT_EQ(ran.back(), -1);
}

TEST(NativeServices, TheFrameDrainsTheDispatcherBeforeComponentsUpdate) {
    World world;
    struct Probe : Component {
        std::vector<std::string>* journal = nullptr;
        void Update() override { journal->push_back("update"); }
    };
    std::vector<std::string> journal;
    world.CreateObject("probe").AddComponent<Probe>()->journal = &journal;
    NativeServices::Current().Dispatcher().Post([&] { journal.push_back("posted"); });
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"posted", "update"}));
}

// The desktop has no music library: a pick is answered, with a cancel, so nothing waits for it.
TEST(NativeServices, TheDesktopCancelsAMusicLibraryPickOnTheNextFrame) {
    World world;
    IMusicLibrary& library = NativeServices::Current().MusicLibrary();
    int cancels = 0;
    bool exported = false;
    const Connection cancelled = library.OnPickCancelled().Connect([&] { ++cancels; });
    const Connection chosen =
        library.OnSongExported().Connect([&](const std::string&, const std::string&) { exported = true; });
    library.OpenPicker();
    EXPECT_EQ(cancels, 0) << "an answer comes as a native callback";
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(exported);
}

}  // namespace
}  // namespace engine::native
