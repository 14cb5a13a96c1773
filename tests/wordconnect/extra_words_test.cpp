/*
 * Checks that a word list text becomes a set of lower-case words, and that the built dictionary
 * keeps to plain words and leaves out the blocked ones. Jobs are run on real threads, one to its
 * end and one into an exception, and joined before their results are read. The last tests shake a
 * button frame by frame and follow its x, because both the path and the final place matter.
 */
#include "wordconnect/dictionary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/ui/canvas.h"
#include "framework/fixture.h"
#include "platform/log.h"
#include "wordconnect/extra_words.h"
#include "wordconnect/load_extra_words_worker.h"

namespace zirra::wordconnect {
namespace {

TEST(ExtraWords, ReadsOneTrimmedLowerCaseWordALine) {
    // Three spellings of cat fall into one entry, the empty line adds nothing, and last counts
    // although no newline follows it. A carriage return is dropped even inside a word, so the line
    // with fo and x gives fox.
    WordSet words = ParseExtraWords("Cat\r\n  dog \ncAt\nCAT\n\nfo\rx\nlast");
    EXPECT_EQ(words, (WordSet{"cat", "dog", "fox", "last"}));
    EXPECT_TRUE(IsExtraWord(words, "DOG"));
    EXPECT_FALSE(IsExtraWord(words, ""));
    EXPECT_TRUE(ParseExtraWords("").empty());
}

TEST(ExtraWords, AMissingFileGivesNoWordsAndALine) {
    LogCapture log;
    EXPECT_TRUE(LoadExtraWords("/nonexistent/words.txt").empty());
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST(ExtraWords, TheBuiltDictionaryHoldsPlainWordsOnly) {
    WordSet words = LoadExtraWords(ZIRRA_DICTIONARY);
    EXPECT_GE(words.size(), 30000u);
    for (const char* common : {"cat", "at", "house", "garden", "painter"})
        EXPECT_TRUE(words.contains(common)) << common;
    for (const auto& word : words) {
        ASSERT_GE(word.size(), 2u) << word;
        ASSERT_LE(word.size(), 10u) << word;
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    }
    std::ifstream blocked(std::string(ZIRRA_CONTENT_DIR) + "/wordconnect/blocked-words.txt");
    int checked = 0;
    for (std::string line; std::getline(blocked, line);)
        if (!line.empty() && line[0] != '#') {
            EXPECT_FALSE(words.contains(line)) << line;
            ++checked;
        }
    // A list that failed to open would yield no lines and let the loop pass without one
    // comparison, so the count has to show that words were really checked.
    EXPECT_GT(checked, 50);
    for (const char* abbreviation : {"etc", "mph", "mr"}) EXPECT_FALSE(words.contains(abbreviation)) << abbreviation;
}

// Run has to catch what DoWork throws: an exception that leaves a thread's function ends the whole
// program.
struct Failing final : Worker {
    void Begin() override {}
    void DoWork() override { throw std::runtime_error("no words"); }
};

// The owner makes the thread; a job that throws ends stopped, with a line, and the game goes on.
TEST(LoadExtraWordsWorker, BuildsTheWordsOfTheTextHandedToItOnItsOwnThread) {
    auto job = std::make_shared<LoadExtraWordsWorker>("Cat\r\nDOG\n");
    std::thread([job] { job->Run(); }).join();
    EXPECT_TRUE(job->Stopped());
    EXPECT_EQ(job->allWords, (WordSet{"cat", "dog"}));

    // Opened after the first job, so the one line counted belongs to the failing job alone.
    LogCapture log;
    Failing failing;
    std::thread([&failing] { failing.Run(); }).join();
    EXPECT_TRUE(failing.Stopped());
    EXPECT_EQ(log.Take().size(), 1u);
}

struct Shaking : FrameworkFixture {
    ExtraWords& button = [this]() -> ExtraWords& {
        Node& canvas = world->activeScene().AddRoot("canvas");
        canvas.Add<Canvas>();
        return canvas.AddChild("extras").Add<ExtraWords>();
    }();
};

// Right first, then left, and home to wherever the button stood when this shake began.
TEST_F(Shaking, TheShakeStartsRightAndEndsWhereItBegan) {
    // The second round starts from 40 on the same button, so a home remembered from the first
    // round would pull it back to 100.
    for (float x0 : {100.f, 40.f}) {
        button.node().SetAnchoredPosition({x0, 0});
        button.Shake();
        float lowest = x0, highest = x0;
        bool rightFirst = false, seen = false;
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            const float x = button.node().anchoredPosition().x;
            if (!seen && std::abs(x - x0) > 0.5f) {
                rightFirst = x > x0;
                seen = true;
            }
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        EXPECT_TRUE(rightFirst) << x0;
        EXPECT_NEAR(highest, x0 + 10, 0.5f) << x0;
        EXPECT_NEAR(lowest, x0 - 10, 0.5f) << x0;
        EXPECT_FLOAT_EQ(button.node().anchoredPosition().x, x0);
    }
}

// Extra words found again in quick succession: each new shake swings about the resting place, never a moved one.
TEST_F(Shaking, ShakesStartedDuringAShakeKeepTheRestingPlace) {
    button.node().SetAnchoredPosition({100, 0});
    float lowest = 100, highest = 100;
    // The next shake starts after 4, 5 and then 6 frames, so each cuts in at another point of the
    // swing. If a shake took a passing x of 106 as its home, it could reach 116, beyond the 110.5
    // allowed, and would end at 106 instead of 100.
    for (int shake = 0; shake < 4; ++shake) {
        button.Shake();
        for (int frame = 0; frame < 4 + shake; ++frame) {
            Frames(1);
            lowest = std::min(lowest, button.node().anchoredPosition().x);
            highest = std::max(highest, button.node().anchoredPosition().x);
        }
    }
    Frames(40);
    EXPECT_FLOAT_EQ(button.node().anchoredPosition().x, 100);
    EXPECT_LE(highest, 110.5f);
    EXPECT_GE(lowest, 89.5f);
}

}  // namespace
}  // namespace zirra::wordconnect
