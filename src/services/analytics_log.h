#pragma once

// Where both analytics services send their events: one local file of JSON lines, each an event with its service,
// its name, its fields and the time. The file is kept under a size cap by dropping its older half. Nothing leaves
// the machine.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zirra {

class Clock;

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsLog {
public:
    AnalyticsLog(std::filesystem::path file, const Clock& clock, size_t capBytes = 512 * 1024);

    // Appends one line: {"time": ms since 1970, "service": …, "event": …, fields…}.
    void Write(std::string_view service, std::string_view event, const AnalyticsFields& fields);
    const std::filesystem::path& file() const { return file_; }
    size_t capBytes() const { return capBytes_; }

private:
    void Trim();

    std::filesystem::path file_;
    const Clock& clock_;
    size_t capBytes_;
    bool failed_ = false;
};

}  // namespace zirra
