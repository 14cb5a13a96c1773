#pragma once

// The theme screen: every theme as a card with its picture and name, the active one framed; a locked theme shows
// its price and is bought through the popup "unlock_theme".

#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/clickable_list_item.h"
#include "framework/ui/popup.h"
#include "framework/ui/screen.h"
#include "wordblocks/themes/theme_manager.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordblocks {

class WordBlocksGameManager;

class ThemeListItem final : public ClickableListItem {
public:
    Ref<Image> themeImage, borderImage;
    Ref<Text> themeNameText, coinsAmountText;
    Color borderNormalColor = colors::White, borderSelectedColor = colors::White;
    Ref<Node> lockedContainer;
    // The name as the player reads it; without one, the theme's own name.
    std::function<std::string(const std::string&)> displayName;

    void Setup(const Theme& theme, bool locked);
    void SetSelected(bool selected);
};

class ThemeScreen final : public Screen {
public:
    // Builds one card: a node with a `ThemeListItem`.
    PoolTemplate themeListItemPrefab;
    Ref<Node> themeListContainer;
    Vec2 itemSize{440, 520};
    int columns = 2;
    float spacing = 40;
    Ref<ThemeManager> themes;
    Ref<WordBlocksGameManager> manager;

    void Initialize() override;
    void Show(bool back, bool immediate, const ScreenData& data) override;
    void UpdateUI();
    void OnThemeListItemSelected(int index);
    void UnlockTheme(int index);

private:
    std::unique_ptr<ObjectPool> pool_;
};

// The popup "unlock_theme": the theme's picture and its price in coins.
class UnlockThemePopup final : public Popup {
public:
    Ref<Image> listItemImage;
    Ref<Text> costText;

protected:
    void OnShowing(const PopupData& inData) override;
};

}  // namespace zirra::wordblocks
