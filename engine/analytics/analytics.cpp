/*
 * Passes events to one process-wide sink, which starts as the log sink and is swapped through
 * SetSink. A function handed to ProcessState puts the log sink back.
 */
#include "engine/analytics/analytics.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {

class LogAnalyticsSink final : public AnalyticsSink {
public:
    void CustomEvent(const std::string& name, const AnalyticsEntries& entries) override {
        std::string line = "Analytics: " + name + " {";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            line += (i == 0 ? "" : ", ") + entries[i].first + ": " + entries[i].second;
        }
        Log::Info(line + "}");
    }
};

// The static lives inside the function, so it is built on first use and is ready even for calls
// made while other globals are being initialised.
std::shared_ptr<AnalyticsSink>& CurrentSink() {
    static std::shared_ptr<AnalyticsSink> sink = std::make_shared<LogAnalyticsSink>();
    return sink;
}

const ProcessState kSinkState{[] { Analytics::SetSink(nullptr); }};

}  // namespace

void Analytics::CustomEvent(const std::string& name, const AnalyticsEntries& entries) {
    CurrentSink()->CustomEvent(name, entries);
}

std::shared_ptr<AnalyticsSink> Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    // Copied before the swap, so that a caller can hand it back later.
    auto previous = CurrentSink();
    CurrentSink() = sink ? std::move(sink) : std::make_shared<LogAnalyticsSink>();
    return previous;
}

}  // namespace engine
