// zirra-drive: the game without a display, driven one command a line from standard input. Each command is
// answered with one line of JSON on standard output.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "driver.h"
#include "platform/log.h"

namespace {

constexpr const char* kUsage =
    "usage: zirra-drive --data DIR [--now 2027-03-17T10:00:00] [--seed N] [--size 540x960] [--scene NAME]\n";

// The status 2 is returned so that a caller can report and leave main in one statement; failed
// commands later on don't change the exit status.
int Fail(const std::string& message) {
    std::fprintf(stderr, "zirra-drive: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zirra;
    drive::DriveOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option but --help takes a value, so this test comes before the name is looked at:
        // an unknown option in last place is reported as missing its value.
        if (!hasValue) return Fail("missing value for " + arg + "\n" + kUsage);
        const std::string value = argv[++i];
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--now") {
            std::chrono::system_clock::time_point t;
            // Only the check matters here; the parsed time is dropped and the text itself is
            // handed on.
            if (!drive::ParseUtc(value, t)) return Fail("--now takes a time like 2027-03-17T10:00:00");
            options.now = value;
        } else if (arg == "--seed") {
            // Comparing `end` with the end of the text refuses "12x", which from_chars alone would
            // read as 12; a minus sign or a number beyond 64 bits gives an error.
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (error != std::errc() || end != value.data() + value.size()) return Fail("--seed takes a number");
        } else if (arg == "--size") {
            if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
                options.height < 64 || options.width > 8192 || options.height > 8192)
                return Fail("--size takes WIDTHxHEIGHT, such as 540x960");
        } else if (arg == "--scene") {
            options.scene = value;
        } else {
            return Fail("unknown option " + arg + "\n" + kUsage);
        }
    }
    if (options.dataDir.empty()) return Fail(std::string("--data is required\n") + kUsage);

    // Declared before the driver, so it is destroyed after it.
    LogCapture log;
    std::unique_ptr<drive::Driver> made;
    try {
        made = std::make_unique<drive::Driver>(options);
    } catch (const std::invalid_argument& refused) {
        return Fail(refused.what());
    }
    drive::Driver& driver = *made;
    // Takes the reply by value and adds "log" to successes and failures alike, while "quit"
    // appears only once the driver has quit.
    auto answer = [&](nlohmann::json reply) {
        nlohmann::json entries = nlohmann::json::array();
        for (const LogEntry& e : log.Take(LogLevel::Warning))
            entries.push_back({{"level", e.level == LogLevel::Error ? "error" : "warning"}, {"text", e.text}});
        reply["log"] = std::move(entries);
        if (driver.quit()) reply["quit"] = true;
        // Indent -1 keeps the reply on one line, and `replace` substitutes invalid UTF-8 where
        // dump would otherwise throw. The flush lets a caller that waits for each answer go on.
        std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    };

    std::string line;
    // Testing quit() first avoids waiting for another line after a command that quit.
    while (!driver.quit() && std::getline(std::cin, line)) {
        auto command = drive::ParseCommand(line);
        // Blank lines and comments get no answer, so replies match commands, not input lines.
        if (!command) continue;
        nlohmann::json reply = {{"ok", true}};
        std::string error;
        // A failure replaces the whole reply, dropping whatever Run had already filled in.
        if (!driver.Run(*command, reply, error)) reply = {{"ok", false}, {"error", error}};
        answer(std::move(reply));
    }
    if (!driver.quit()) driver.Quit();  // the end of input closes the window
    return 0;
}
