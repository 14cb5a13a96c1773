#pragma once

// The buttons under the board: a hint button shows its hint's stock, or its price once the stock is used up; the
// extra-words button's ring fills toward the next extra-words reward, then runs back to what is left after it.

#include <string>

#include "engine/object.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {
class Text;
}

namespace zirra::wordblocks {

class WordBlocksGameManager;

class HintButton final : public UIComponentBase {
public:
    std::string hintId;
    Ref<Node> costContainer, amountContainer;
    Ref<Text> costText, amountText;
    Ref<WordBlocksGameManager> manager;

    void UpdateUI();

protected:
    void Start() override;

private:
    bool found_ = false;
    int cost_ = 0;
};

class ExtraWordsButton final : public UIComponentBase {
public:
    // Shows a fraction of a full ring, 0 to 1.
    std::function<void(float)> progressRing;
    float ringAnimDuration = 0.5f;
    int pulseAmount = 1;
    float pulseForce = 0.15f;
    float pulseAnimDuration = 0.15f;
    Ref<WordBlocksGameManager> manager;

    void Pulse();
    float shownPercent() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    float Fraction() const;
    void OnExtraWordFound();
    void Show(float fraction);

    float currentPercent_ = 0, prevPercent_ = 0, timer_ = 0, shown_ = 0;
    bool isAnimating_ = false;
};

}  // namespace zirra::wordblocks
