#pragma once

// The debug log. Safe to call from any thread.

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zirra {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Warnings and errors go to standard error; plain entries only when ZIRRA_VERBOSE is set.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While one of these exists the log is collected in it instead of printed. The newest one receives the entries.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The entries of `least` level or above since the last call; the others are dropped.
    std::vector<LogEntry> Take(LogLevel least = LogLevel::Warning);

private:
    friend void Log(LogLevel level, std::string_view text);

    std::vector<LogEntry> entries_;
};

}  // namespace zirra
