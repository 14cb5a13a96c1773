// Matching a released selection against the board's words, and what a completed board leads to.

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/word_list.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {
namespace {

// Selections are compared with a word's letters alone: "ON STAGE" is matched as "ONSTAGE".
std::string WithoutBlanks(const std::string& word) {
    std::string letters;
    for (char c : word)
        if (c != ' ') letters += c;
    return letters;
}

std::string Underscored(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

}  // namespace

// Mode 1 pays in a cycle of three: challenges 1, 2 and 3 give 2, 5 and 10 coins, and challenge 4
// starts again at 2. Mode 2 pays only in the journey, a coin per board row when timed and a single
// coin otherwise, so a timed board of 8 rows gives 8.
int CompletionCoins(int gameMode, int levelChallenge, bool journey, bool timed, int rows) {
    switch (gameMode) {
        case 0:
            return 5;
        case 1: {
            const int r = (levelChallenge - 1) % 3;
            return r == 0 ? 2 : r == 1 ? 5 : 10;
        }
        case 2:
            return journey ? (timed ? rows : 1) : 0;
        case 3:
            return 12;
        default:
            return 0;
    }
}

namespace {

// A missing key counts as 0. Nothing is saved here; BoardCompleted saves once after its changes.
void Increment(Preferences& prefs, const std::string& key) {
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

}  // namespace

// Returns the word as the board spells it, or nothing if no open word fits. A selection counts in
// either direction, so "ONSTAGE" and "EGATSNO" both find "ON STAGE". Words already found are
// skipped, which keeps a second selection from counting twice.
std::optional<std::string> WordSearchGameManager::OnWordSelected(const std::string& selected) {
    if (!ActiveBoard) return std::nullopt;
    const std::string reversed(selected.rbegin(), selected.rend());
    Board& board = *ActiveBoard;
    for (const std::string& word : board.words) {
        if (board.foundWords.contains(word)) continue;
        const std::string letters = WithoutBlanks(word);
        if (letters != selected && letters != reversed) continue;
        board.foundWords.insert(word);
        if (WordList* list = wordList.get()) list->SetWordFound(word);
        std::string match = word;  // the board may be replaced by what completion starts
        if (board.Complete()) {
            BoardCompleted();
            if (switchTimeAttack)
                if (CountdownTimer* timer = timer_TimeAttack.get()) timer->StopTimer();
        }
        return match;
    }
    return std::nullopt;
}

// Settles a finished board in a fixed order: the saved board goes first, then progress, coins and
// counters are worked out, and the popup opens last with the results. Its close handler decides
// what is played next.
void WordSearchGameManager::BoardCompleted() {
    const CategoryInfo* category = ActiveCategoryInfo();
    if (!category || !ActiveBoard) return;
    BoardsInProgress.erase(GetSaveKey(*category, ActiveLevelIndex));
    // When the pack takes the completion, the rest is skipped: no progress record, counters or
    // popup. The board in progress is already dropped by then.
    if (ReportPackLevelComplete(CategoryIndex(), ActiveLevelIndex)) return;
    if (ActiveGameMode == GameMode::Progress) {
        auto recorded = LastCompletedLevels.find(category->saveId);
        // The record only rises: replaying level index 2 when 5 is recorded leaves 5.
        if (recorded == LastCompletedLevels.end() || recorded->second < ActiveLevelIndex)
            LastCompletedLevels[category->saveId] = ActiveLevelIndex;
    }
    GameManager* hub = Hub();
    // Without a hub the mode falls back to 0, which pays 5 coins and writes no preferences.
    const int mode = hub ? hub->game_mode : 0;
    const int levelChallenge = hub ? hub->level_Challenge : 0;
    const int coins =
        CompletionCoins(mode, levelChallenge, category->saveId == kJourneySaveId, switchTimeAttack, ActiveBoard->rows);
    if (Preferences* prefs = Prefs(); prefs && mode >= 1 && mode <= 3) {
        if (mode == 1) {
            Increment(*prefs, "progress_Chest_Challenge");
            Increment(*prefs, fmt::format("complete_ChallengeLevel_{}", levelChallenge));
        } else if (mode == 2) {
            Increment(*prefs, "progress_Chest_Journey");
        } else if (hub) {
            const auto& day = hub->date_DailyChallenge;
            // The value 2 marks the day as won; CheckNumberOfThropy_ThisMonth builds the same
            // zero-padded key and counts it.
            prefs->SetInt(fmt::format("DailyChallenge_{:04}{:02}{:02}", int(day.year()), unsigned(day.month()),
                                      unsigned(day.day())),
                          2);
        }
        prefs->Save();
    }
    // With 10 level files, index 9 is the last; a category without files also counts as being at
    // its last level.
    const bool lastLevel = ActiveLevelIndex >= int(category->levelFiles.size()) - 1;
    ShowPopup("level_completed", PopupData{ActiveGameMode == GameMode::Progress, coins, 0, lastLevel},
              [this](bool cancelled, const PopupData& out) { OnLevelCompletedPopupClosed(cancelled, out); });
    PlaySound("level-complete");
    if (hub && ActiveGameMode == GameMode::Progress)
        hub->Event_Analytics_NewProgressionEvent_Complete(Underscored(category->displayName), ActiveLevelIndex + 1,
                                                          int(ActiveBoard->foundWords.size()));
    ApplyAdsCooldown();
}

// A confirmed close goes on to the next level, or to a new casual board of the same difficulty;
// after the last level it starts nothing. A cancelled close leaves the game screen, if that is
// still the one showing.
void WordSearchGameManager::OnLevelCompletedPopupClosed(bool cancelled, const PopupData&) {
    const CategoryInfo* category = ActiveCategoryInfo();
    if (!category) return;
    if (!cancelled) {
        if (ActiveGameMode == GameMode::Progress) {
            if (ActiveLevelIndex + 1 < int(category->levelFiles.size())) StartLevel(*category, ActiveLevelIndex + 1);
        } else {
            StartCasual(*category, ActiveDifficultyIndex);
        }
        return;
    }
    if (OnGameScreen()) ScreenManager::Instance()->Back_LevelComplete();
}

// Works on the month of the hub's daily challenge date, which need not be the current one. It
// counts the won days, rewrites the month's three trophy entries and then makes sure today has an
// entry.
void WordSearchGameManager::CheckNumberOfThropy_ThisMonth() {
    using namespace std::chrono;
    const GameManager* hub = Hub();
    Preferences* prefs = Prefs();
    if (!hub || !prefs) return;
    const year_month month{hub->date_DailyChallenge.year(), hub->date_DailyChallenge.month()};
    const unsigned days = unsigned((month / last).day());
    const auto dayKey = [&](unsigned d) {
        return fmt::format("DailyChallenge_{:04}{:02}{:02}", int(month.year()), unsigned(month.month()), d);
    };
    int won = 0;
    for (unsigned d = 1; d <= days; ++d)
        if (prefs->HasKey(dayKey(d)) && prefs->GetInt(dayKey(d)) == 2) ++won;
    // At most one tier is true. In a month of 30 days, 30 wins give gold, 10 to 29 silver, 3 to 9
    // bronze and fewer none. All three are written each time, so reaching a higher tier clears the
    // lower one.
    const bool gold = won >= int(days), silver = !gold && won > 9, bronze = !gold && !silver && won > 2;
    const std::string suffix = fmt::format("{:04}{:02}", int(month.year()), unsigned(month.month()));
    prefs->SetInt("numberOfTrophies_Gold_Month_" + suffix, gold);
    prefs->SetInt("numberOfTrophies_Silver_Month_" + suffix, silver);
    prefs->SetInt("numberOfTrophies_Bronze_Month_" + suffix, bronze);
    prefs->Save();
    const year_month_day today{floor<std::chrono::days>(world().clock().Now())};
    // Today's entry is touched only when the clock stands in the counted month.
    if (today.year() == month.year() && today.month() == month.month()) {
        const std::string key = dayKey(unsigned(today.day()));
        const int state = prefs->GetInt(key, 0);
        // States 1 and 2 are kept; a missing or different value becomes 0. HasKey is needed
        // because GetInt gives 0 for a missing key too.
        if (!prefs->HasKey(key) || (state != 1 && state != 2)) {
            prefs->SetInt(key, 0);
            prefs->Save();
        }
    }
}

}  // namespace zirra::wordsearch
