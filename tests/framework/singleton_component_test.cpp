/*
 * Checks how singleton components are found, initialised and forgotten, and how events and
 * settings records build on the same idea of one shared object. The components live on nodes of
 * the fixture's world, so destroying a node or replacing the world is what ends a registration.
 * Texts() hands over the captured log and empties it, so each check of it covers only what was
 * logged since the one before.
 */
#include "framework/singleton_component.h"

#include "fixture.h"
#include "framework/event_manager.h"
#include "framework/singleton_asset.h"

namespace zirra {
namespace {

// Counts its initialisations, so a test can tell a second one from none at all.
struct Service : SingletonComponent<Service> {
    int initializations = 0;
    void OnInitialize() override { ++initializations; }
};

// Reads the service from its own creation hook, as managers do of each other.
struct Reader : SingletonComponent<Reader> {
    Service* seen = nullptr;
    void Awake() override {
        SingletonComponent<Reader>::Awake();
        seen = Service::Instance();
    }
};

using Singletons = FrameworkFixture;

TEST_F(Singletons, AskingBeforeTheTargetWokeFindsItAndInitialisesItOnce) {
    world->RegisterScene("s", [](Scene& scene) {
        // The reader's root is added first, so its Awake asks for a service that has not woken
        // yet.
        scene.AddRoot("reader").Add<Reader>();
        scene.AddRoot("service").Add<Service>();
    });
    world->Boot("s");
    Reader* reader = Reader::Instance();
    ASSERT_TRUE(reader && reader->seen);
    EXPECT_EQ(reader->seen, Service::Instance());
    EXPECT_EQ(reader->seen->initializations, 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Singletons, ASecondObjectIsIgnoredAndTheRegistrationEndsWithItsObject) {
    Node& first = world->activeScene().AddRoot("first");
    first.Add<Service>();
    auto& second = world->activeScene().AddRoot("second").Add<Service>();
    // The message holds the full type name, so renaming Service or moving it to another namespace
    // changes this text.
    EXPECT_EQ(Texts(), std::vector<std::string>{"[SingletonComponent] Instance already set for type zirra::(anonymous "
                                                "namespace)::Service"});
    EXPECT_EQ(second.initializations, 0);
    EXPECT_EQ(Service::Instance(), first.Get<Service>());

    world->Destroy(first);
    Frames(1);
    // Exists() only reports the current registration and does not search, so it is false although
    // the second service is alive.
    EXPECT_FALSE(Service::Exists());
    // The next lookup searches again and finds the one that is left.
    EXPECT_EQ(Service::Instance(), &second);
    EXPECT_EQ(second.initializations, 1);

    // A whole new game: nothing of the old one is remembered.
    world = NewWorld();
    world->activeScene().AddRoot("reader").Add<Reader>();
    EXPECT_EQ(Service::Instance(), nullptr);
    // The reader's own Awake looked for the missing service as well, so only the last message is
    // compared.
    EXPECT_EQ(
        Texts().back(),
        "[SingletonComponent] Returning null instance for component of type zirra::(anonymous namespace)::Service.");
}

struct Bus : EventManager<Bus> {
    std::map<std::string, std::vector<std::type_index>> GetEventDataTypes() override {
        // Lists the data types each event carries: "scored" takes exactly one int and "quiet"
        // takes nothing.
        return {{"scored", {typeid(int)}}, {"quiet", {}}};
    }
};

TEST_F(Singletons, EventsBeforeTheFirstFrameWaitForItAndMismatchesAreRefused) {
    auto& bus = world->activeScene().AddRoot("bus").Add<Bus>();
    std::vector<int> got;
    bus.RegisterEventHandler("scored",
                             [&](const std::string&, const EventData& d) { got.push_back(std::any_cast<int>(d[0])); });
    bus.SendEvent("scored", {1});
    bus.SendEvent("quiet", {});  // no handler: lost, not queued
    bus.SendEvent("scored", {std::string("x")});
    bus.SendEvent("scored", {});
    // Both refusals are logged when the event is sent, not when the queue is delivered, so they
    // show up before the first frame has run.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "[EventManager] Mismatched data type for event, eventId: scored",
                           "[EventManager] Number of data items does not match number of types the event is expecting, "
                           "eventId: scored"}));
    EXPECT_TRUE(got.empty());
    Frames(1);
    // Only the well-formed event was queued. From here on events reach their handlers inside
    // SendEvent, as the 2 below does with no frame in between.
    EXPECT_EQ(got, std::vector<int>{1});
    bus.SendEvent("scored", {2});
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    const EventHandlerId second = bus.RegisterEventHandler("quiet", [](auto&, auto&) {});
    bus.UnRegisterEventHandler("quiet", second);
    bus.SendEvent("nothing", {});
    EXPECT_TRUE(Texts().empty());
}

struct Tuning {
    int speed = 3;
};

TEST(SingletonAsset, FindsTheRegisteredRecordOrMakesADefaultOne) {
    EXPECT_EQ(SingletonAsset<Tuning>::GetInstance("missing")->speed, 3);
    SettingsAssets::Provide("tuned", [] { return std::make_shared<Tuning>(Tuning{9}); });
    EXPECT_EQ(SingletonAsset<Tuning>::GetInstance("tuned")->speed, 9);
    // The provider makes a new record at every call, so equal pointers show that the first one is
    // kept.
    EXPECT_EQ(SingletonAsset<Tuning>::GetInstance("tuned"), SingletonAsset<Tuning>::GetInstance("tuned"));
}

}  // namespace
}  // namespace zirra
