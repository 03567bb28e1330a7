#pragma once
// The analytics event call: a named event with named entries. There is no analytics service on
// this platform, so events go to a replaceable sink; the default one writes an info line to the
// engine log ("Analytics: Game Over {Score: 12.5, Enemy Type: Rocketer}"). Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsEntries = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsEntries& entries) = 0;
};

class Analytics {
public:
    static void CustomEvent(const std::string& name, const AnalyticsEntries& entries = {});
    // Replaces the sink (nullptr restores the log sink) and returns the previous one.
    static std::shared_ptr<AnalyticsSink> SetSink(std::shared_ptr<AnalyticsSink> sink);
};

}  // namespace engine
