// The framework's touch widgets played with real pointer input in a small scene of their own: the sliding
// switch, the recycling list, the expandable list and the coin flight to the counter.

#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include "drive/driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/list/expandable_list.h"
#include "framework/list/recyclable_list.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/toggle_slider.h"
#include "platform/log.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

// The step from one row to the next. The row template draws itself 20 shorter, 130 of the 150, and
// the rest is the gap.
constexpr float kRow = 150;

// Shows what the player last did, so the test reads it off the screen.
Text* status = nullptr;

// Initialize finds the text that the row template built and keeps it. Setup then only rewrites
// that text, so one row can stand for different levels in turn as the list scrolls.
struct LevelRow : RecyclableListItem<int> {
    Ref<Text> label;
    void Initialize(const int&) override { label = node().GetInChildren<Text>(); }
    void Setup(const int& level) override { label->SetText("Level " + std::to_string(level)); }
    void Removed() override {}
};

// Opens and closes by its own button rather than through ItemClicked, which stays empty. It relies
// on the template having built nodes at exactly "face/title" and "levels".
struct PackRow : ExpandableListItem<std::string> {
    Ref<Text> label;
    Ref<Node> levels;
    void Initialize(const std::string&) override {
        label = node().Find("face/title")->Get<Text>();
        levels = node().Find("levels");
        node().Get<Button>()->onClick.Subscribe(*this, [this] {
            // A press on an open pack only collapses it and returns. Collapsed() is where its
            // levels are hidden.
            if (IsExpanded) return Collapse();
            Expand(220);
            // Reads IsExpanded back instead of passing true, so the levels show only if Expand
            // took effect.
            levels->SetActive(IsExpanded);
        });
    }
    void Setup(const std::string& pack, bool isExpanded) override {
        label->SetText(pack);
        // Set both ways, not only when open: a row that last showed an open pack must hide its
        // levels when it is given a closed one.
        levels->SetActive(isExpanded);
    }
    void Collapsed() override { levels->SetActive(false); }
    void Removed() override {}
    void ItemClicked() override {}
};

// A white card holding a scroll view whose content the lists fill.
ScrollView& ListCard(Node& parent, std::string name, Vec2 at, Vec2 size) {
    // The view is inset by 20 on every side, so a card of 460 by 1200 leaves 420 by 1160 for the
    // list, enough for rows 400 wide.
    Node& card = kit::Card(parent, name);
    card.SetAnchoredPosition(at);
    card.SetSize(size);
    Node& view = card.AddChild("view");
    view.Stretch({20, 20}, {20, 20});
    return kit::ScrollArea(view);
}

// Holds the list handlers outside the scene, so that the tests can call Setup on them and read
// their pool and open index.
struct WidgetsScene {
    std::unique_ptr<RecyclableListHandler<int>> levels;
    std::unique_ptr<ExpandableListHandler<std::string>> packs;
};
// BuildScene is a plain function with nothing captured, so it reaches the running test's handlers
// through this pointer. It must be set before the driver is made.
WidgetsScene* scene = nullptr;

