// The kit's pieces on one screen, as the home screen will use them, driven by the test tool's commands: taps on
// the tabs, the navigation and a button, a press held and dragged off a button, and a screenshot to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "drive/driver.h"
#include "engine/anim/particle_burst.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/ui/popup.h"
#include "framework/ui/popup_manager.h"
#include "platform/log.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

using nlohmann::json;

// Plain record of what the gallery's callbacks reported, which the test compares after each tap.
// The callbacks hold it by reference, so it has to outlive the scene that BuildGallery fills.
struct Gallery {
    int tab = 0, nav = 0, hints = 0;
    std::vector<std::string> closed;
    Ref<Popup> popup;
    kit::TabsParts* tabs = nullptr;
};

// Builds the scene by hand instead of loading one of the game's. Callbacks only write into `seen`
// or call the popup manager, so the test learns of a tap from the record, not from the widgets.
void BuildGallery(Scene& scene, Gallery& seen) {
    Node& root = scene.AddRoot("gallery");
    root.Add<Canvas>();
    kit::Background(root, "home");

    Node& top = root.AddChild("top");
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    // With both vertical anchors on the top edge, the offsets alone give the height: from 170 to
    // 40 below the edge, a strip 130 high.
    top.SetOffsets({0, -170}, {0, -40});
    auto coins = kit::Pill(top, "coins", "🪙", "1250");
    coins.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    coins.node->SetAnchoredPosition({170, 0});
    auto keys = kit::Pill(top, "keys", "🔑", "3");
    keys.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    keys.node->SetSize({200, 96});
    keys.node->SetAnchoredPosition({420, 0});
    auto games = kit::RoundButton(top, "games", kit::icons::Games, kit::Tone::Glass, {});
    games.node->SetAnchors({1, 0.5f}, {1, 0.5f});
    games.node->SetAnchoredPosition({-220, 0});
    auto settings = kit::RoundButton(top, "settings", kit::icons::Settings, kit::Tone::Glass, {});
    settings.node->SetAnchors({1, 0.5f}, {1, 0.5f});
    settings.node->SetAnchoredPosition({-90, 0});

    Node& title = root.AddChild("title");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetOffsets({60, -360}, {-60, -200});
    kit::Label(title, "text", "Zirra Words", kit::sizes::Title, kit::colors::White);

    auto* tabs = kit::Tabs(root, "tabs", {"Groups", "Songs", "Lyrics"}, [&seen](int i) { seen.tab = i; });
    seen.tabs = tabs;
    tabs->node->SetAnchors({0.5f, 1}, {0.5f, 1});
    tabs->node->SetAnchoredPosition({0, -440});

    struct CardInfo {
        const char* emoji;
        const char* name;
        Color color;
        int done;
        const char* price;
    };
    // A null price marks an open category that shows its progress; a price marks a locked one.
    const CardInfo cards[] = {
        {"🎤", "On Stage", kit::colors::Pink, 7, nullptr},      {"🎸", "The Band", kit::colors::Blue, 20, nullptr},
        {"💃", "Dance Floor", kit::colors::Orange, 2, nullptr}, {"🎧", "Studio", kit::colors::Violet, 0, nullptr},
        {"🌍", "World Tour", kit::colors::Grey, 0, "300"},      {"⭐", "Awards Night", kit::colors::Grey, 0, "2"}};
    for (int i = 2; i < 6; ++i) {
        const CardInfo& info = cards[i];
        Node& card = kit::Card(root, "card_" + std::to_string(i));
        card.SetAnchors({0.5f, 1}, {0.5f, 1});
        card.SetSize({440, 380});
        // Two columns, filled row by row. Integer division gives the row: cards 2 and 3 have i / 2
        // - 1 = 0 and sit at -700, cards 4 and 5 have 1 and sit at -1120. Even cards go left, odd
        // ones right.
        card.SetAnchoredPosition({i % 2 == 0 ? -240.f : 240.f, -700.f - 420.f * float(i / 2 - 1)});
        Node& header = card.AddChild("header");
        header.SetAnchors({0, 0.42f}, {1, 1});
        header.SetOffsets({18, 0}, {-18, -18});
        kit::Panel(header, "panel", info.color, 30);
        kit::Glyph(header, "icon", info.emoji, 130);
        Node& name = card.AddChild("name");
        name.SetAnchors({0, 0.24f}, {1, 0.42f});
        name.SetOffsets({16, 0}, {-16, 0});
        kit::Label(name, "text", info.name, kit::sizes::Body, kit::colors::Ink);
        if (info.price) {
            // Card 4 is priced in coins (300), card 5 in keys (2); the index decides the emoji, so
            // reordering the table means changing this test too.
            auto price =
                kit::Pill(card, "price", i == 4 ? "🪙" : "🔑", info.price, kit::colors::Gold, kit::colors::Ink);
            price.node->SetAnchors({0.5f, 0}, {0.5f, 0});
            price.node->SetSize({200, 70});
            price.node->SetAnchoredPosition({0, 56});
            Node& lock = header.AddChild("lock");
            lock.SetAnchors({1, 1}, {1, 1});
            lock.SetSize({70, 70});
            lock.SetAnchoredPosition({-48, -48});
            kit::Glyph(lock, "glyph", kit::icons::Lock, 56);
        } else {
            auto bar = kit::ProgressBar(card, "progress", kit::colors::Green);
            bar.node->SetAnchors({0, 0}, {1, 0});
            // Between 36 and 80 above the card's lower edge, the bar stays clear of the name,
            // whose area starts at 0.24 × 380, about 91.
            bar.node->SetOffsets({30, 36}, {-30, 80});
            // The cast keeps the fraction: 2 of 20 gives 0.1, where integer division would give 0
            // for every unfinished card.
            bar.Set(float(info.done) / 20, std::to_string(info.done) + " / 20");
        }
    }

    auto hint = kit::ChunkyButton(
        root, "hint", "Word x50", kit::Tone::Gold,
        [&seen] {
            ++seen.hints;
            // The manager is looked up at the tap, not while building, because it is added only at
            // the end of this function. The last argument runs on closing and records either
            // "cancelled" or the action the pressed button gave.
            PopupManager::Instance()->Show("level_complete", {}, [&seen](bool cancelled, const PopupData& out) {
                seen.closed.push_back(cancelled ? "cancelled" : PopupAction(out));
            });
        },
        "💡");
    hint.node->SetAnchors({0.5f, 0}, {0.5f, 0});
    hint.node->SetSize({460, 150});
    hint.node->SetAnchoredPosition({0, 300});

    auto* nav = kit::NavBar(
        root, "nav", {{"🎵", "Themes"}, {"⚡", "Challenge"}, {"🗺️", "Journey"}, {"📅", "Daily"}, {"🏆", "Records"}},
        [&seen](int i) { seen.nav = i; });
    (void)nav;

    // A popup as the level-complete one will look: ribbon, trophy, reward and two buttons, over confetti.
    auto frame = kit::PopupFrame(root, "level_complete", "Level complete!", kit::Tone::Pink, {760, 820});
    auto& popup = frame.node->Add<Popup>();
    popup.animType = Popup::AnimType::Zoom;
    // The popup sits on the whole frame but animates the card alone; the confetti, a child of the
    // frame, is outside that container.
    popup.animContainer = frame.card;
    popup.animCurve = Curve::EaseInOut(0, 0, 1, 1);
    Node& trophy = frame.body->AddChild("trophy");
    trophy.SetAnchors({0, 0.55f}, {1, 1});
    kit::Glyph(trophy, "glyph", "🏆", 260);
    auto reward = kit::Pill(*frame.body, "reward", "🪙", "x 8", kit::colors::Paper, kit::colors::Ink);
    reward.node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    reward.node->SetSize({240, 96});
    reward.node->SetAnchoredPosition({0, -10});
    // The buttons capture this handle by value, since the local reference ends with the function,
    // and test it before use.
    Ref<Popup> shown = popup;
    seen.popup = popup;
    auto twice = kit::ChunkyButton(
        *frame.body, "claim_2x", "Claim 2x", kit::Tone::Gold,
        [shown] {
            if (shown) shown->HideWithAction("claim-2x");
        },
        "🎬");
    twice.node->SetAnchors({0, 0}, {1, 0});
    twice.node->SetOffsets({40, 170}, {-40, 310});
    auto claim = kit::ChunkyButton(*frame.body, "claim", "Claim", kit::Tone::Green, [shown] {
        if (shown) shown->HideWithAction("claim");
    });
    claim.node->SetAnchors({0, 0}, {1, 0});
    // Claim spans 10 to 150 and the double claim 170 to 310, so both are 140 high with a gap of
    // 20.
    claim.node->SetOffsets({40, 10}, {-40, 150});
    Node& confetti = frame.node->AddChild("confetti");
    confetti.Stretch();
    auto& burst = confetti.Add<ParticleBurst>();
    Node& managers = scene.AddRoot("managers");
    auto& popups = managers.Add<PopupManager>();
    // The id must match the one the hint button passes to Show; the test also expects it in the
    // view's popup list.
    popups.popupInfos = {{"level_complete", &popup}};
    (void)burst;
}

