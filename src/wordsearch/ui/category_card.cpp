/*
 * Turns a category and the manager's saved state into what a card displays. Progress is worked out
 * apart from the widgets, then written to the bar, the text and the front colour. Callers draw
 * progress first and the lock second, because both set the front and the locked grey has to win.
 * Each widget is optional: an unset reference is skipped, so differently built cards can share
 * this code.
 */
#include "wordsearch/ui/category_card.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

namespace {
// The bar's least value: a sliver that still reads as a bar.
constexpr float kMinSlider = 0.065f;
}  // namespace

CategoryProgress ReadCategoryProgress(const std::map<std::string, int>& lastCompletedLevels,
                                      const CategoryInfo& category) {
    CategoryProgress p;
    auto found = lastCompletedLevels.find(category.saveId);
    p.total = int(category.levelFiles.size());
    // The saved value is the index of the last completed level, counted from 0: a saved 4 means 5
    // completed. No entry means none, and the clamp keeps a saved 11 in a category of 10 levels at
    // 10.
    p.completed = found == lastCompletedLevels.end() ? 0 : std::clamp(found->second + 1, 0, p.total);
    p.fraction = p.total > 0 ? float(p.completed) / float(p.total) : 0.f;
    // Only the bar is lifted: 1 of 100 levels gives a fraction of 0.01 and a bar of 0.065, while
    // the text still reads 1 / 100.
    p.slider = std::max(p.fraction, kMinSlider);
    return p;
}

// The in-progress green (0.66, 0.89, 0.29) gives about (0.56, 0.79, 0.19).
Color FrontShading(Color front) {
    return Color{std::max(0.f, front.r - 0.1f), std::max(0.f, front.g - 0.1f), std::max(0.f, front.b - 0.1f), 1};
}

void CategoryCardView::Setup(const CategoryInfo& category, bool showName) {
    if (Text* icon = iconImage.get()) icon->SetText(category.icon);
    if (Image* background = backgroundImage.get()) background->SetColor(category.categoryColor);
    // Without showName the label keeps the text it already has.
    if (showName)
        if (Text* name = nameText.get()) name->SetText(category.displayName);
}

void CategoryCardView::SetFront(Color front) {
    if (Image* image = backgroundImageFront.get()) image->SetColor(front);
    if (Image* image = backgroundImageFrontShading.get()) image->SetColor(FrontShading(front));
}

void CategoryCardView::SetProgress(const WordSearchGameManager& manager, const CategoryInfo& category) {
    const CategoryProgress p = ReadCategoryProgress(manager.LastCompletedLevels, category);
    // Without the test on total, a category with no levels would compare 0 with 0 and show as
    // completed.
    const bool done = p.total > 0 && p.completed >= p.total;
    if (Node* icon = completedIcon.get()) icon->SetActive(done);
    SetFront(done ? category.categoryColor : kFrontInProgress);
    if (Slider* slider = levelProgressBarSlider.get()) slider->SetValueWithoutNotify(p.slider);
    if (Text* text = levelProgressText.get()) text->SetText(fmt::format("{} / {}", p.completed, p.total));
}

void CategoryCardView::SetLocked(const WordSearchGameManager& manager, const CategoryInfo& category) {
    using LockType = CategoryInfo::LockType;
    const bool locked = manager.IsCategoryLocked(category);
    if (Node* n = progressBarContainer.get()) n->SetActive(!locked);
    if (Node* n = lockedContainer.get()) n->SetActive(locked);
    if (Node* n = coinsUnlockContainer.get()) n->SetActive(locked && category.lockType == LockType::Coins);
    if (Node* n = keysUnlockContainer.get()) n->SetActive(locked && category.lockType == LockType::Keys);
    // Nothing here restores the colour of an unlocked card; that comes from SetProgress, which
    // therefore has to run before this on each redraw.
    if (locked) SetFront(kFrontLocked);
    const std::string price = "x " + std::to_string(category.unlockAmount);
    // The price is written even when the card is unlocked, where its container is hidden anyway.
    if (category.lockType == LockType::Coins)
        if (Text* text = coinsUnlockAmountText.get()) text->SetText(price);
    if (category.lockType == LockType::Keys)
        if (Text* text = keysUnlockAmountText.get()) text->SetText(price);
}

}  // namespace zirra::wordsearch
