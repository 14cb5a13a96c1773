/*
 * One mutex guards the list of live captures, their entries and the printing, so entries from
 * several threads are handled one at a time.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace zirra {
namespace {

std::mutex logMutex;
std::vector<LogCapture*> captures;

void Print(LogLevel level, std::string_view text) {
    // Read once, at the first print; setting the variable later changes nothing.
    static const bool verbose = std::getenv("ZIRRA_VERBOSE") != nullptr;
    if (level == LogLevel::Info && !verbose) return;
    const char* name = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    // A view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "zirra: %s: %.*s\n", name, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    std::scoped_lock lock(logMutex);
    if (captures.empty()) return Print(level, text);
    captures.back()->entries_.push_back({level, std::string(text)});
}

LogCapture::LogCapture() {
    std::scoped_lock lock(logMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::scoped_lock lock(logMutex);
    // Erased by value, not popped, so captures may end in any order.
    std::erase(captures, this);
}

std::vector<LogEntry> LogCapture::Take(LogLevel least) {
    std::scoped_lock lock(logMutex);
    // The comparison relies on LogLevel being declared from least to most severe.
    std::erase_if(entries_, [least](const LogEntry& entry) { return entry.level < least; });
    return std::exchange(entries_, {});
}

}  // namespace zirra