// Lays out all four widgets on one canvas, with the managers added first because the counter and
// the coin flight are wired to them. The lists are only created here; the fixture fills them by
// calling Setup afterwards.
void BuildScene(Scene& s) {
    Node& managers = s.AddRoot("managers");
    managers.Add<SaveManager>();
    auto& currency = managers.Add<CurrencyManager>();
    managers.Add<SoundManager>();

    Node& canvas = s.AddRoot("canvas");
    canvas.Add<Canvas>();
    kit::Background(canvas, "home");

    auto coinsPill = kit::Pill(canvas, "coins", "🪙", "0");
    coinsPill.node->SetAnchoredPosition({-300, 860});
    // Ties the first currency to the pill's label. The coin flight is given the same label further
    // down, so both write to one counter.
    currency.currencyInfos[0].settings.currencyText = Label::Of(*coinsPill.value);

    // The switch: a green track with a white knob, and what it says beside it.
    Node& row = kit::Card(canvas, "music_card");
    row.SetAnchoredPosition({0, 680});
    row.SetSize({960, 200});
    status = &kit::Label(row, "status", "Music on", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    status->node().SetAnchors({0, 0}, {0.6f, 1});
    status->node().SetOffsets({40, 0}, {0, 0});
    Node& track = row.AddChild("music_switch");
    track.SetAnchors({1, 0.5f}, {1, 0.5f});
    track.SetSize({220, 100});
    track.SetAnchoredPosition({-160, 0});
    kit::Panel(track, "track", kit::colors::Track, 50).node().Stretch();
    Node& knob = track.AddChild("knob");
    knob.SetSize({100, 100});
    auto& knobFace = kit::Panel(knob, "face", kit::colors::White, 50);
    knobFace.node().Stretch({6, 6}, {6, 6});
    knob.Add<ToggleSliderHandle>();
    auto& toggle = track.Add<ToggleSlider>();
    // The knob's centre runs over the track less the knob's own width.
    Node& slide = track.AddChild("slide");
    // 220 of track less 100 of knob leaves 120, so the centre moves 60 to either side of the
    // middle and the knob's edge stops flush with the track's end.
    slide.SetSize({120, 100});
    toggle.handle = &knob;
    toggle.handleSlideArea = &slide;
    toggle.handleColorGraphic = &knobFace;
    toggle.handleOnColor = kit::colors::Green;
    toggle.handleOffColor = kit::colors::Grey;
    toggle.handleAnimSpeed = 0.2f;
    toggle.OnValueChanged.Subscribe([](bool on) { status->SetText(on ? "Music on" : "Music off"); });

    // Two lists side by side: 500 levels, and packs that open into their levels.
    auto& levelsView = ListCard(canvas, "levels_card", {-250, -80}, {460, 1200});
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 1; i <= 500; ++i) items->push_back(i);
    // The template runs for rows the list makes, not for each of the 500 levels, so anything that
    // depends on the level belongs in LevelRow::Setup.
    scene->levels = std::make_unique<RecyclableListHandler<int>>(
        items,
        [](Node& r) {
            r.SetSize({400, kRow - 20});
            r.Add<Button>();
            auto& row = r.Add<LevelRow>();
            // The chunky face takes the press; its click is the row's.
            Ref<LevelRow> clicked = &row;
            auto parts = kit::ChunkyButton(r, "button", "Level", kit::Tone::Violet, [clicked] {
                if (clicked) clicked->OnButtonClicked();
            });
            parts.node->Stretch();
        },
        Vec2{400, kRow}, *levelsView.content, levelsView);
    scene->levels->OnListItemClicked = [](const int& level) {
        status->SetText("Picked level " + std::to_string(level));
    };

    auto& packsView = ListCard(canvas, "packs_card", {250, -80}, {460, 1200});
    auto packs = std::make_shared<std::vector<std::string>>();
    for (const char* name : {"Animals", "Food", "Space", "Sports", "Music", "Ocean", "Trees", "Cities", "Toys"})
        packs->push_back(name);
    scene->packs = std::make_unique<ExpandableListHandler<std::string>>(
        packs,
        [](Node& r) {
            r.SetSize({400, 160});
            kit::Panel(r, "face", kit::colors::Paper).node().Stretch({0, 0}, {0, 0});
            Node& face = *r.Find("face");
            // The face hangs from the row's top edge with a fixed height of 150, so the title
            // stays in place while the row grows downwards.
            face.SetAnchors({0, 1}, {1, 1});
            face.SetPivot({0.5f, 1});
            face.SetSizeDelta({0, 150});
            kit::Label(face, "title", "", kit::sizes::Body, kit::colors::Ink);
            Node& more = r.AddChild("levels");
            more.SetAnchors({0, 0}, {1, 1});
            // Starts 160 below the row's top and ends 10 above its bottom. In a closed row 160
            // tall that leaves no height at all, so the levels have room only once the row has
            // grown.
            more.SetOffsets({10, 10}, {-10, -160});
            kit::Label(more, "hint", "10 levels inside", kit::sizes::Small, kit::colors::Violet);
            r.Add<Image>().SetColor(kit::colors::White.WithAlpha(0));
            r.Add<Button>();
            r.Add<PackRow>();
        },
        Vec2{400, 170}, *packsView.content, packsView, 0.3f);

    // Coins fly from the button to the counter.
    Node& flying = canvas.AddChild("flying_coins");
    flying.Stretch();
    auto& coins = managers.Add<CoinAnimationManager>();
    coins.coinsText = Label::Of(*coinsPill.value);
    coins.animationContainer = &flying;
    coins.animateToMarker = coinsPill.node->Find("icon");
    coins.coinTemplate = [](Node& coin) {
        coin.SetSize({90, 90});
        kit::Glyph(coin, "glyph", "🪙", 80);
    };
    // At 50 a coin, the 250 won below is worth five coins.
    coins.amountPerCoin = 50;
    auto win = kit::ChunkyButton(canvas, "win_coins", "Win 250 coins", kit::Tone::Gold, {});
    win.node->SetAnchoredPosition({0, -820});
    win.node->SetSize({600, kit::sizes::Button});
    // The click handler outlives this function, so it keeps its own Ref to the button's node
    // instead of referring to the local `win`.
    Ref<Node> source = win.node;
    win.button->onClick.Subscribe([source] {
        auto* store = CurrencyManager::Instance();
        // Must be read before Give, which changes the amount held. With 100 held, the store goes
        // to 350 at once, the label is put back to 100, and the flight is told to run from 100 to
        // 350.
        const int before = store->GetAmount("coins");
        store->Give("coins", 250);
        CurrencyManager::Instance()->UpdateCurrencyText("coins", before);
        CoinAnimationManager::Instance()->AnimateCoins(before, before + 250, *source, 120, 0);
    });
}

