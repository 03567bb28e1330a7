/*
 * Follows events through Analytics, whose sink is shared by the whole process: with none set they
 * become log lines, with one set that sink receives them.
 */
#include <gtest/gtest.h>

#include "engine/analytics/analytics.h"
#include "engine/core/capturing_log_sink.h"

namespace engine {
namespace {

struct RecordingSink final : AnalyticsSink {
    std::vector<std::pair<std::string, AnalyticsEntries>> events;
    void CustomEvent(const std::string& name, const AnalyticsEntries& entries) override { events.emplace_back(name, entries); }
};

TEST(Analytics, EventsGoToTheLogUntilASinkTakesThemAndBackAfterward) {
    ScopedLogCapture log;
    Analytics::CustomEvent("Game Over", {{"Score", "12.5"}, {"Enemy Type", "Rocketer"}});
    EXPECT_TRUE(log->Contains("Analytics: Game Over {Score: 12.5, Enemy Type: Rocketer}"));

    auto sink = std::make_shared<RecordingSink>();
    Analytics::SetSink(sink);
    Analytics::CustomEvent("Settings");
    // Clearing the sink also keeps it from receiving events of later tests in this process.
    Analytics::SetSink(nullptr);
    Analytics::CustomEvent("Sharing");
    // Exactly one: the events sent before the sink was set and after it was cleared must not reach
    // it.
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].first, "Settings");
    EXPECT_TRUE(log->Contains("Analytics: Sharing {}"));
}

}  // namespace
}  // namespace engine
