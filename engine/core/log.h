#pragma once
// The engine's log: one process-wide sink, safe to call from any thread.
// Framework code logs through its own debug-gated facade; this is the raw channel under it.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

// Receives every log entry. Calls are serialized by the log, so a sink needs no lock of its own.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message, const SceneObject* context) = 0;
    // Clears what the sink shows, where it can (a console cannot).
    virtual void Clear() {}
};

class Log {
public:
    static void Info(std::string_view message, const SceneObject* context = nullptr);
    static void Warning(std::string_view message, const SceneObject* context = nullptr);
    static void Error(std::string_view message, const SceneObject* context = nullptr);
    static void Exception(const std::exception& error, const SceneObject* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const SceneObject* context = nullptr);
    static void Clear();

    // Replaces the sink (nullptr restores the console sink) and returns the previous one.
    static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

// Writes info to stdout and the rest to stderr, one line per entry.
class ConsoleLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message, const SceneObject* context) override;
};

}  // namespace engine