struct Play {
    drive::Driver& driver;
    // Runs one command line and returns its answer. A line that does not parse or a command that
    // fails is reported as a test failure but does not stop the test; the check on `command` comes
    // first so that an unparsed one is never dereferenced.
    json Do(const std::string& line) {
        json answer = {{"ok", true}};
        std::string error;
        auto command = drive::ParseCommand(line);
        EXPECT_TRUE(command) << line;
        if (!command || !driver.Run(*command, answer, error)) ADD_FAILURE() << line << ": " << error;
        return answer;
    }
    // The centre of the first seen node whose text is `text`, in window pixels.
    std::pair<int, int> Find(const std::string& text) {
        const json seen = Do("view");
        for (const json& node : seen["nodes"])
            if (node.value("text", "") == text) {
                // The rect holds x, y, width and height: 100, 200, 50, 20 gives the centre 125,
                // 210.
                const auto& r = node["rect"];
                return {r[0].get<int>() + r[2].get<int>() / 2, r[1].get<int>() + r[3].get<int>() / 2};
            }
        ADD_FAILURE() << "no node shows " << text;
        return {0, 0};
    }
    // Reads the view anew for each tap, so the position is the current one even after something
    // has moved.
    void Tap(const std::string& text) {
        auto [x, y] = Find(text);
        Do("tap " + std::to_string(x) + " " + std::to_string(y));
    }
};

