/*
 * Binds pets to recycled cards and stores the player's choice. Start makes the record source and
 * hands the list a callback; for an index the list asks for, the callback finds the card on the
 * cell, runs its Init once and fills it with SetItemData. The choice, the reached level and the
 * pet levels are read from Preferences at every fill, so a refresh of the shown cards is enough
 * after a change. A change of language uses that same refresh.
 */
#include "home/lists/pet_shop.h"

#include <fmt/core.h>

#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/lists/card_looks.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/horizontal_list_view.h"
#include "home/lists/list_cell.h"
#include "home/pets/pet_levels.h"
#include "services/localization.h"

namespace zirra::home {

namespace {
void SetPicture(Graphic* icon, const std::string& picture) {
    if (auto* glyph = dynamic_cast<Text*>(icon)) glyph->SetText(picture);
}
}  // namespace

void BaseHorizontalItem_PetShop::Init() {
    // Subscribed once per card object: a second Init would add a second handler, and one press
    // would then store and report twice.
    if (mButtonPlayIcon) mButtonPlayIcon->onClick.Subscribe(Bind(*this, &BaseHorizontalItem_PetShop::OnStarClicked));
}

void BaseHorizontalItem_PetShop::OnStarClicked() {
    // The index is read at the press, so the one subscription serves whichever pet the card shows
    // by then.
    indexValue = mItemDataIndex;
    if (Preferences* store = world().services().Get<Preferences>()) {
        store->SetInt("index_pet", indexValue);
        // Saved before the callback below, so listeners that redraw from Preferences find the new
        // choice.
        store->Save();
    }
    if (onPetChosen) onPetChosen(indexValue);
}

void BaseHorizontalItem_PetShop::SetItemData(const ItemData& itemData, int itemIndex) {
    mItemData = itemData;
    mItemDataIndex = itemIndex;
    const int required = PetUnlockLevel(itemIndex);
    if (mNameText) mNameText->SetText(std::to_string(itemIndex + 1));
    if (Text_Required_Level) Text_Required_Level->SetText(std::to_string(required));
    Preferences* store = world().services().Get<Preferences>();
    // Counts as at least 1 even with no stored progress. A pet that needs level 5 is locked at 4
    // and open at 5.
    const int reached = std::max(1, store ? store->GetInt("ReachedLevel") : 0);
    const bool locked = required > reached;
    if (unlock_Frame) unlock_Frame->SetActive(locked);
    if (!locked && Label_New) Label_New->SetActive(store && itemIndex == store->GetInt("PetIndex_NewPetUnlocked"));
    if (store) {
        // Not a pure read: CheckPetLevel may store a changed level while a card is being filled.
        // With false, a negative stored level is not reset to 1.
        const PetShown shown = CheckPetLevel(*store, itemIndex, false);
        if (Text_PetLevel) Text_PetLevel->SetText(std::to_string(shown.level));
        if (Text_PetExp) Text_PetExp->SetText(shown.ExperienceText());
        if (_SliderPetExp) _SliderPetExp->SetValue(shown.width < 1 ? 0.f : shown.Fill());
        int chosen = store->GetInt("index_pet");
        if (chosen < 0 || chosen >= petCount) chosen = 0;
        if (mIcon_Selected) mIcon_Selected->SetActive(chosen == itemIndex);
    }
    const auto* texts = world().services().Get<Localization>();
    // Keys use the zero-based index padded to three digits: index 3 asks for Animal_Name_003_ID.
    // Without a localization service the key itself is shown.
    const std::string nameKey = fmt::format("Animal_Name_{:03}_ID", itemIndex);
    if (mNameText) mNameText->SetText(texts ? texts->Text(nameKey) : nameKey);
    if (mPlayAdsIcon) mPlayAdsIcon->SetActive(false);
    if (mDesc) mDesc->SetText(CategoryLabel(itemIndex));
    const DifficultyLook look = DifficultyOf(itemIndex);
    if (mStarCount) mStarCount->SetText(std::to_string(look.petStars));
    if (mDifficulty) mDifficulty->SetColor(look.color);
    if (mDesc) mDesc->SetColor(look.color);
    if (sprites) {
        const std::string picture = sprites->ByIndex(itemIndex);
        SetPicture(mIcon.get(), picture);
        SetPicture(mIcon_Shadow.get(), picture);
    }
}

// Rows show names and difficulties in the player's language.
void ListViewLeftToRightDemoScript_PetShop::OnEnable() {
    language_.Start(world(), [self = Ref<ListViewLeftToRightDemoScript_PetShop>(*this)] {
        if (self) self->PetShop_RefreshAllShownItem();
    });
}

void ListViewLeftToRightDemoScript_PetShop::OnDisable() {
    language_.Stop();
}

void ListViewLeftToRightDemoScript_PetShop::Start() {
    // Made before the list is set up, because OnGetItemByIndex refuses every index while there is
    // no source.
    source_ = std::make_unique<ItemDataSource>(mTotalDataCount, makeRecord);
    if (HorizontalListView* list = mLoopListView.get())
        list->InitListView(source_->TotalItemCount(),
                           [self = Ref<ListViewLeftToRightDemoScript_PetShop>(*this)](Node& item, int index) {
                               return self && self->OnGetItemByIndex(item, index);
                           });
}

bool ListViewLeftToRightDemoScript_PetShop::OnGetItemByIndex(Node& item, int index) {
    if (!source_ || index < 0 || index >= source_->TotalItemCount()) return false;
    const ItemData* record = source_->GetItemDataByIndex(index);
    auto* card = item.Get<BaseHorizontalItem_PetShop>();
    if (!record || !card) return false;
    if (auto* mark = item.Get<ListCell>(); mark && !mark->isInitHandlerCalled) {
        mark->isInitHandlerCalled = true;
        card->Init();
    }
    // Must precede SetItemData, which checks the stored choice against it; left at 0, every choice
    // would read as pet 0.
    card->petCount = source_->TotalItemCount();
    card->SetItemData(*record, index);
    return true;
}

void ListViewLeftToRightDemoScript_PetShop::PetShop_RefreshAllShownItem() {
    if (mLoopListView) mLoopListView->RefreshAllShownItem();
}

void ListViewLeftToRightDemoScript_PetShop::InitButtonPanel() {
    // An existing DrawerCommandPanel means the panel is already set up, so repeated calls add
    // nothing.
    if (!mControlPanel || !mLoopListView || mControlPanel->Get<DrawerCommandPanel>()) return;
    mControlPanel->Add<DrawerCommandPanel>().lists.push_back(ScrollerOf(*mLoopListView));
}

}  // namespace zirra::home
