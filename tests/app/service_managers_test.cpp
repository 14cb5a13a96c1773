/*
 * Checks app services through the fixture's device and notification objects, then the small data
 * types, the ad type parser and the lightning effect. Managers are reached through Instance(); the
 * tests set device state, call the manager and compare what is left.
 */
#include "app/analytics_manager.h"
#include "app/lightning.h"
#include "app/notification_manager.h"
#include "app/serializable_dictionary.h"
#include "app/user_data_manager.h"
#include "engine/scene2d/line_renderer.h"
#include "fixture.h"

namespace zirra {
namespace {

using ServiceManagers = AppFixture;

TEST_F(ServiceManagers, TheReminderIsRefreshedOnlyWhereThePermissionAllowsIt) {
    TVM_NotificationManager& manager = *TVM_NotificationManager::Instance();
    manager.ScheduleDailyRewardNotification("t", "b", std::chrono::hours(24));  // before Initialize, as at boot
    EXPECT_EQ(notifications.scheduled().size(), 1u);
    struct Case {
        int sdk;
        bool permitted;
        size_t scheduled;
    };
    // The cases share one manager and run in order, each starting with one reminder scheduled. A
    // count that stays at 1 shows that a refresh replaces the reminder instead of adding another.
    // SDK 32 needs no permission; on 33 a refusal must also remove the reminder left by the case
    // before.
    for (Case c : {Case{32, false, 1}, Case{33, true, 1}, Case{33, false, 0}}) {
        device.androidSdkLevel = c.sdk;
        device.notificationsPermitted = c.permitted;
        device.grantsPermissionWhenAsked = false;
        manager.sdkVersion = c.sdk;
        manager.RefreshNotifications("t", "b", std::chrono::hours(24));
        EXPECT_EQ(notifications.scheduled().size(), c.scheduled) << c.sdk << c.permitted;
    }
    EXPECT_EQ(notifications.scheduled().size(), 0u);
}

TEST_F(ServiceManagers, UserDataAndDictionariesKeepWhatTheyAreGiven) {
    TVM_UserDataManager& data = *TVM_UserDataManager::Instance();
    EXPECT_EQ(data.LoadUserData("never saved"), "");
    data.SaveUserData("name", "Ana");
    EXPECT_EQ(data.LoadUserData("name"), "Ana");
    EXPECT_EQ(data.LoadUserData(""), "");

    TVM_SerializableDictionary pairs;
    pairs.items = {{"a", 1}, {"", 2}, {"a", 3}};
    // The empty key is dropped and the later duplicate wins, so three items become one.
    EXPECT_EQ(pairs.ToDictionary(), (std::map<std::string, int>{{"a", 3}}));
    EXPECT_EQ(TVM_SerializableDictionaryFloat::FromDictionary({{"x", 0.5f}}).items[0].value, 0.5f);

    EXPECT_EQ(ParseGAAdType("RewardedVideo"), AdType::RewardedVideo);
    EXPECT_EQ(ParseGAAdType("AppOpen"), AdType::AppOpen);
    EXPECT_EQ(ParseGAAdType("offerwall"), AdType::Undefined);
}

TEST_F(ServiceManagers, ABoltJittersBetweenItsEndsAndIsGoneAfterHalfASecond) {
    Node& bolt = world->activeScene().AddRoot("bolt");
    // Kept inactive until both components are on the node, so neither is enabled without the
    // other.
    bolt.SetActive(false);
    LineRenderer& line = bolt.Add<LineRenderer>();
    Lightning& lightning = bolt.Add<Lightning>();
    bolt.SetActive(true);
    lightning.SetLight({0, 0}, {10, 0});
    Frames(2);
    ASSERT_EQ(line.points().size(), size_t(Lightning::kPoints));
    // Point 5 keeps x = 5 on the way from 0 to 10; the jitter shows in y, by at most 1.
    EXPECT_FLOAT_EQ(line.points()[5].x, 5);
    for (Vec2 p : line.points()) EXPECT_LE(std::abs(p.y), 1);
    // The Ref turns false once the node is destroyed, whereas the plain reference must not be
    // touched after Run.
    Ref<Node> alive = bolt;
    Run(0.6);
    EXPECT_FALSE(alive);
    for (float x : {0.f, 0.3f, 0.7f, 1.f}) {
        const float n = SmoothNoise(x, 0.4f);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
        EXPECT_EQ(n, SmoothNoise(x, 0.4f));
    }
}

}  // namespace
}  // namespace zirra
