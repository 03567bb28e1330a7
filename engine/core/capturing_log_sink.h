#pragma once
// A sink that keeps every entry, for tests; installs itself for its lifetime.

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

struct LogEntry {
    LogLevel level;
    std::string message;
    const SceneObject* context;
};

class CapturingLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message, const SceneObject* context) override;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some entry of the level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    // Index of the first entry containing the text, or -1.
    int IndexOf(std::string_view text) const;
    void Clear() override { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

// Installs a capturing sink while in scope: `ScopedLogCapture log; ... log->Contains("x")`.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink* operator->() const { return sink_.get(); }
    CapturingLogSink& operator*() const { return *sink_; }

private:
    std::shared_ptr<CapturingLogSink> sink_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace engine
