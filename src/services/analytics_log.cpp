/*
 * Appends each event to a local file as one line of JSON and cuts the file down once it passes its
 * cap. `Write` opens and closes the file on every call, so `Trim` can replace it between writes.
 * Failures never reach the caller; they show up only as a warning.
 */
#include "services/analytics_log.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "platform/log.h"

namespace zirra {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, const Clock& clock, size_t capBytes)
    : file_(std::move(file)), clock_(clock), capBytes_(capBytes) {}

void AnalyticsLog::Write(std::string_view service, std::string_view event, const AnalyticsFields& fields) {
    nlohmann::ordered_json line;
    line["time"] = clock_.NowMilliseconds();
    line["service"] = service;
    line["event"] = event;
    // The fixed keys go in first and `ordered_json` keeps that order. A field called `time`,
    // `service` or `event` would overwrite the fixed value.
    for (const auto& [name, value] : fields) std::visit([&, &name = name](const auto& v) { line[name] = v; }, value);
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    // Newlines inside texts are escaped, so an event stays on one line. With `replace`, invalid
    // UTF-8 becomes a replacement character; the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the check, since a full disk may show only when buffered bytes are written
    // out.
    out.flush();
    if (!out) {
        // Analytics are never worth a stream of errors: the first failure is reported, the rest are quiet.
        if (!failed_) LogWarning("Could not write the analytics log {}", file_.string());
        failed_ = true;
        return;
    }
    // A success rearms the warning, so a later run of failures is reported once again.
    failed_ = false;
    out.close();
    // On failure `file_size` returns the largest possible value, which passes the comparison, so
    // `!error` is needed to prevent a pointless trim.
    if (std::filesystem::file_size(file_, error) > capBytes_ && !error) Trim();
}

void AnalyticsLog::Trim() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    in.close();
    std::string text = all.str();
    // Keep whole lines from the middle on.
    size_t from = text.find('\n', text.size() / 2);
    // In a text of 1000 bytes the search starts at 500; a newline at 530 keeps the 469 bytes from
    // 531 on. A single oversized line leaves nothing.
    text = from == std::string::npos ? std::string() : text.substr(from + 1);
    const auto temporary = file_.string() + ".trim";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Until the rename the old log is untouched, so a failed write here costs no events. The
        // block closes the stream before the rename.
        if (!out.flush()) return;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
}

}  // namespace zirra