// Runs each test on a real driver with a fresh data folder. The log capture is a member, so it is
// already listening when SetUp builds the scene, and a warning at any point up to the driver's end
// fails the test.
struct WidgetsPlay : ::testing::Test {
    // One folder per test: the tests may run side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("zirra-widgets-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WidgetsScene widgets;
    std::unique_ptr<drive::Driver> driver;
    LogCapture log;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        // Comes before the driver, whose scene builder writes through this pointer.
        scene = &widgets;
        drive::DriveOptions options;
        options.dataDir = dir;
        options.scene = "widgets";
        options.moreScenes = [](World& world) { world.RegisterScene("widgets", BuildScene); };
        driver = std::make_unique<drive::Driver>(options);
        // The handlers exist only once the driver has built the scene, so they can't be set up any
        // earlier.
        widgets.levels->Setup();
        widgets.packs->Setup();
        Do("wait 0.2");
    }
    void TearDown() override {
        // The driver goes first, while the pointers its scene's callbacks use are still set. The
        // log is read last so that complaints made during shutdown count too.
        driver.reset();
        scene = nullptr;
        status = nullptr;
        std::filesystem::remove_all(dir);
        std::vector<std::string> complaints;
        for (auto& e : log.Take(LogLevel::Warning)) complaints.push_back(e.text);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(complaints.empty()) << complaints.front();
    }
    // Runs one driver command and hands back its answer. The line must parse, as the result is
    // dereferenced at once. A command that fails marks the test failed but does not stop it.
    nlohmann::json Do(const std::string& line) {
        nlohmann::json answer;
        std::string error;
        EXPECT_TRUE(driver->Run(*drive::ParseCommand(line), answer, error)) << line << ": " << error;
        return answer;
    }
    nlohmann::json Nodes() { return Do("view")["nodes"]; }
    // The centre of the first shown node whose path ends with `suffix`, in window pixels.
    // The centres of every node shown whose path ends with `suffix`, top first.
    std::vector<std::pair<int, int>> Centres(const std::string& suffix) {
        std::vector<std::pair<int, int>> out;
        for (auto& n : Nodes()) {
            const std::string path = n["path"];
            // The length is checked first because the subtraction is unsigned: for a path shorter
            // than the suffix it would wrap to a huge position and compare would throw.
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
                auto r = n["rect"];
                // The rect is left, top, width, height: {100, 200, 50, 30} has its centre at (125,
                // 215).
                out.push_back({int(r[0]) + int(r[2]) / 2, int(r[1]) + int(r[3]) / 2});
            }
        }
        // Sorted by height on screen so that an index means a row counted from the top, whatever
        // order the view lists the nodes in.
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return out;
    }
    // Takes the first match in the view's order, which need not be the topmost. With no match it
    // records a failure and answers {0, 0}, so the test carries on and may tap the corner.
    std::pair<int, int> Centre(const std::string& suffix) {
        for (auto& n : Nodes()) {
            const std::string path = n["path"];
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
                auto r = n["rect"];
                return {int(r[0]) + int(r[2]) / 2, int(r[1]) + int(r[3]) / 2};
            }
        }
        ADD_FAILURE() << "nothing shown at " << suffix << " among " << Nodes().dump(1);
        return {0, 0};
    }
    // Matches only at the start of a text and minds case, so "Level " finds the list's rows but
    // not the status "Picked level 12".
    std::vector<std::string> Texts(const std::string& prefix) {
        std::vector<std::string> texts;
        for (auto& n : Nodes())
            if (n.contains("text") && std::string(n["text"]).rfind(prefix, 0) == 0) texts.push_back(n["text"]);
        return texts;
    }
    std::string Status() { return Texts("Music").empty() ? Texts("Picked").at(0) : Texts("Music").at(0); }
    void Tap(std::pair<int, int> at, int dx = 0) {
        Do("tap " + std::to_string(at.first + dx) + " " + std::to_string(at.second));
    }
};

