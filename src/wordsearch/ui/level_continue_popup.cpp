/*
 * Offers more time once the clock has run out, for coins or a rewarded video, or lets the player
 * give up. OnShowing resets the buttons and ButtonSequence brings them in one after another. Both
 * ways to go on meet in GetPlayContinue, which adds the time and closes the popup, while giving up
 * tells the manager before closing. Each choice first asks Open(), so only the one that closes the
 * popup takes effect.
 */
#include "wordsearch/ui/level_continue_popup.h"

#include "app/game_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/popup_manager.h"
#include "services/ads.h"
#include "wordsearch/ui/pop.h"
#include "wordsearch/ui/rewarded.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

namespace {

void SetActive(const Ref<Node>& node, bool active) {
    if (Node* n = node.get()) n->SetActive(active);
}

void PopIf(const Ref<Node>& node) {
    if (Node* n = node.get()) Pop(*n);
}

}  // namespace

void LevelContinuePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // Only a choice closes it: a closed popup would leave the clock at zero with nothing to play on.
    canAndroidBackClosePopup = false;
    SetActive(rewardsContainer, true);
    SetActive(coinRewardContainer, true);
    SetActive(TimerTimeAttackContainer, true);
    // Despite its name, `coinsAwarded` is the price here: the coin button takes this amount from
    // the player.
    if (Text* text = coinRewardAmountText.get()) text->SetText(std::to_string(coinsAwarded));
    // An `addTime` of 30 reads "+30s".
    if (Text* text = addTimeAmountText.get()) text->SetText("+" + std::to_string(addTime) + "s");
    for (const Ref<Node>& button : {ButtonPlay_Continue_Coins, ButtonPlay_Continue_Ads, ButtonPlay_NoThanks})
        if (Node* n = button.get()) Unpop(*n);
    // A new number outdates the sequence of an earlier showing, which compares its own with this
    // one after each wait.
    const uint64_t showing = ++showing_;
    if (coinsAwarded > 0) Detach(ButtonSequence(showing));
}

Routine LevelContinuePopup::ButtonSequence(uint64_t showing) {
    // The offers to play on come first and the button to give up follows after a further delay.
    co_await Seconds(kButtonDelay);
    if (showing != showing_) co_return;
    const bool video = RewardedVideoAvailable(world()) || RewardedVideoAvailable(world());
    co_await Seconds(kVideoDelay);
    if (showing != showing_) co_return;
    if (video)
        PopIf(ButtonPlay_Continue_Ads);
    else
        SetActive(ButtonPlay_Continue_Ads, false);
    PopIf(ButtonPlay_Continue_Coins);
    co_await Seconds(kGiveUpDelay);
    if (showing != showing_) co_return;
    PopIf(ButtonPlay_NoThanks);
}

bool LevelContinuePopup::Open() const {
    // A popup still opening counts, so early taps work; one that is hiding or hidden does not.
    return state() == State::Showing || state() == State::Shown;
}

void LevelContinuePopup::OnClickPlayContinue_Coins() {
    // A hiding popup still takes taps while it fades: the price is taken once, by the tap that closes it.
    if (!Open()) return;
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (!currencies) return;
    const int coins = currencies->GetAmount("coins");
    // Having exactly the price is enough. With less, nothing is taken and the store is asked for
    // while this popup stays open, so the player can come back and pay.
    if (coins < coinsAwarded) {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("store");
        return;
    }
    // The coins go before the popup closes; Open() held at the top, so GetPlayContinue is expected
    // to go through and hand over the time paid for.
    currencies->SetAmount("coins", coins - coinsAwarded);
    GetPlayContinue();
    if (coinsAwarded > 0)
        if (GameManager* hub = GameManager::Instance())
            hub->Event_Analytics_Coins_Spent(float(coinsAwarded), "Coins", "LevelContinue_Coins");
}

void LevelContinuePopup::OnClickPlayContinue_Ads() {
    if (!Open() || !RewardedVideoAvailable(world())) return;
    // Taken away while the video runs, so it cannot be started twice; a skipped video brings it
    // back.
    SetActive(ButtonPlay_Continue_Ads, false);
    // The result arrives later, so the popup is reached through a Ref that is checked first.
    world().services().Get<Ads>()->ShowRewardedVideo([self = Ref<LevelContinuePopup>(this)](bool completed) {
        if (LevelContinuePopup* popup = self.get()) popup->CompleteMethod_CompletedRewards_Ads(completed);
    });
}

void LevelContinuePopup::CompleteMethod_CompletedRewards_Ads(bool completed) {
    const std::string placement = RewardedPlacement("Continue");
    GameManager* hub = GameManager::Instance();
    if (hub) hub->Record_Analytics_ad_rewarded_Show(placement);
    if (!completed) {
        SetActive(ButtonPlay_Continue_Ads, false);
        SetActive(ButtonPlay_Continue_Ads, true);
        return;
    }
    // If the player paid with coins or gave up before the result came, the popup is no longer open
    // and this adds no further time.
    GetPlayContinue();
    if (hub) {
        hub->Record_Analytics_ad_rewarded_RewardReceived(placement);
        hub->Reset_switch_Ads_playing();
        hub->Reset_CooldownTimes_Ads();
    }
    (void)RewardedVideoAvailable(world());
}

void LevelContinuePopup::GetPlayContinue() {
    if (!Open()) return;
    // The time is added before Hide, so the clock is already running on fresh seconds when the
    // close is handled.
    if (WordSearchGameManager* manager = WordSearchGameManager::Instance()) manager->AddTime_Timer_TimeAttack(addTime);
    Hide(false);
}

void LevelContinuePopup::OnClickNoThanks() {
    if (!Open()) return;
    // Giving up closes with the same `false` as playing on, so this call is what tells the two
    // apart; it comes first so that the manager knows before the popup begins to close.
    if (WordSearchGameManager* manager = WordSearchGameManager::Instance()) manager->SetNoThanks();
    Hide(false);
}

void LevelContinuePopup::ShowNextButtons() {
    Detach(HideButtons());
}

// Hides the three buttons after the first delay, whichever of them had been popped.
Routine LevelContinuePopup::HideButtons() {
    co_await Seconds(kButtonDelay);
    for (const Ref<Node>& button : {ButtonPlay_Continue_Coins, ButtonPlay_Continue_Ads, ButtonPlay_NoThanks})
        SetActive(button, false);
    co_await Seconds(kVideoDelay);
}

void LevelContinuePopup::OnDisable() {
    // Stops pops still under way on the buttons when the popup is switched off.
    for (const Ref<Node>& button : {ButtonPlay_Continue_Coins, ButtonPlay_Continue_Ads, ButtonPlay_NoThanks})
        if (Node* n = button.get()) StopPop(*n);
}

}  // namespace zirra::wordsearch
