/*
 * Both buttons read the game manager's state and redraw when one of its events fires. The hint
 * button looks its cost up once in Start and reads the stock afresh in UpdateUI. The extra-words
 * button keeps a start and a target fraction; its event handler sets them, and Update then moves
 * the ring between them frame by frame, with a second run downwards after the ring has filled.
 */
#include "wordblocks/views/hint_buttons.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {

void HintButton::Start() {
    WordBlocksGameManager* game = manager.get();
    if (!game) return;
    if (const HintInfo* info = game->state.GetHintInfo(hintId)) {
        found_ = true;
        cost_ = info->cost;
    } else {
        LogError("[HintButton] There is no hint info with id: {}", hintId);
    }
    UpdateUI();
    Ref<HintButton> self = *this;
    game->OnHintAmountUpdated.Subscribe(*this, [self](const std::string& id) {
        if (self && id == self->hintId) self->UpdateUI();
    });
}

void HintButton::UpdateUI() {
    WordBlocksGameManager* game = manager.get();
    if (!found_ || !game) return;
    const int stock = game->state.HintAmount(hintId);
    if (costContainer) costContainer->SetActive(stock <= 0);
    if (amountContainer) amountContainer->SetActive(stock > 0);
    if (costText) costText->SetText(std::to_string(cost_));
    if (amountText) amountText->SetText(std::to_string(stock));
}

float ExtraWordsButton::Fraction() const {
    const WordBlocksGameManager* game = manager.get();
    // A target of zero reads as an empty ring, which also keeps the division below from dividing
    // by zero.
    if (!game || game->state.extraWordsAmount == 0) return 0;
    return float(game->state.NumExtraWordLettersFound) / float(game->state.extraWordsAmount);
}

void ExtraWordsButton::Show(float fraction) {
    shown_ = fraction;
    if (progressRing) progressRing(fraction);
}

void ExtraWordsButton::Start() {
    currentPercent_ = std::clamp(Fraction(), 0.f, 1.f);
    Show(currentPercent_);
    if (WordBlocksGameManager* game = manager.get()) {
        Ref<ExtraWordsButton> self = *this;
        game->OnExtraWordFound.Subscribe(*this, [self] {
            if (self) self->OnExtraWordFound();
        });
    }
}

void ExtraWordsButton::OnExtraWordFound() {
    prevPercent_ = currentPercent_;
    currentPercent_ = std::clamp(Fraction(), 0.f, 1.f);
    timer_ = 0;
    isAnimating_ = true;
}

void ExtraWordsButton::Update() {
    if (!isAnimating_) return;
    timer_ += time().deltaTime;
    // The flag drops before the last Show, and the clamp there puts the ring exactly on its target
    // when the frame overshoots, as with a timer of 0.51 against a duration of 0.5.
    if (timer_ >= ringAnimDuration) isAnimating_ = false;
    Show(prevPercent_ + (currentPercent_ - prevPercent_) * std::clamp(timer_ / ringAnimDuration, 0.f, 1.f));
    if (!isAnimating_ && currentPercent_ >= 1) {
        // The reward took its letters: the ring runs back to what is left.
        prevPercent_ = 1;
        // The fraction is read again at this point: with 3 of 20 letters left the ring runs from 1
        // to 0.15. If it is still full, the animation ends here instead of restarting every frame.
        currentPercent_ = std::clamp(Fraction(), 0.f, 1.f);
        timer_ = 0;
        isAnimating_ = currentPercent_ < 1;
    }
}

void ExtraWordsButton::Pulse() {
    UIComponentBase::Pulse(node().scale(), pulseAmount, pulseForce, pulseAnimDuration);
}

}  // namespace zirra::wordblocks
