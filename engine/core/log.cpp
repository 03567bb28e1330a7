/*
 * Routes log calls to one current sink under one mutex, with the console as the default. The mutex
 * guards both writing and replacing the sink, so a sink is never swapped out halfway through an
 * entry.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <mutex>

#include "engine/core/process_state.h"

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, like the mutex, so static initializers in other files can log or set a sink
// whatever the initialization order.
std::shared_ptr<LogSink>& CurrentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<ConsoleLogSink>();
    return sink;
}

const ProcessState kSinkState{[] { Log::SetSink(nullptr); }};

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "unknown";
}

void Log::Write(LogLevel level, std::string_view message, const SceneObject* context) {
    // Held while the sink runs and not recursive, so a sink must not call Log from its own Write
    // or Clear.
    std::lock_guard lock(LogMutex());
    CurrentSink()->Write(level, message, context);
}

void Log::Info(std::string_view message, const SceneObject* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const SceneObject* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const SceneObject* context) { Write(LogLevel::Error, message, context); }
void Log::Exception(const std::exception& error, const SceneObject* context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Clear() {
    std::lock_guard lock(LogMutex());
    CurrentSink()->Clear();
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(LogMutex());
    if (!sink) sink = std::make_shared<ConsoleLogSink>();
    // After the swap the parameter holds the former sink, which is what gets returned.
    CurrentSink().swap(sink);
    return sink;
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message, const SceneObject*) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    if (level == LogLevel::Info) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(out, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        std::fprintf(out, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    std::fflush(out);
}

}  // namespace engine
