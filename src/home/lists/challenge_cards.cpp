/*
 * Fills the grid of song challenge cards and passes on their clicks. Start creates the data source
 * and gives the grid a callback; for each cell the grid asks for, the callback wires the card once
 * and then writes the record into it. A cell can be filled again for another index, so SetItemData
 * sets both states of whatever varies. A language change refreshes the shown cards while the view
 * is enabled.
 */
#include "home/lists/challenge_cards.h"

#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/lists/card_looks.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/list_cell.h"
#include "home/lists/recycling_grid_view.h"
#include "services/localization.h"

namespace zirra::home {

namespace {
// Cards from this index on show the lock frame.
constexpr int kFirstLockedCard = 18;

// The picture is drawn as text, so an icon that is null or another kind of graphic is left as it
// is.
void SetIcon(Graphic* icon, const std::string& picture) {
    if (auto* glyph = dynamic_cast<Text*>(icon)) glyph->SetText(picture);
}
}  // namespace

// Must run once per card, since a second subscription would report each click twice.
void BaseHorizontalItem_Home::Init() {
    if (mButtonPlayIcon) mButtonPlayIcon->onClick.Subscribe(Bind(*this, &BaseHorizontalItem_Home::OnStarClicked));
}

void BaseHorizontalItem_Home::OnStarClicked() {
    // The index is read at the click, so a reused card reports what it shows now. Challenges count
    // from 1: card 0 sends 1.
    if (Click_Song_Challenge_Level) Click_Song_Challenge_Level(mItemDataIndex + 1);
}

void BaseHorizontalItem_Home::SetItemData(const ItemData& itemData, int itemIndex) {
    mItemData = itemData;
    mItemDataIndex = itemIndex;
    if (mNameText) mNameText->SetText(std::to_string(itemIndex + 1));
    // Cleared first because the card may have shown a locked entry before.
    if (Text_Required_Level) Text_Required_Level->SetText("");
    const bool locked = itemIndex >= kFirstLockedCard;
    if (unlock_Frame) unlock_Frame->SetActive(locked);
    if (locked && Text_Required_Level) Text_Required_Level->SetText("???");
    if (mPlayAdsIcon) mPlayAdsIcon->SetActive(false);
    if (mDesc) mDesc->SetText(CategoryLabel(itemIndex));
    const DifficultyLook look = DifficultyOf(itemIndex);
    if (mStarCount) mStarCount->SetText(std::to_string(look.challengeStars));
    if (mDifficulty) {
        const auto* texts = world().services().Get<Localization>();
        // Without the localisation service the bare text id is shown, such as "42" for the middle
        // difficulty.
        mDifficulty->SetText(texts ? texts->Text(look.difficultyTextId) : std::to_string(look.difficultyTextId));
        mDifficulty->SetColor(look.color);
    }
    if (mDesc) mDesc->SetColor(look.color);
    if (sprites) SetIcon(mIcon.get(), sprites->ByName(itemData.icon));
}

// Rows show names and difficulties in the player's language.
void GridViewDemoScript_Home::OnEnable() {
    // The callback holds a Ref and tests it, so a language change that arrives after this view is
    // gone does nothing.
    language_.Start(world(), [self = Ref<GridViewDemoScript_Home>(*this)] {
        if (self) self->Panel_Challenge_RefreshAllShownItem();
    });
}

void GridViewDemoScript_Home::OnDisable() {
    language_.Stop();
}

void GridViewDemoScript_Home::Start() {
    // The source must exist before InitGridView, which takes its count and whose callback refuses
    // cells without it.
    source_ = std::make_unique<ItemDataSource>(mTotalDataCount, makeRecord);
    if (RecyclingGridView* grid = mLoopGridView.get())
        grid->InitGridView(source_->TotalItemCount(),
                           [self = Ref<GridViewDemoScript_Home>(*this)](Node& cell, int index, int row, int column) {
                               return self && self->OnGetItemByRowColumn(cell, index, row, column);
                           });
}

// Returns false when there is nothing to show: no source, an index out of range, or a cell without
// a card. Row and column are not needed, as the index alone picks the record.
bool GridViewDemoScript_Home::OnGetItemByRowColumn(Node& cell, int index, int, int) {
    if (!source_ || index < 0 || index >= source_->TotalItemCount()) return false;
    const ItemData* record = source_->GetItemDataByIndex(index);
    auto* card = cell.Get<BaseHorizontalItem_Home>();
    if (!record || !card) return false;
    // The mark lives on the cell and so outlasts each refill, which keeps Init to one call per
    // card. A cell needs a ListCell for its button to be wired.
    if (auto* mark = cell.Get<ListCell>(); mark && !mark->isInitHandlerCalled) {
        mark->isInitHandlerCalled = true;
        card->Init();
    }
    card->SetItemData(*record, index);
    return true;
}

void GridViewDemoScript_Home::Panel_Challenge_RefreshAllShownItem() {
    if (mLoopGridView) mLoopGridView->RefreshAllShownItem();
}

void GridViewDemoScript_Home::InitButtonPanel() {
    // A control panel that already has its drawer is left alone, so repeated calls add neither a
    // second drawer nor a second list entry.
    if (!mControlPanel || !mLoopGridView || mControlPanel->Get<DrawerCommandPanel>()) return;
    mControlPanel->Add<DrawerCommandPanel>().lists.push_back(ScrollerOf(*mLoopGridView));
}

}  // namespace zirra::home
