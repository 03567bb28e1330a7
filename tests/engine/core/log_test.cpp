/*
 * Tests the process-wide log through capturing sinks: a scoped capture takes over the current sink
 * and gives it back at the end of its scope, and entries written from several threads at once are
 * not lost.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/capturing_log_sink.h"

namespace engine {

TEST(Log, CaptureKeepsLevelsAndRestoresPreviousSink) {
    auto outer = std::make_shared<CapturingLogSink>();
    Log::SetSink(outer);
    {
        ScopedLogCapture log;
        Log::Info("hello");
        Log::Warning("careful");
        Log::Exception(std::runtime_error("boom"));
        ASSERT_EQ(log->Entries().size(), 3u);
        EXPECT_TRUE(log->Contains("careful", LogLevel::Warning));
        EXPECT_TRUE(log->Contains("boom", LogLevel::Exception));
        EXPECT_FALSE(log->Contains("hello", LogLevel::Error));
        // The index counts from zero over entries of all levels, so the second message has index
        // 1.
        EXPECT_EQ(log->IndexOf("careful"), 1);
    }
    Log::Info("after");
    // One entry shows two things: the three captured messages were not passed on to the outer
    // sink, and that sink is in place again.
    EXPECT_EQ(outer->Entries().size(), 1u);
}

TEST(Log, WritesFromManyThreadsAreAllKept) {
    ScopedLogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Log::Info("x");
        });
    }
    // All writers must have finished before the entries are counted: 8 threads x 500 messages.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(log->Entries().size(), 4000u);
}

}  // namespace engine
