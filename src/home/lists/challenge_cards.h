#pragma once

// The song-challenge cards of the challenge panel: a grid of numbered cards, each with its category, difficulty
// and stars, whose play button starts that challenge through the home controller. Cards from the 19th on stand
// behind a lock frame that only shows: their button still starts the challenge.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "home/lists/item_data.h"
#include "home/lists/language_watch.h"

namespace zirra {
class Button;
class Graphic;
class Text;
}  // namespace zirra

namespace zirra::home {

class RecyclingGridView;

inline constexpr Color kRedStarColor{236 / 255.f, 217 / 255.f, 103 / 255.f, 1};
inline constexpr Color kGrayStarColor{215 / 255.f, 215 / 255.f, 215 / 255.f, 1};

class BaseHorizontalItem_Home : public Component {
public:
    Ref<Text> mNameText, mStarCount, mDesc, mDifficulty, Text_Required_Level;
    // The card's picture: a glyph or an image.
    Ref<Graphic> mIcon;
    Ref<Button> mButtonPlayIcon;
    Ref<Node> mPlayAdsIcon, unlock_Frame;
    Color mRedStarColor = kRedStarColor, mGrayStarColor = kGrayStarColor;
    // The home controller's launch of a song challenge by its number (1 for the first card).
    std::function<void(int)> Click_Song_Challenge_Level;
    std::shared_ptr<const SpriteRegistry> sprites;
    int mItemDataIndex = -1;
    ItemData mItemData;

    void Init();
    void OnStarClicked();
    void SetItemData(const ItemData& itemData, int itemIndex);
    void SetStarCount(int) {}
};

class GridViewDemoScript_Home : public Component {
public:
    Ref<RecyclingGridView> mLoopGridView;
    int mTotalDataCount = 10000;
    // The scene's records and pictures; numbered records without pictures when unset.
    std::function<ItemData(int)> makeRecord;
    // Where InitButtonPanel puts the list's control panel.
    Ref<Node> mControlPanel;

    void Panel_Challenge_RefreshAllShownItem();
    void InitButtonPanel();
    bool OnGetItemByRowColumn(Node& cell, int index, int row, int column);
    const ItemDataSource* dataSource() const { return source_.get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageWatch language_;
    std::unique_ptr<ItemDataSource> source_;
};

}  // namespace zirra::home
