#pragma once

// The service layer's logger. It is silent by design: callers build their messages, and nothing is written, so
// the services' chatter never reaches the player's log. Real failures go to platform/log.h instead.

#include <string_view>

namespace zirra {

class TVM_Logger {
public:
    enum class LogLevel { Log, Warning, Error, NoLogs = 99 };
    inline static LogLevel CurrentLevel = LogLevel::NoLogs;

    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};

}  // namespace zirra
