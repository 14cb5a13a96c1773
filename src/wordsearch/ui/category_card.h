#pragma once

// What a category card shows: its icon, colours, progress through the pre-made levels and its lock with the
// price. Both forms of the card (a row of the category screen's list and a card placed by a scene) hold one
// `CategoryCardView` and redraw it from the manager's state on every set-up.

#include <map>
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"
#include "wordsearch/category_info.h"

namespace zirra {
class Image;
class Node;
class Slider;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

class WordSearchGameManager;

// Progress through a category's pre-made levels. A category without levels shows empty progress.
struct CategoryProgress {
    int completed = 0;
    int total = 0;
    float fraction = 0;  // completed / total, 0 without levels
    float slider = 0;    // the fraction, but never below the sliver that keeps the bar visible
};
CategoryProgress ReadCategoryProgress(const std::map<std::string, int>& lastCompletedLevels,
                                      const CategoryInfo& category);
// The darker edge under a card's front: each channel 0.1 lower, never below 0, opaque.
Color FrontShading(Color front);
// The card's front colour: green while levels remain, the category's own colour once all are done.
inline constexpr Color kFrontInProgress{0.66f, 0.89f, 0.29f, 1};
inline constexpr Color kFrontLocked{0.5f, 0.5f, 0.5f, 1};

struct CategoryCardView {
    Ref<Text> nameText;
    Ref<Text> iconImage;  // the category's emoji
    Ref<Image> backgroundImage, backgroundImageFrontShading, backgroundImageFront;
    Ref<Node> completedIcon;
    Ref<Slider> levelProgressBarSlider;
    Ref<Text> levelProgressText;
    Ref<Node> progressBarContainer, lockedContainer, coinsUnlockContainer, keysUnlockContainer;
    Ref<Text> coinsUnlockAmountText, keysUnlockAmountText;

    // Icon, colours and (when `showName`) the name.
    void Setup(const CategoryInfo& category, bool showName);
    void SetProgress(const WordSearchGameManager& manager, const CategoryInfo& category);
    void SetLocked(const WordSearchGameManager& manager, const CategoryInfo& category);

private:
    void SetFront(Color front);
};

}  // namespace zirra::wordsearch
