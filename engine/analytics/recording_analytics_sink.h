#pragma once
// An analytics sink that keeps every event, for tests: install it for a scope and read back
// what was sent.
//
//   engine::ScopedAnalyticsRecording recording;
//   ... ; EXPECT_EQ(recording.sink->events.back().name, "Sharing");

#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"

namespace engine {

struct RecordedAnalyticsEvent {
    std::string name;
    AnalyticsEntries entries;
};

class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    std::vector<RecordedAnalyticsEvent> events;
    void CustomEvent(const std::string& name, const AnalyticsEntries& entries) override {
        events.push_back({name, entries});
    }
};

// Records for its scope and restores the previous sink after.
class ScopedAnalyticsRecording {
public:
    ScopedAnalyticsRecording() : previous_(Analytics::SetSink(sink)) {}
    ~ScopedAnalyticsRecording() { Analytics::SetSink(previous_); }
    ScopedAnalyticsRecording(const ScopedAnalyticsRecording&) = delete;
    ScopedAnalyticsRecording& operator=(const ScopedAnalyticsRecording&) = delete;

    const std::shared_ptr<RecordingAnalyticsSink> sink = std::make_shared<RecordingAnalyticsSink>();

private:
    std::shared_ptr<AnalyticsSink> previous_;
};

}  // namespace engine
