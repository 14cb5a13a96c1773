/*
 * Gives each test its own clock, random source, stores and services, and removes the files
 * afterwards. The constructor registers the services, points the singleton layer at the world and
 * only then boots an empty scene. Time stands still until Frames or Run moves it, and Events and
 * Problems read back what the code under test wrote and logged.
 */
#pragma once

// A world with the outside services handed in and the service layer pointed at it, stepped frame by frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/service_singleton.h"
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/daily_reward_calendar.h"
#include "services/localization.h"
#include "services/notifications.h"
#include "services/rate_prompt.h"
#include "services/social.h"

namespace zirra {

struct AppFixture : ::testing::Test {
    LogCapture log;
    // 2027-03-17 10:00:00 UTC.
    ManualClock clock{WallTime{std::chrono::seconds{1805277600}}};
    Random random{1};
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so it is emptied before and after each.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zirra-app-" + std::to_string(::getpid()));
    Preferences preferences{dir / "preferences.json"};
    Localization localization{ZIRRA_CONTENT_DIR "/localization", &preferences};
    AnalyticsLog analyticsLog{dir / "analytics.jsonl", clock};
    GameAnalytics gameAnalytics{analyticsLog, ZIRRA_CONTENT_DIR "/remote_values.json"};
    CloudAnalytics cloud{analyticsLog};
    DeviceInfo device;
    LocalNotifications notifications{clock, device};
    DailyRewardCalendar calendar{clock, preferences};
    RatePrompt rate;
    Ads ads;
    SocialPlatform social;
    // Made in the constructor body, once the services exist, and reset first in the destructor, so
    // objects in it can still reach the services as they go.
    std::unique_ptr<World> world;

    AppFixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        world = std::make_unique<World>(clock, random);
        Services& s = world->services();
        s.Provide(&preferences);
        s.Provide(&localization);
        s.Provide(&analyticsLog);
        s.Provide(&gameAnalytics);
        s.Provide(&cloud);
        s.Provide(&device);
        s.Provide(&notifications);
        s.Provide(&calendar);
        s.Provide(&rate);
        s.Provide(&ads);
        s.Provide(&social);
        world->RegisterScene("test", [](Scene&) {});
        // A video counts as watched to the end at once; a test that needs another outcome replaces
        // this.
        ads.presentVideo = [](std::function<void(bool)> done) { done(true); };
        // Must come before Boot, so that Instance() works for code that runs while the scene
        // starts.
        service_detail::SetWorld(world.get());
        world->Boot("test");
    }
    ~AppFixture() override {
        world.reset();
        service_detail::SetWorld(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The clock moves first, so code in the frame reads the new time. Ads and analytics tick after
    // the world, so world updates see what they deliver from the next frame on.
    void Frames(int n, double seconds = 1 / 60.0) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(std::chrono::duration<double>(seconds));
            world->Frame(seconds);
            ads.Tick(float(seconds));
            gameAnalytics.Tick();
        }
    }
    // Rounds to whole frames of 1/60 s: Run(0.5) makes 30 of them.
    void Run(double seconds) { Frames(int(std::lround(seconds * 60))); }
    // The analytics file's events of `service`, without their time.
    std::vector<nlohmann::json> Events(const std::string& service) {
        std::vector<nlohmann::json> out;
        std::ifstream in(analyticsLog.file());
        for (std::string line; std::getline(in, line);) {
            auto e = nlohmann::json::parse(line);
            // The time is removed so that tests can compare whole events.
            e.erase("time");
            if (e["service"] == service && e["event"] != "initialize") out.push_back(e);
        }
        return out;
    }
    std::vector<std::string> Problems() {
        std::vector<std::string> texts;
        for (auto& e : log.Take(LogLevel::Warning)) texts.push_back(e.text);
        return texts;
    }
};

}  // namespace zirra
