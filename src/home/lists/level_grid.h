#pragma once

// The grid of numbered levels: levels below the player's current one show as completed, the current one pulses
// and the ones above are locked. The grid opens on the current level. The current level is the player's own,
// as the scene tells it (by default the journey level after the last one won).

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "home/lists/challenge_cards.h"
#include "home/lists/item_data.h"

namespace zirra::home {

class BaseRowColItem_Home : public Component {
public:
    Ref<Text> mNameText, mStarCount, mRowText, mColumnText, mDescText, levelText, nameText, scoreText;
    Ref<Graphic> mIcon, mStarIcon;
    Ref<Button> mStarButton;
    // Presses the level itself: plays it when it is open.
    Ref<Button> levelButton;
    Ref<Node> backgroundImage, levelLine_Left, levelLine_Right, levelLine_Top, levelLine_Bottom, levelImage,
        levelImage_Current, levelImage_Completed, levelImage_Lock, levelImage_Checker;
    Ref<Node> Challenge_1, Reward_1, Reward_2;
    Color mRedStarColor = kRedStarColor, mGrayStarColor = kGrayStarColor;
    std::shared_ptr<const SpriteRegistry> sprites;
    // The player's current level, 1 for the first; asked each time the cell is filled.
    std::function<int()> currentLevel;
    // Told of a press on an open level, by its number.
    std::function<void(int)> onLevelPressed;
    int scoreForYou = 0, levelForYou = 0;
    ItemData mItemData;
    int mItemDataIndex = -1;
    int stage_Level_Max = 40;

    void Init();
    void OnStarClicked();
    void OnLevelClicked();
    void SetStarCount(int count);
    void SetItemData(const ItemData& itemData, int itemIndex, int row, int column);
    // The cell's look for level `number` with `current` the player's level.
    void ShowProgress(int number, int current);

private:
    Routine Pulse();
    Routine FillTopLine();
    RoutineHandle pulse_, fill_;
};

// A line of cells that a scene lays out itself.
class BaseRowColItemList_Home : public Component {
public:
    std::vector<Ref<BaseRowColItem_Home>> mItemList;
    void Init();
};

class RecyclingGridView;

class GridViewComplexDemoScript_Home : public Component {
public:
    Ref<RecyclingGridView> mLoopGridView;
    int mTotalDataCount = 10000;
    std::function<ItemData(int)> makeRecord;
    // The player's current level, 1 for the first. Unset: the journey level after "LevelMap_levelForYou".
    std::function<int()> currentLevel;

    void Set_Update_onScrollToLevelCurrent();
    void Set_ScrollToLevelCurrent();
    void Set_ScrollToLevelCurrent_Prepare() {}
    // Brings the current level to the middle of the view, `offset` lines further down.
    void onScrollToLevelCurrent(int offset);
    bool OnGetItemByRowColumn(Node& cell, int index, int row, int column);
    int CurrentLevel() const;

protected:
    void Start() override;

private:
    Routine ScrollSoon();
    std::unique_ptr<ItemDataSource> source_;
};

}  // namespace zirra::home
