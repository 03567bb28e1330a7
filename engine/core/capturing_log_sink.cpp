/*
 * Keeps log entries in memory, in arrival order, so that a test can search them by substring, and
 * puts that store in place as the process sink while a scope object lives.
 */
#include "engine/core/capturing_log_sink.h"

namespace engine {

void CapturingLogSink::Write(LogLevel level, std::string_view message, const SceneObject* context) {
    entries_.push_back({level, std::string(message), context});
}

bool CapturingLogSink::Contains(std::string_view text, LogLevel level) const {
    for (const auto& entry : entries_) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool CapturingLogSink::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

int CapturingLogSink::IndexOf(std::string_view text) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

// sink_ is declared before previous_, so it already exists when SetSink takes it.
ScopedLogCapture::ScopedLogCapture()
    : sink_(std::make_shared<CapturingLogSink>()), previous_(Log::SetSink(sink_)) {}

ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(previous_); }

}  // namespace engine
