#pragma once

// The pet shop's list, from left to right: a card per pet with its picture, name, level, experience and bar. A
// pet the player's level has not reached stands behind a lock frame that covers its button; pressing an open
// pet's button chooses it ("index_pet"), which the pet displays then show.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "home/lists/challenge_cards.h"
#include "home/lists/item_data.h"
#include "home/lists/language_watch.h"

namespace zirra {
class Slider;
}

namespace zirra::home {

class HorizontalListView;

class BaseHorizontalItem_PetShop : public Component {
public:
    Ref<Text> mNameText, mStarCount, mDesc, mDifficulty, Text_Required_Level, Text_PetLevel, Text_PetExp;
    Ref<Graphic> mIcon, mIcon_Shadow;
    Ref<Button> mButtonPlayIcon;
    Ref<Node> mPlayAdsIcon, unlock_Frame, mIcon_Selected, Label_Normal, Label_New;
    Ref<Slider> _SliderPetExp;
    Color mRedStarColor = kRedStarColor, mGrayStarColor = kGrayStarColor;
    std::shared_ptr<const SpriteRegistry> sprites;
    // Told of the pet just chosen, so that the displays and the other cards follow.
    std::function<void(int)> onPetChosen;
    int mItemDataIndex = -1;
    ItemData mItemData;
    int indexValue = 0;
    // The shop's number of pets: a stored choice outside them is the first pet, as the displays show it.
    int petCount = 0;

    void Init();
    void OnStarClicked();
    void SetItemData(const ItemData& itemData, int itemIndex);
    void SetStarCount(int) {}
};

class ListViewLeftToRightDemoScript_PetShop : public Component {
public:
    Ref<HorizontalListView> mLoopListView;
    int mTotalDataCount = 10000;
    std::function<ItemData(int)> makeRecord;
    Ref<Node> mControlPanel;

    void PetShop_RefreshAllShownItem();
    void InitButtonPanel();
    bool OnGetItemByIndex(Node& item, int index);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageWatch language_;
    std::unique_ptr<ItemDataSource> source_;
};

}  // namespace zirra::home