// The side that is tapped decides the state: left of the centre is off, right is on. A second tap
// on the left must therefore leave it off, where a plain toggle would have turned it back on.
TEST_F(WidgetsPlay, TheSwitchSlidesOffAndOnUnderTheFinger) {
    auto at = Centre("music_switch/track");
    EXPECT_EQ(Status(), "Music on");
    Tap(at, -40);
    Do("wait 0.3");
    EXPECT_EQ(Status(), "Music off");
    Tap(at, -40);  // the off side again: no change
    EXPECT_EQ(Status(), "Music off");
    Tap(at, 40);
    EXPECT_EQ(Status(), "Music on");
}

TEST_F(WidgetsPlay, TheLevelListScrollsThroughFiveHundredWithAFewRowsAndReportsTaps) {
    const auto before = Texts("Level ");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "Level 1");
    auto [x, y] = Centre("levels_card/view");
    for (int i = 0; i < 3; ++i)
        Do("drag " + std::to_string(x) + " " + std::to_string(y + 200) + " " + std::to_string(x) + " " +
           std::to_string(y - 250));
    Do("wait 0.5");
    const auto after = Texts("Level ");
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after.front(), "Level 1");
    EXPECT_LE(after.size(), before.size() + 1);  // rows were reused, not added
    // The view is 1160 tall and a row takes 150, so at most nine rows can be partly in sight. A
    // pool of twelve leaves a little to spare and is far below the 500 levels.
    EXPECT_LE(widgets.levels->listItemPool().size(), 12u);
    Tap(Centre("levels_card/view"));  // a row in the middle of the view
    const auto picked = Texts("Picked level ");
    ASSERT_EQ(picked.size(), 1u);
    // "Picked level " is 13 characters long, so the number starts at 13. About eight rows fit
    // before any scrolling, hence a level above 8 must have scrolled in.
    EXPECT_GT(std::stoi(picked[0].substr(13)), 8);  // a row that scrolled in
}

TEST_F(WidgetsPlay, APackOpensIntoItsLevelsAndATapOnAnotherSwapsThem) {
    EXPECT_TRUE(Texts("10 levels inside").empty());
    Tap(Centre("packs_card/view/content/list_item/list_row"));
    Do("wait 0.5");
    EXPECT_EQ(Texts("10 levels inside").size(), 1u);
    EXPECT_EQ(widgets.packs->expandedItemIndex(), 0);
    // A tap on the next pack closes the first and opens it.
    const auto rows = Centres("packs_card/view/content/list_item/list_row");
    ASSERT_GE(rows.size(), 2u);
    // The rows were measured again after the first pack opened, since its growth moves those below
    // it.
    Tap(rows[1]);
    Do("wait 0.5");
    EXPECT_EQ(widgets.packs->expandedItemIndex(), 1);
    EXPECT_EQ(Texts("10 levels inside").size(), 1u);
    // Measured once more, because closing the first pack and opening the second has shifted them
    // again.
    Tap(Centres("packs_card/view/content/list_item/list_row")[1]);  // a tap on the open pack closes it
    Do("wait 0.5");
    EXPECT_TRUE(Texts("10 levels inside").empty());
    EXPECT_EQ(widgets.packs->expandedItemIndex(), -1);
}

TEST_F(WidgetsPlay, WonCoinsFlyToTheCounterWhichEndsAtTheAmountHeld) {
    // Read from the manager, so the test does not depend on how many coins a new player starts
    // with.
    const int held = CurrencyManager::Instance()->GetAmount("coins");
    Tap(Centre("win_coins"));
    Do("wait 0.3");
    // Looks while the coins are still in the air; the check after two more seconds needs them all
    // landed.
    EXPECT_GT(CoinAnimationManager::Instance()->numCoinsAnimating(), 0);
    Do("wait 2");
    EXPECT_EQ(CoinAnimationManager::Instance()->numCoinsAnimating(), 0);
    EXPECT_EQ(Texts(std::to_string(held + 250)).size(), 1u);
    // The folder has to be there before the picture is written into it. TearDown deletes both.
    std::filesystem::create_directories(dir);
    Do("shot " + (dir / "widgets.png").string());
}

}  // namespace
}  // namespace zirra
