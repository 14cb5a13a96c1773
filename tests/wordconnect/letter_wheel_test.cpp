/*
 * Drives the letter wheel with made-up pointer events and reads back what it reports: the letters
 * joined so far, the word sent on lifting the finger and the points of the line. A press picks the
 * first letter, drags add more, and the lift sends the word and clears the selection. Shuffles are
 * run in frames to see where the letters land and that input is refused meanwhile. The strip
 * showing the chosen letters is tried on the same canvas, through its moving copies, its place and
 * its alpha.
 */
#include "wordconnect/letter_wheel.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/fixture.h"
#include "wordconnect/selected_letters.h"
#include "wordconnect/ui_line.h"

namespace zirra::wordconnect {
namespace {

// The letters themselves serve as the level's only word, in one row as wide as the word, so a test
// names nothing but its letters.
std::shared_ptr<LevelData> Letters(const std::string& letters) {
    return std::make_shared<LevelData>(fmt::format(R"({{"id":"w","letters":"{0}","rowCount":1,"colCount":{1},
        "words":[{{"word":"{0}","vertical":false,"rowIndex":0,"colIndex":0}}]}})",
                                                   letters, letters.size()));
}

struct Wheel : FrameworkFixture {
    Node& canvas = [this]() -> Node& {
        Node& c = world->activeScene().AddRoot("canvas");
        c.Add<Canvas>();
        return c;
    }();
    LetterWheel& wheel = [this]() -> LetterWheel& {
        Node& node = canvas.AddChild("wheel");
        node.SetSize({400, 400});
        auto& w = node.Add<LetterWheel>();
        w.uiLine = node.AddChild("line").Add<UILine>();
        w.letterUIPrefab = [](Node& letter) {
            auto& ui = letter.Add<LetterUI>();
            ui.letterText = letter.AddChild("text").Add<Text>();
            ui.selectedIndicator = letter.AddChild("disc").Add<Image>();
        };
        // How near the pointer must come to pick a letter. On a wheel of 400 the letters stand 200
        // from the middle, so a touch at {0, 0} meets none of them.
        w.selectThreshold = 40;
        w.Initialize();
        return w;
    }();
    std::vector<std::string> words, updates;
    ActiveLevel level;

    Wheel() {
        wheel.OnWordSelected.Subscribe([this](const std::string& w) { words.push_back(w); });
        wheel.OnSelectedLettersUpdated.Subscribe([this](const std::string& w) { updates.push_back(w); });
        Frames(1);
    }
    void Setup(const std::string& letters) {
        level = ActiveLevel{std::make_shared<PackInfo>(), nullptr, Letters(letters), nullptr};
        wheel.Setup(level);
    }
    // Turns a place given in the wheel's own coordinates, the ones its letters are placed in, into
    // the position a pointer event carries.
    PointerEvent At(Vec2 local) {
        PointerEvent e;
        e.position = Apply(wheel.node().LocalToWorld(), local);
        return e;
    }
    Vec2 PlaceOf(char letter) {
        for (const auto& ui : wheel.letterUIs())
            if (ui->letterText->text()[0] == letter) return ui->node().anchoredPosition();
        // A letter that is not on the wheel gives a point far away from it, so a press there picks
        // nothing.
        return {1e6f, 1e6f};
    }
};

