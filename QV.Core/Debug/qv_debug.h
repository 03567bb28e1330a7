#pragma once
// The one logging entry of the framework and the game. Info lines are written only in debug
// mode (the context root's IsDebug; in the editor the QVPreferences asset's); warnings, errors
// and exceptions reach the engine's log in every run, so that a fault is never silent (the
// error policy in engine/core/check.h). Framework lines read "[QV] - [Module] - Text".

#include <exception>
#include <string>
#include <string_view>

#include "QV.Core/Debug/qv_format.h"
#include "engine/core/log.h"

namespace engine {
class SceneObject;
}

namespace QV::Core {

class QVDebug {
public:
    static bool IsDebug();
    // Clears the developer console, whatever the debug flag.
    static void Clear();

    template <typename T>
    static void Log(const T& message, const engine::SceneObject* context = nullptr) {
        Write(engine::LogLevel::Info, context, [&] { return ToLogText(message); });
    }
    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Write(engine::LogLevel::Info, nullptr, [&] { return Format(format, args...); });
    }
    template <typename... Args>
    static void LogFormat(const engine::SceneObject* context, std::string_view format, const Args&... args) {
        Write(engine::LogLevel::Info, context, [&] { return Format(format, args...); });
    }

    template <typename T>
    static void LogWarning(const T& message, const engine::SceneObject* context = nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, ToLogText(message), context);
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        engine::Log::Write(engine::LogLevel::Warning, Format(format, args...), nullptr);
    }
    template <typename... Args>
    static void LogWarningFormat(const engine::SceneObject* context, std::string_view format, const Args&... args) {
        engine::Log::Write(engine::LogLevel::Warning, Format(format, args...), context);
    }

    template <typename T>
    static void LogError(const T& message, const engine::SceneObject* context = nullptr) {
        engine::Log::Write(engine::LogLevel::Error, ToLogText(message), context);
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        engine::Log::Write(engine::LogLevel::Error, Format(format, args...), nullptr);
    }
    template <typename... Args>
    static void LogErrorFormat(const engine::SceneObject* context, std::string_view format, const Args&... args) {
        engine::Log::Write(engine::LogLevel::Error, Format(format, args...), context);
    }

    static void LogException(const std::exception& error, const engine::SceneObject* context = nullptr);

private:
    // The text is built only in debug mode.
    template <typename MakeText>
    static void Write(engine::LogLevel level, const engine::SceneObject* context, MakeText makeText) {
        if (IsDebug()) engine::Log::Write(level, makeText(), context);
    }
};

}  // namespace QV::Core
