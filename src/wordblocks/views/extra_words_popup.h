#pragma once

// The popup "extra_words": the coins of the next extra-words reward, the progress toward it and the extra words
// found in this level, in alphabetical order.

#include <functional>
#include <memory>

#include "framework/pool/object_pool.h"
#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::wordblocks {

class ExtraWordsPopup final : public Popup {
public:
    Ref<Text> rewardAmountText;
    std::function<void(float)> progressSlider;
    Ref<Node> noWordsContainer, extraWordsListContainer;
    // Builds one word's label: a node with a `Text`.
    PoolTemplate extraWordsTextPrefab;
    Vec2 wordSize{300, 80};
    int columns = 2;

    void Initialize() override;

protected:
    void OnShowing(const PopupData& inData) override;

private:
    std::unique_ptr<ObjectPool> wordTextPool_;
};

}  // namespace zirra::wordblocks