TEST(KitGallery, TabsNavigationAndButtonsAnswerTapsAndDrags) {
    // Declared before the driver, so that messages from its start are captured too.
    LogCapture log;
    // The process id keeps test runs at the same time out of each other's data folder.
    const auto data = std::filesystem::temp_directory_path() / ("zirra-kit-" + std::to_string(::getpid()));
    // Declared before the driver, and so destroyed after it: the scene's callbacks refer to it.
    Gallery seen;
    drive::DriveOptions options;
    options.dataDir = data;
    options.scene = "gallery";
    // Registers the gallery under the name set as the starting scene; both must be in the options
    // before the driver is made from them.
    options.moreScenes = [&seen](World& world) {
        world.RegisterScene("gallery", [&seen](Scene& scene) { BuildGallery(scene, seen); });
    };
    drive::Driver driver(options);
    Play play{driver};
    play.Do("wait 0.2");

    play.Tap("Songs");
    // Indices count from zero and the record starts at 0, so tapping the second tab proves the
    // callback ran; tapping the first would not.
    EXPECT_EQ(seen.tab, 1);
    play.Tap("Daily");
    EXPECT_EQ(seen.nav, 3);
    play.Tap("Word x50");
    EXPECT_EQ(seen.hints, 1);
    play.Do("wait 0.5");
    EXPECT_EQ(play.Do("view")["popups"], json::array({"level_complete"}));
    // Saved in the build folder, because the data folder is deleted at the end.
    const auto popupShot = std::filesystem::path(ZIRRA_BUILD_DIR) / "kit_gallery_popup.png";
    play.Do("shot " + popupShot.string());
    // Find compares whole texts, so "Claim 2x", though built earlier, is not taken for this
    // button.
    play.Tap("Claim");
    EXPECT_EQ(seen.closed, std::vector<std::string>{"claim"});
    play.Do("wait 0.5");
    EXPECT_EQ(play.Do("view")["popups"], json::array());
    // A press dragged off the button and released elsewhere is no click.
    auto [x, y] = play.Find("Word x50");
    play.Do("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
            std::to_string(y - 300));
    // Still 1 from the earlier tap; a click on this release would have made it 2.
    EXPECT_EQ(seen.hints, 1);

    const auto shot = std::filesystem::path(ZIRRA_BUILD_DIR) / "kit_gallery.png";
    play.Do("shot " + shot.string());
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Quitting before the log is read lets warnings from the shutdown fail the test as well.
    driver.Quit();
    EXPECT_TRUE(log.Take().empty());
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace zirra
