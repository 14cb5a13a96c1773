/*
 * Shows the themes as a centred grid of pooled cards, which UpdateUI rebuilds as a whole after
 * every change. A tap arrives by index in OnThemeListItemSelected: an unlocked theme becomes
 * active at once, while a locked one opens a popup whose confirmation leads to UnlockTheme. That
 * step takes the coins, records the unlock and activates the theme, then redraws the grid.
 */
#include "wordblocks/themes/theme_screen.h"

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_manager.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {

void ThemeListItem::Setup(const Theme& theme, bool locked) {
    if (themeImage) themeImage->SetSprite(theme.listItemImage);
    if (themeNameText) themeNameText->SetText(displayName ? displayName(theme.name) : theme.name);
    if (lockedContainer) lockedContainer->SetActive(locked);
    if (coinsAmountText) coinsAmountText->SetText(std::to_string(theme.coinsToUnlock));
}

void ThemeListItem::SetSelected(bool selected) {
    if (borderImage) borderImage->SetColor(selected ? borderSelectedColor : borderNormalColor);
}

void ThemeScreen::Initialize() {
    Screen::Initialize();
    // The pool is built once, and a repeated call leaves it alone. Without a container there is no
    // pool, and UpdateUI then does nothing.
    if (pool_ || !themeListContainer) return;
    PoolTemplate make = [this](Node& item) {
        item.SetSize(itemSize);
        if (themeListItemPrefab) themeListItemPrefab(item);
    };
    pool_ = std::make_unique<ObjectPool>(world(), make, 1, themeListContainer.get(), PoolBehaviour::ObjectActive,
                                         "theme_item");
}

void ThemeScreen::Show(bool back, bool immediate, const ScreenData& data) {
    Screen::Show(back, immediate, data);
    // A fresh showing starts at the top of the list; coming back keeps the scroll position.
    if (!back && themeListContainer) themeListContainer->SetAnchoredPosition({0, 0});
    UpdateUI();
}

void ThemeScreen::UpdateUI() {
    ThemeManager* manager = themes.get();
    if (!pool_ || !manager || !themeListContainer) return;
    // Every card goes back first, so the loop below starts from an empty grid and no card stays
    // from a longer list.
    pool_->ReturnAllObjectsToPool();
    // At least one column, because the count divides below.
    const int cols = std::max(1, columns);
    const float rowWidth = float(cols) * itemSize.x + float(cols - 1) * spacing;
    Ref<ThemeScreen> self = *this;
    for (size_t i = 0; i < manager->themes.size(); ++i) {
        Node& node = pool_->GetObject(*themeListContainer);
        node.SetAnchors({0.5f, 1}, {0.5f, 1});
        node.SetSize(itemSize);
        const int col = int(i) % cols, row = int(i) / cols;
        // Positions are card centres, measured from the container's top centre. With two columns
        // of 440 and spacing 40, the row is 920 wide and the centres lie at -240 and 240. With
        // height 520, the first two rows lie at -260 and -820.
        node.SetAnchoredPosition({-rowWidth / 2 + itemSize.x / 2 + float(col) * (itemSize.x + spacing),
                                  -itemSize.y / 2 - float(row) * (itemSize.y + spacing)});
        ThemeListItem* item = node.Get<ThemeListItem>();
        if (!item) continue;
        item->Setup(manager->themes[i], manager->IsThemeLocked(int(i)));
        item->SetSelected(int(i) == manager->ActiveThemeIndex);
        item->Index = int(i);
        item->Data = int(i);
        item->OnListItemClicked = [self](int index, const std::any&) {
            if (self) self->OnThemeListItemSelected(index);
        };
    }
    // Rounds up: five themes in two columns give (5 + 1) / 2 = 3 rows.
    const int rows = (int(manager->themes.size()) + cols - 1) / cols;
    themeListContainer->SetHeight(float(rows) * (itemSize.y + spacing));
}

void ThemeScreen::OnThemeListItemSelected(int index) {
    ThemeManager* manager = themes.get();
    if (!manager || index < 0 || index >= int(manager->themes.size())) return;
    const Theme& theme = manager->themes[size_t(index)];
    // The lock is tested here because SetActiveTheme itself accepts any index in range.
    if (!manager->IsThemeLocked(theme)) {
        manager->SetActiveTheme(index);
        UpdateUI();
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    Ref<ThemeScreen> self = *this;
    // The order and types, a Sprite and then an int, are what UnlockThemePopup::OnShowing casts
    // back. The callback keeps the index rather than the theme, and UnlockTheme checks it anew.
    popups->Show("unlock_theme", {theme.listItemImage, theme.coinsToUnlock},
                 [self, index](bool cancelled, const PopupData&) {
                     if (self && !cancelled) self->UnlockTheme(index);
                 });
}

void ThemeScreen::UnlockTheme(int index) {
    ThemeManager* manager = themes.get();
    WordBlocksGameManager* game = this->manager.get();
    if (!manager || !game || index < 0 || index >= int(manager->themes.size())) return;
    const Theme& theme = manager->themes[size_t(index)];
    // The balance is read at confirmation, not when the popup opened. Coins equal to the price are
    // enough and leave zero.
    if (theme.coinsToUnlock > game->Coins()) {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("not_enough_coins");
        return;
    }
    game->AddCoins(-theme.coinsToUnlock);
    manager->UnlockTheme(theme);
    manager->SetActiveTheme(index);
    // Last, since the cards read both the lock and the active index changed above.
    UpdateUI();
}

void UnlockThemePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (listItemImage) {
        // The pointer form of any_cast gives null for another type instead of throwing. A missing
        // picture is replaced by an empty sprite, while a missing price leaves the text as it was.
        const Sprite* sprite = inData.size() > 0 ? std::any_cast<Sprite>(&inData[0]) : nullptr;
        listItemImage->SetSprite(sprite ? *sprite : Sprite());
    }
    if (costText && inData.size() > 1)
        if (const int* cost = std::any_cast<int>(&inData[1])) costText->SetText(std::to_string(*cost));
}

}  // namespace zirra::wordblocks
