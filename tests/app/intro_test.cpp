/*
 * Plays a slide intro on simulated time and checks what it shows, when it ends and what it logs.
 * Each test builds the node tree and its slides first, runs a first frame, then moves time on and
 * reads the manager's fields and the fake text.
 */
#include "app/intro_manager.h"
#include "engine/ui/image.h"
#include "fixture.h"

namespace zirra {
namespace {

struct FakeText : Component {
    std::string text;
    void SetText(std::string t) { text = std::move(t); }
};

struct Intro : AppFixture {
    IntroManager* intro = nullptr;
    Image* image = nullptr;
    FakeText* main = nullptr;

    void Build(int slides) {
        Node& root = world->activeScene().AddRoot("intro");
        image = &root.AddChild("image").Add<Image>();
        main = &root.AddChild("main").Add<FakeText>();
        intro = &root.Add<IntroManager>();
        intro->introImageUI = image;
        intro->mainTextUI = Label::Of(*main);
        // Only slide 1 has a sound, so the log should hold one Play line. Texts count from 1 but
        // currentSceneIndex from 0: "slide 2" belongs to index 1.
        for (int i = 1; i <= slides; ++i)
            intro->introScenes.push_back({"art", "slide " + std::to_string(i), "", "", i == 1 ? "chime" : "", ""});
    }
};

TEST_F(Intro, EachSlideShowsFadesToBlackThenShowsItsTexts) {
    Build(2);
    Frames(1);
    struct Moment {
        double at;  // seconds since the first frame
        IntroManager::State state;
        int slide;
        float brightness;
        const char* text;
    };
    const Moment kTimeline[] = {
        {1.0, IntroManager::State::ShowImage, 0, 1, ""},   {2.0, IntroManager::State::FadeOut, 0, 0.5f, ""},
        {2.6, IntroManager::State::Wait, 0, 0, "slide 1"}, {4.3, IntroManager::State::ShowImage, 1, 1, ""},
        {7.5, IntroManager::State::Wait, 1, 0, "slide 2"},
    };
    double now = 0;
    for (const Moment& m : kTimeline) {
        // Run takes a span, not a moment: going from 2.6 to 4.3 runs 1.7 seconds.
        Run(m.at - now);
        now = m.at;
        EXPECT_EQ(intro->currentState, m.state) << m.at;
        EXPECT_EQ(intro->currentSceneIndex, m.slide) << m.at;
        EXPECT_NEAR(image->color().r, m.brightness, 0.05f) << m.at;
        EXPECT_EQ(main->text, m.text) << m.at;
    }
    Run(1.5);
    EXPECT_TRUE(intro->IsIntroFinished());
    EXPECT_EQ(main->text, "");
    // The cue and the end go to the debug log; no sound plays.
    std::vector<std::string> lines;
    // Unrelated info entries are filtered out first, because ElementsAre demands the exact lines
    // in order.
    for (const LogEntry& e : log.Take(LogLevel::Info))
        if (e.text.starts_with("Play ") || e.text.starts_with("Intro")) lines.push_back(e.text);
    EXPECT_THAT(lines, testing::ElementsAre("Play SFX: chime", "Intro finished."));
}

TEST_F(Intro, RunsOnRealTimeAndASkipEndsItBlack) {
    Build(3);
    // With game time stopped, only real time can bring the second slide up by 4.5 seconds.
    world->time().timeScale = 0;
    Frames(1);
    Run(4.5);
    EXPECT_EQ(intro->currentSceneIndex, 1);
    intro->SkipIntro();
    // Long enough for the third slide to come up, so an index still at 1 shows that the skip held.
    Run(10);
    EXPECT_TRUE(intro->introFinished);
    EXPECT_EQ(intro->currentSceneIndex, 1);
    EXPECT_EQ(image->color().r, 0);
    EXPECT_EQ(main->text, "");
}

TEST_F(Intro, NoSlidesFinishesAtOnce) {
    Build(0);
    Frames(3);
    EXPECT_TRUE(intro->introFinished);
}

}  // namespace
}  // namespace zirra
