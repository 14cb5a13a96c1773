/*
 * Checks a two-state switch by pointer and by call, then a settings popup that ties two such
 * switches to stored sound options. The switch fixture builds a track with a knob and records what
 * its listener hears; pointer events change the state and frames let the slide finish. The
 * settings fixture builds on it, seeding a saved file before it adds the managers. Knob positions
 * are relative to the track's centre, so the knob rests at -100 when off and 100 when on.
 */
#include "framework/ui/toggle_slider.h"

#include <cmath>

#include "engine/pointer_fixture.h"
#include "framework/save/memory_save_storage.h"
#include "framework/save/save_manager.h"
#include "framework/seams.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/settings_popup.h"

namespace zirra {
namespace {

using testing::Box;

constexpr Color kOn = Color::Hex(0x3FBF5A), kOff = Color::Hex(0x888888);

// A switch 200 units wide whose track starts at (440, 900).
struct ToggleTest : testing::PointerFixture {
    ToggleSlider* toggle = nullptr;
    Box* knob = nullptr;
    std::vector<bool> changes;

    // Leaves `toggle` and `knob` on the switch made last, so a caller making several must keep the
    // returned references. Their changes all go into the one `changes` list.
    ToggleSlider& Make(Node& parent, bool followsMouse = false, bool defaultOn = false) {
        Node& track = Area(parent, "track", {440, 900, 200, 80});
        track.SetPivot({0.5f, 0.5f});  // the knob runs either side of the track's centre
        track.SetAnchoredPosition({540, 940});
        Node& handle = track.AddChild("handle");
        handle.SetSize({80, 80});
        knob = &handle.Add<Box>();
        handle.Add<ToggleSliderHandle>();
        toggle = &track.Add<ToggleSlider>();
        toggle->handle = &handle;
        toggle->handleSlideArea = &track;
        toggle->handleColorGraphic = knob;
        toggle->handleOnColor = kOn;
        toggle->handleOffColor = kOff;
        toggle->handleAnimSpeed = 0.2f;
        toggle->handleFollowsMouse = followsMouse;
        toggle->defaultIsOn = defaultOn;
        toggle->OnValueChanged.Subscribe([this](bool on) { changes.push_back(on); });
        return *toggle;
    }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f;
    }
    float KnobX() const { return toggle->handle->anchoredPosition().x; }
    void Wait(double seconds) {
        // Counts frames at 60 a second and drops any fraction: 0.3 gives 18.
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
};

TEST_F(ToggleTest, APressOnTheRightSwitchesOnWithASlideAndOneOnTheLeftOfAnOffSwitchDoesNothing) {
    Make(*canvas);
    Frame();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(KnobX(), -100);
    EXPECT_TRUE(Near(knob->color(), kOff));
    // Forgets anything reported during setup, so the list holds just what the taps cause.
    changes.clear();

    Tap({480, 940});  // left half, already off
    EXPECT_TRUE(changes.empty());
    Tap({600, 940});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_LT(KnobX(), 100);  // still sliding
    Wait(0.3);
    EXPECT_FLOAT_EQ(KnobX(), 100);
    EXPECT_TRUE(Near(knob->color(), kOn));
}

TEST_F(ToggleTest, AKnobThatFollowsThePointerDecidesOnRelease) {
    Make(*canvas, true, true);
    Frame();
    Down({560, 940});  // on the track beside the knob, which keeps its own drags
    MoveTo({530, 940});
    MoveTo({500, 940});
    // The pointer at 500 is 40 left of the track's centre at 540.
    EXPECT_FLOAT_EQ(KnobX(), -40);  // under the pointer, the state not yet changed
    EXPECT_TRUE(toggle->IsOn());
    Up({500, 940});
    EXPECT_FALSE(toggle->IsOn());
    Wait(0.3);
    EXPECT_FLOAT_EQ(KnobX(), -100);
}

TEST_F(ToggleTest, SettingTheSameStateStillTellsTheListeners) {
    Make(*canvas, false, true);
    Frame();
    changes.clear();
    // The switch is already on, yet one report is expected: a listener cannot take a call as proof
    // that the state changed.
    toggle->SetToggle(true, false);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

struct SettingsTest : ToggleTest {
    MemorySaveStorage storage;
    FrameworkSeams seams;
    SoundManager* sounds = nullptr;
    SettingsPopup* popup = nullptr;
    ToggleSlider *music = nullptr, *effects = nullptr;
    Node* consent = nullptr;

    void Build(bool consentApplies) {
        world.services().Provide<SaveStorage>(&storage);
        // Captured by copy, because the function is kept in `seams` after this call returns.
        seams.consentFormApplies = [consentApplies] { return consentApplies; };
        world.services().Provide(&seams);
        // The two stored values differ, so swapped switches would show up in the test. The file is
        // in place before the managers are added.
        storage.files["/data/SaveFiles/sound.json"] = R"({"is_music_on":false,"is_sound_effects_on":true})";
        Node& managers = world.activeScene().AddRoot("managers");
        managers.Add<SaveManager>();
        sounds = &managers.Add<SoundManager>();
        Node& box = canvas->AddChild("settings");
        box.Stretch();
        popup = &box.Add<SettingsPopup>();
        music = &Make(box);
        effects = &Make(box);
        consent = &box.AddChild("consent");
        popup->musicToggle = music;
        popup->soundToggle = effects;
        popup->changeConsentButton = consent;
        managers.Add<PopupManager>().popupInfos = {{"settings", popup}};
        Frame();
    }
    // The managers write their files as they go, while the storage still stands.
    ~SettingsTest() override {
        // Derived members are destroyed before the base fixture and its world, so without this the
        // managers would outlive `storage` and `seams`. The lookup finds nothing if Build was
        // never called.
        if (Node* managers = world.Find("managers")) world.DestroyNow(*managers);
    }
};

TEST_F(SettingsTest, ShowsTheStoredSwitchesAndChangesThemWithoutEchoes) {
    Build(false);
    PopupManager::Instance()->Show("settings");
    Frame();
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(effects->IsOn());
    EXPECT_FALSE(consent->activeSelf());
    // Both switches move away from their stored values, so a match cannot come from the starting
    // state.
    music->SetToggle(true, false);
    EXPECT_TRUE(sounds->IsMusicOn);
    effects->SetToggle(false, false);
    EXPECT_FALSE(sounds->IsSoundEffectsOn);
}

TEST_F(SettingsTest, TheConsentButtonShowsWhereTheFormApplies) {
    Build(true);
    PopupManager::Instance()->Show("settings");
    Frame();
    EXPECT_TRUE(consent->activeSelf());
}

}  // namespace
}  // namespace zirra
