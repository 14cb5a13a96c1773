/*
 * Unpacks the reward, the progress and the found words from the popup's data, then lays the words
 * out in columns with pooled labels. Initialize builds the pool that OnShowing draws from; without
 * it the reward and progress are still shown, but no word list.
 */
#include "wordblocks/views/extra_words_popup.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ui/text.h"

namespace zirra::wordblocks {

void ExtraWordsPopup::Initialize() {
    Popup::Initialize();
    if (!extraWordsListContainer || wordTextPool_) return;
    PoolTemplate make = [this](Node& label) {
        label.SetSize(wordSize);
        if (extraWordsTextPrefab) extraWordsTextPrefab(label);
    };
    wordTextPool_ = std::make_unique<ObjectPool>(world(), make, 1, extraWordsListContainer.get(),
                                                 PoolBehaviour::ObjectActive, "extra_word");
}

void ExtraWordsPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    int reward = 0;
    float fraction = 0;
    std::vector<std::string> words;
    // The values are read by position: an int, a float and a set of strings. The casts need
    // exactly these types, and a missing or different one leaves the default of 0 or no words.
    if (inData.size() > 0)
        if (const int* value = std::any_cast<int>(&inData[0])) reward = *value;
    if (inData.size() > 1)
        if (const float* value = std::any_cast<float>(&inData[1])) fraction = *value;
    if (inData.size() > 2)
        if (const auto* found = std::any_cast<std::set<std::string>>(&inData[2]))
            for (const std::string& word : *found)
                if (!word.empty()) words.push_back(word);
    std::sort(words.begin(), words.end());
    if (progressSlider) progressSlider(fraction);
    if (rewardAmountText) rewardAmountText->SetText("x" + std::to_string(reward));
    if (noWordsContainer) noWordsContainer->SetActive(words.empty());
    if (!wordTextPool_ || !extraWordsListContainer) return;
    // Labels of the previous showing go back before new ones are taken, so a shorter list leaves
    // no old words behind.
    wordTextPool_->ReturnAllObjectsToPool();
    const Vec2 area = extraWordsListContainer->size();
    const int cols = std::max(1, columns);
    const float columnWidth = area.x / float(cols);
    for (size_t i = 0; i < words.size(); ++i) {
        Node& label = wordTextPool_->GetObject(*extraWordsListContainer);
        label.SetAnchors({0, 1}, {0, 1});
        label.SetSize({columnWidth, wordSize.y});
        // Words fill a row from left to right, then the next row down. In an area 600 wide with
        // two columns and rows of 80, word 3 is in column 1 of row 1, centred at (450, -120).
        label.SetAnchoredPosition(
            {columnWidth * (float(i % size_t(cols)) + 0.5f), -wordSize.y * (float(i / size_t(cols)) + 0.5f)});
        if (Text* text = label.GetInChildren<Text>(true)) text->SetText(words[i]);
    }
}

}  // namespace zirra::wordblocks
