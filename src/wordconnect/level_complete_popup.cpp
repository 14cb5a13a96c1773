/*
 * Fills the popup from a list of untyped values and plays the reward sequence. OnShowing writes
 * the texts, puts the bar at its starting point and, for a first completion, starts RewardRoutine,
 * which runs the points, the bar and the two coin flights one after the other. Both buttons go
 * through Close, which stops that routine, brings the coin counter to the manager's total and
 * hides the popup with the chosen action. The routine's handle is the link between these: it is
 * replaced on showing and cleared at the end or on closing.
 */
#include "wordconnect/level_complete_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/log.h"
#include "wordconnect/coin_controller.h"
#include "wordconnect/helpers/utilities.h"
#include "wordconnect/texts.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {
namespace {

constexpr double kStepMs = 500;                                 // the points' count, then the bar's fill
constexpr float kBeforeRewards = 0.25f, kBetweenPrizes = 0.5f;  // seconds

// The pointer form of any_cast yields null instead of throwing, so a missing position or another
// type gives T{}. Types must match exactly: a long stored where an int is read gives 0.
template <class T>
T Value(const PopupData& data, size_t i) {
    if (i < data.size())
        if (const T* value = std::any_cast<T>(&data[i])) return *value;
    return T{};
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

float LevelCompletePopup::CategoryProgress(int completed, int levels) {
    // A category without levels counts as full, which also avoids dividing by zero.
    const float k = levels > 0 ? float(completed) / float(levels) : 1.f;
    // The bar never drops below 0.095 and the share of completed levels spreads over the rest: 3
    // of 10 gives 0.095 + 0.905 * 0.3 = 0.3665.
    return 0.095f + 0.905f * std::min(1.f, std::max(0.f, k));
}

void LevelCompletePopup::SetSliderValue(float value) {
    // The value is kept even without a bar image, so sliderValue() still reports the progress.
    sliderValue_ = value;
    if (Image* bar = categoryProgressBar.get()) bar->node().SetAnchors({0, 0}, {value, 1});
}

void LevelCompletePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    const ActiveLevel level = Value<ActiveLevel>(inData, 0);
    const bool replay = Value<bool>(inData, 1);
    const int pointsBefore = Value<int>(inData, 2), pointsAwarded = Value<int>(inData, 3);
    const int categoryCoins = Value<int>(inData, 4);
    const int coinsBefore = Value<int>(inData, 5), coinsAfter = Value<int>(inData, 6);
    const int extraWords = Value<int>(inData, 7);
    const int extraBefore = Value<int>(inData, 8), extraAfter = Value<int>(inData, 9);
    const bool lastLevel = Value<bool>(inData, 10);
    // Everything below dereferences these three, so without them the texts stay as they are and no
    // routine starts.
    if (!level.levelData || !level.packInfo || !level.categoryInfo) {
        LogWarning("[LevelCompletePopup] Opened without its level");
        return;
    }
    const LevelData& data = *level.levelData;
    if (Image* background = backgroundImage.get())
        if (Sprite art = BackgroundArt(*this, level.packInfo->background)) background->SetSprite(art);
    SetText(packNameText, NameText(*this, level.packInfo->packName));
    SetText(levelText, Compose(Tr(*this, "Connect_Level_Completed_ID"), data.GameLevelNumber));
    SetText(gamePointsText, std::to_string(pointsBefore));
    SetText(nextLevelButtonText, lastLevel ? Tr(*this, "Connect_Home_ID")
                                           : Compose(Tr(*this, "Connect_Play_Level_ID"), data.GameLevelNumber + 1));
    // RewardRoutine hides both icons when their coins take off, so each showing has to bring them
    // back.
    SetShown(categoryCoinPrizeIcon.get(), true);
    SetShown(extraWordsCoinMarker.get(), true);
    const bool reward = !replay;
    SetShown(categoryText ? &categoryText->node() : nullptr, reward);
    SetShown(extraWordsText ? &extraWordsText->node() : nullptr, reward && extraWords > 0);
    SetShown(categoryProgressSlider.get(), reward);
    // This comes before the replay return, so a routine left from an earlier showing cannot go on
    // changing the points or the bar.
    StopRoutine(animationEnumerator_);
    if (!reward) return;
    const int levels = int(level.categoryInfo->LevelDatas.size());
    SetText(categoryText, Compose("{0} {1} / {2}", NameText(*this, level.categoryInfo->displayName),
                                  data.CategoryLevelNumber, levels));
    SetText(extraWordsText, Compose(Tr(*this, "Connect_Extra_Words_ID"), extraWords));
    // The bar moves by this one level: level 3 of 10 fills it from 0.276 to 0.3665.
    const float from = CategoryProgress(data.CategoryLevelNumber - 1, levels);
    const float to = CategoryProgress(data.CategoryLevelNumber, levels);
    SetSliderValue(from);
    if (Image* bar = categoryProgressBar.get()) bar->SetColor(level.packInfo->color);
    animationEnumerator_ = StartRoutine(RewardRoutine(pointsBefore, pointsAwarded, from, to, categoryCoins, coinsBefore,
                                                      coinsAfter, extraWords, extraBefore, extraAfter));
}

Routine LevelCompletePopup::RewardRoutine(int pointsBefore, int pointsAwarded, float fromProgress, float toProgress,
                                          int categoryCoins, int coinsBefore, int coinsAfter, int extraWords,
                                          int extraBefore, int extraAfter) {
    co_await Seconds(animDuration + kBeforeRewards);
    const Clock& clock = world().clock();
    // The points count up, then the bar fills, each over half a second of the clock.
    double start = Utilities::SystemTimeInMilliseconds(clock);
    // The wait sits in the loop's step, so each pass draws one frame. The clamp lets t land on
    // exactly 1 however long a frame took, so the pass that ends the loop has already shown the
    // final value.
    for (double t = 0; t < 1; co_await NextFrame()) {
        t = std::clamp((Utilities::SystemTimeInMilliseconds(clock) - start) / kStepMs, 0.0, 1.0);
        // The count starts one point in: with 100 before and 18 awarded it shows 101 at the start,
        // 109 halfway and 118 at the end.
        SetText(gamePointsText, std::to_string(pointsBefore + int(1 + float(pointsAwarded - 1) * float(t))));
    }
    // The start time is taken anew, otherwise the bar would find its half second already spent and
    // jump to the end.
    start = Utilities::SystemTimeInMilliseconds(clock);
    for (double t = 0; t < 1; co_await NextFrame()) {
        t = std::clamp((Utilities::SystemTimeInMilliseconds(clock) - start) / kStepMs, 0.0, 1.0);
        SetSliderValue(fromProgress + (toProgress - fromProgress) * float(t));
    }
    CoinController* counter = CoinController::Instance();
    if (categoryCoins >= 1 && counter) {
        // The list repeats the same icon once per coin, so all coins leave from one place; the
        // totals to count between are given separately.
        counter->AnimateCoins(coinsBefore, coinsAfter,
                              std::vector<Ref<Node>>(size_t(categoryCoins), categoryCoinPrizeIcon));
        SetShown(categoryCoinPrizeIcon.get(), false);
    }
    co_await Seconds(kBetweenPrizes);
    // The counter is looked up again because a pointer taken before a wait may no longer be valid
    // after it.
    counter = CoinController::Instance();
    if (extraWords >= 1 && counter) {
        counter->AnimateCoins(extraBefore, extraAfter,
                              std::vector<Ref<Node>>(size_t(extraWords), extraWordsCoinMarker));
        SetShown(extraWordsCoinMarker.get(), false);
    }
    // Clearing the handle makes rewardRunning() report that the sequence is over.
    animationEnumerator_ = {};
}

void LevelCompletePopup::Close(const char* action) {
    StopRoutine(animationEnumerator_);
    animationEnumerator_ = {};
    // Closing may cut a coin flight short, so the counter is set straight to the manager's total
    // instead of keeping a figure from midway.
    if (CoinController* counter = CoinController::Instance())
        if (WordConnectGameManager::Exists()) counter->SetCoinsText(WordConnectGameManager::Instance()->Coins());
    // The action travels as a std::string, not a const char*, so the receiver must read it back as
    // exactly that type.
    Hide(false, PopupData{std::any(std::string(action))});
}

void LevelCompletePopup::OnPlayNextClicked() {
    Close(kPlayNextAction);
}

void LevelCompletePopup::OnBackClicked() {
    Close(kBackAction);
}

}  // namespace zirra::wordconnect
