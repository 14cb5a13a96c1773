// The journey countdown: ten seconds per word still to find, resumed from the time left after the home button.
// It runs only while an unfinished timed level is on the game screen, and its time-up opens the continue popup
// once per run of the clock.

#include <cmath>

#include "engine/data/preferences.h"
#include "engine/ui/controls/slider.h"
#include "framework/ui/screen_manager.h"
#include "wordsearch/board_creator.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

bool WordSearchGameManager::OnGameScreen() const {
    return ScreenManager::Exists() && ScreenManager::Instance()->CurrentScreenId() == kGameScreenId;
}

bool WordSearchGameManager::CountdownMayRun() const {
    return switchTimeAttack && ActiveGameMode == GameMode::Progress && ActiveBoard && !ActiveBoard->Complete() &&
           ActiveGameState == GameState::BoardActive && OnGameScreen();
}

void WordSearchGameManager::HideCountdown() {
    if (Node* n = gameobject_Timer_TimeAttack.get()) n->SetActive(false);
    if (Node* n = gameobject_Timer.get()) n->SetActive(false);
}

void WordSearchGameManager::SetTimerBar(float value) {
    timerBar_ = value;
    if (Slider* bar = sliderTimer_TimeAttack.get()) bar->SetValueWithoutNotify(value);
}

void WordSearchGameManager::SetupCountdown(int levelIndex) {
    const CategoryInfo* category = ActiveCategoryInfo();
    switchTimeAttack = levelIndex >= 1 && category && category->saveId == kJourneySaveId;
    const Board* board = ActiveBoard.get();
    const double fresh = board ? 10.0 * double(int(board->words.size()) - int(board->foundWords.size())) : 0;
    startTimeTimeAttack = fresh;
    HideCountdown();
    CountdownTimer* timer = timer_TimeAttack.get();
    if (!switchTimeAttack) {
        if (timer) timer->StopTimer();
        return;
    }
    if (Node* n = gameobject_Timer_TimeAttack.get()) n->SetActive(true);
    if (Node* n = gameobject_Timer.get()) n->SetActive(true);
    startTimeTimeAttack_1 = fresh > 0 ? float(1.0 / fresh) : 0.f;
    SetTimerBar(float(startTimeTimeAttack_1 * fresh));
    Preferences* prefs = Prefs();
    if (prefs && prefs->GetInt("lastTimedLevel", 0) == levelIndex)
        startTimeTimeAttack = prefs->GetInt("startTimeTimeAttack", 10);
    timeUpShown_ = false;
    if (timer) {
        timer->startTime = startTimeTimeAttack + 1;
        timer->RestartTimer();
    }
    if (prefs) {
        prefs->SetInt("lastTimedLevel", levelIndex);
        prefs->Save();
    }
}

void WordSearchGameManager::Update() {
    // A board still being made when the player has left the game screen would land on no screen.
    if (ActiveGameState == GameState::GeneratingBoard && ScreenManager::Exists() && !OnGameScreen()) OnGameScreenLeft();
    CountdownTimer* timer = timer_TimeAttack.get();
    if (!switchTimeAttack || !timer) return;
    // The clock waits wherever the level is not being played: the home screen, a random board, a won level.
    if (timer->counting() && !CountdownMayRun()) timer->StopTimer();
    SetTimerBar(float(startTimeTimeAttack_1 * timer->gameTime));
}

void WordSearchGameManager::StopTimer_TimeAttack() {
    CountdownTimer* timer = timer_TimeAttack.get();
    if (!switchTimeAttack || !timer) return;
    timer->StopTimer();
    if (Preferences* prefs = Prefs()) {
        prefs->SetInt("startTimeTimeAttack", int(std::trunc(timer->gameTime)));
        prefs->Save();
    }
}

void WordSearchGameManager::StartTimer_TimeAttack() {
    CountdownTimer* timer = timer_TimeAttack.get();
    if (timer && CountdownMayRun()) timer->StartTimer();
}

void WordSearchGameManager::AddTime_Timer_TimeAttack(double seconds) {
    CountdownTimer* timer = timer_TimeAttack.get();
    if (!timer) return;
    timer->AddTime(seconds + 1);
    timeUpShown_ = false;
    if (CountdownMayRun()) timer->StartTimer();
}

void WordSearchGameManager::SetNoThanks() {
    if (const CategoryInfo* category = ActiveCategoryInfo())
        BoardsInProgress.erase(GetSaveKey(*category, ActiveLevelIndex));
    if (Preferences* prefs = Prefs()) {
        prefs->SetInt("lastTimedLevel", ActiveLevelIndex - 1);
        prefs->Save();
    }
    // The plain back would open the pause popup in a challenge or a daily; this way pops in every mode.
    if (ScreenManager::Exists()) ScreenManager::Instance()->Back_LevelComplete();
}

void WordSearchGameManager::OnTimeUp() {
    if (timeUpShown_ || !CountdownMayRun()) return;
    timeUpShown_ = true;
    ShowPopup("level_continue");
    // The popup's opening asks the clock to go on; it waits for the player's choice.
    if (CountdownTimer* timer = timer_TimeAttack.get()) timer->StopTimer();
}

}  // namespace zirra::wordsearch