TEST_F(Wheel, LettersStandOnTheCircleSizedByTheirRow) {
    wheel.scaleInfos = {{4, 0.9f, 300}, {5, 0.8f, 320}, {7, 0.7f, 340}};
    Setup("ABCDEF");  // no row for six: the last row
    EXPECT_EQ(wheel.node().size().x, 340);
    EXPECT_FLOAT_EQ(wheel.letterUIs()[0]->node().scale().x, 0.7f);
    // Leaves the wheel at 320, which the next step relies on: its circle of four has a radius of
    // 160.
    Setup("ABCDE");
    EXPECT_EQ(wheel.node().size().x, 320);

    const auto slots = wheel.CirclePositions(4);  // top, left, bottom, right
    const Vec2 expected[] = {{0, 160}, {-160, 0}, {0, -160}, {160, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(slots[size_t(i)].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(slots[size_t(i)].y, expected[i].y, 1e-3) << i;
    }
}

TEST_F(Wheel, ADragJoinsEachLetterOnceAndTheLiftSendsTheWord) {
    Setup("CAT");
    // A touch that meets no letter sends nothing.
    wheel.OnPointerDown(At({0, 0}));
    wheel.OnPointerUp(At({0, 0}));
    EXPECT_TRUE(words.empty());

    wheel.OnPointerDown(At(PlaceOf('C')));
    wheel.OnDrag(At(PlaceOf('A')));
    wheel.OnDrag(At(PlaceOf('C')));  // crossed again: nothing
    // The finger within reach of the last letter: the line ends at that letter.
    wheel.OnDrag(At(PlaceOf('A') + Vec2{10, 0}));
    EXPECT_EQ(wheel.uiLine->LinePoints().size(), 2u);
    // Away from the letters the finger itself becomes the third point, after C and A.
    wheel.OnDrag(At({0, 0}));
    EXPECT_EQ(wheel.uiLine->LinePoints().size(), 3u);
    wheel.Scramble();  // not while the finger is down
    EXPECT_FALSE(wheel.isAnimatingLetters());
    wheel.OnPointerUp(At({0, 0}));
    EXPECT_EQ(words, std::vector<std::string>{"CA"});
    // One update for each letter newly joined; crossing C again and lifting the finger add none.
    EXPECT_EQ(updates, (std::vector<std::string>{"C", "CA"}));
    EXPECT_TRUE(wheel.selectedLetterUIs().empty());
    EXPECT_TRUE(wheel.uiLine->LinePoints().empty());

    wheel.OnPointerDown(At(PlaceOf('T')));
    wheel.OnPointerUp(At(PlaceOf('T')));
    EXPECT_EQ(words.back(), "T");
}

TEST_F(Wheel, AShuffleMovesTheFirstLetterAndBlocksDragsAndShufflesWhileItRuns) {
    Setup("NO");
    // With two letters a plain random order would leave N in place about half the time, so five
    // moves in a row would come up by luck only once in 32. Without animation the new place can be
    // read at once.
    for (int i = 0; i < 5; ++i) {
        const Vec2 before = wheel.letterUIs()[0]->node().anchoredPosition();
        wheel.Scramble(false);
        const Vec2 after = wheel.letterUIs()[0]->node().anchoredPosition();
        EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 1) << i;
    }
    Setup("CAT");
    wheel.Scramble();
    EXPECT_TRUE(wheel.isAnimatingLetters());
    wheel.OnPointerDown(At(PlaceOf('C')));
    EXPECT_TRUE(wheel.selectedLetterUIs().empty());
    wheel.OnPointerUp(At(PlaceOf('C')));
    Frames(30);
    EXPECT_FALSE(wheel.isAnimatingLetters());
    // C must still be first in letterUIs: a shuffle moves the nodes and leaves the list in its
    // order.
    EXPECT_EQ(PlaceOf('C').x, wheel.letterUIs()[0]->node().anchoredPosition().x);
}

// The letters of a new level stand on its own circle, even when the last one's shuffle was still running.
TEST_F(Wheel, ANewLevelDuringAShufflePlacesItsOwnLetters) {
    Setup("CAT");
    wheel.Scramble();
    Frames(2);
    Setup("DOGS");
    EXPECT_FALSE(wheel.isAnimatingLetters());
    // Gives a leftover move of the old shuffle the time to show itself by pulling letters off
    // their places.
    Frames(30);
    std::set<std::pair<int, int>> places;
    for (const auto& ui : wheel.letterUIs()) {
        const Vec2 p = ui->node().anchoredPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y), 200, 0.5f) << ui->letterText->text();
        EXPECT_NEAR(std::min(std::abs(p.x), std::abs(p.y)), 0, 0.5f) << ui->letterText->text();  // a quarter turn
        places.emplace(int(std::lround(p.x)), int(std::lround(p.y)));
    }
    // Letters stacked on one spot would pass the distance checks, so the rounded places are
    // counted too.
    EXPECT_EQ(places.size(), 4u);
}

struct Strip : Wheel {
    SelectedLetters& strip = [this]() -> SelectedLetters& {
        Node& node = canvas.AddChild("strip");
        auto& s = node.Add<SelectedLetters>();
        Node& container = node.AddChild("container");
        container.Add<CanvasGroup>();
        s.container = container;
        s.backgroundImage = container.AddChild("background").Add<Image>();
        s.selectedLettersText = container.AddChild("text").Add<Text>();
        return s;
    }();
    Node& button = canvas.AddChild("extra words");
};

TEST_F(Strip, TheFloatingAndFlyingCopiesGoOnceTheirTweensEnd) {
    strip.SetSelectedLetters("CAT", colors::White);
    strip.SetCorrect();
    strip.SetSelectedLetters("ACT", colors::White);
    strip.SetExtraWord(button);
    // The correct word sent off one copy and the extra word another; both are still there, as no
    // frame has run since.
    EXPECT_EQ(strip.copiesInFlight(), 2);
    EXPECT_EQ(strip.selectedLettersText->color().a, 0);
    Frames(30);
    EXPECT_EQ(strip.copiesInFlight(), 0);
}

TEST_F(Strip, NewLettersCancelTheShakeAndShowTheStripAgain) {
    strip.SetSelectedLetters("TAC", colors::White);
    strip.SetWrong();
    Frames(3);
    strip.SetSelectedLetters("T", colors::White);
    // Waiting gives a shake that was not cancelled the time to move the strip or hide it.
    Frames(60);
    EXPECT_EQ(strip.container->anchoredPosition().x, 0);
    EXPECT_EQ(strip.container->Get<CanvasGroup>()->alpha, 1);

    strip.SetAlreadyFound();
    Frames(30);
    EXPECT_EQ(strip.container->Get<CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace zirra::wordconnect
