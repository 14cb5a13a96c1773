#pragma once

// A player for the play tests: the test tool's driver over a fresh data folder, with taps by node path and the
// warnings and errors of the run kept for the test to account for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/log.h"

namespace zirra {

struct Player {
    LogCapture log;
    std::filesystem::path data;
    std::unique_ptr<drive::Driver> driver;
    World* world = nullptr;

    // A new player, or with `dataDir` one coming back to the data a previous run left there.
    explicit Player(drive::DriveOptions options = {}, std::filesystem::path dataDir = {}) : owned(dataDir.empty()) {
        static int runs = 0;
        data = owned ? std::filesystem::temp_directory_path() /
                           ("zirra-play-" + std::to_string(::getpid()) + "-" + std::to_string(++runs))
                     : dataDir;
        if (owned) std::filesystem::remove_all(data);
        options.dataDir = data;
        if (options.now.empty()) options.now = "2027-03-17T10:00:00";
        auto more = options.moreScenes;
        options.moreScenes = [this, more](World& w) {
            world = &w;
            if (more) more(w);
        };
        driver = std::make_unique<drive::Driver>(options);
    }
    ~Player() {
        driver.reset();
        if (owned) std::filesystem::remove_all(data);
    }
    bool owned;

    nlohmann::json Do(const std::string& line) {
        nlohmann::json answer = {{"ok", true}};
        std::string error;
        const auto command = drive::ParseCommand(line);
        EXPECT_TRUE(command && driver->Run(*command, answer, error)) << line << ": " << error;
        return answer;
    }
    void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
    nlohmann::json View() { return Do("view"); }
    // The node at `path` as the player sees it, if it shows.
    std::optional<nlohmann::json> Find(const std::string& path) {
        const nlohmann::json view = View();
        for (const auto& node : view["nodes"])
            if (node["path"] == path) return node;
        return std::nullopt;
    }
    bool Shows(const std::string& path) { return Find(path).has_value(); }
    // Taps the middle of the node at `path`, which must show and take the tap.
    void Tap(const std::string& path) {
        auto node = Find(path);
        ASSERT_TRUE(node) << path << " is not on screen";
        ASSERT_TRUE((*node)["tappable"].get<bool>()) << path << " does not take a tap";
        auto r = (*node)["rect"];
        Do("tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
           std::to_string(r[1].get<int>() + r[3].get<int>() / 2));
    }
    // The warnings and errors since the last call.
    std::vector<std::string> Problems() {
        std::vector<std::string> out;
        for (auto& e : log.Take(LogLevel::Warning)) out.push_back(e.text);
        return out;
    }
    // The events of the analytics file, oldest first.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> out;
        std::ifstream in(data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

}  // namespace zirra
