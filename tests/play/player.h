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
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

// An empty folder for the data of players who come one after another, each a `Player` given it; the test removes
// it at its end.
inline std::filesystem::path FreshDataFolder(const std::string& name) {
    auto data = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    return data;
}

// The options of a run that starts straight in `scene` rather than at the loading screen.
inline drive::DriveOptions InScene(std::string scene, std::string now = {}, int width = 540, int height = 960) {
    drive::DriveOptions options;
    options.scene = std::move(scene);
    options.now = std::move(now);
    options.width = width;
    options.height = height;
    return options;
}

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
    // The text of the node at `path`; empty when it does not show or shows no text.
    std::string Text(const std::string& path) {
        auto node = Find(path);
        return node && node->contains("text") ? (*node)["text"].get<std::string>() : "";
    }
    // The first node under `prefix`, in the order the screen draws them, that shows `text`.
    std::optional<nlohmann::json> WithText(const std::string& prefix, const std::string& text) {
        const nlohmann::json view = View();
        for (const auto& node : view["nodes"])
            if (node["path"].get<std::string>().starts_with(prefix) && node.value("text", "") == text) return node;
        return std::nullopt;
    }
    std::string Scene() { return View()["scene"]; }
    std::string Screen() { return View()["screen"]; }
    std::vector<std::string> Popups() { return View()["popups"].get<std::vector<std::string>>(); }
    // Taps the middle of the node at `path`, which must show and take the tap.
    void Tap(const std::string& path) {
        auto node = Find(path);
        ASSERT_TRUE(node) << path << " is not on screen";
        TapNode(*node);
    }
    // Taps the middle of `node`, which must take the tap.
    void TapNode(const nlohmann::json& node) {
        ASSERT_TRUE(node["tappable"].get<bool>()) << node["path"].get<std::string>() << " does not take a tap";
        TapAt(node);
    }
    // Taps the middle of `node`, whatever lies there: a label's tap lands on the button around it.
    void TapAt(const nlohmann::json& node) {
        const auto& r = node["rect"];
        Do("tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
           std::to_string(r[1].get<int>() + r[3].get<int>() / 2));
    }
    // Taps the first node under `prefix` that shows `text` and takes the tap; the rows of a list share their
    // paths, so it is found by what it shows.
    void TapText(const std::string& prefix, const std::string& text) {
        auto node = WithText(prefix, text);
        ASSERT_TRUE(node) << "\"" << text << "\" is not on screen under " << prefix;
        TapNode(*node);
    }

    // From a cold start through the consent question and START into the main scene, the day's reward claimed
    // when it greets the player and `afterClaim` seconds given to its coins.
    void StartGame(double afterClaim = 1) {
        constexpr const char* accept = "loading/consent/card/accept/button";
        constexpr const char* start = "loading/start/button";
        constexpr const char* claim = "service overlays/daily reward/card/claim/button";
        if (Shows(accept)) Tap(accept);
        Wait(0.5);
        ASSERT_TRUE(Shows(start));
        Tap(start);
        Wait(2);
        ASSERT_EQ(Scene(), "main");
        if (Shows(claim)) {
            Tap(claim);
            Wait(afterClaim);
        }
    }
    // Closes the game as a player closes the window, leaving its data for a player who comes back.
    void Quit() {
        driver->Quit();
        driver.reset();
    }
    // The same player coming back: the game closed, then started again over the data it left.
    std::unique_ptr<Player> Again(drive::DriveOptions options = {}) {
        Quit();
        return std::make_unique<Player>(std::move(options), data);
    }

    Preferences& Store() { return *world->services().Get<Preferences>(); }
    // The one object of type `T` in the running scene.
    template <class T>
    T& Object() {
        T* found = world->FindObjectOfType<T>();
        EXPECT_NE(found, nullptr) << "no object of its type in the scene";
        return *found;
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
