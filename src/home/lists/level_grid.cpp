#include "home/lists/level_grid.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/lists/list_cell.h"
#include "home/lists/recycling_grid_view.h"

namespace zirra::home {

namespace {
void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}
void ScaleBoth(BaseRowColItem_Home& cell, float s) {
    if (cell.levelImage) cell.levelImage->SetScale(s);
    if (cell.levelText) cell.levelText->node().SetScale(s);
}
GameManager* Hub(const World& world) {
    return world.FindObjectOfType<GameManager>(true);
}
}  // namespace

void BaseRowColItem_Home::Init() {
    if (mStarButton) mStarButton->onClick.Subscribe(Bind(*this, &BaseRowColItem_Home::OnStarClicked));
    if (levelButton) levelButton->onClick.Subscribe(Bind(*this, &BaseRowColItem_Home::OnLevelClicked));
    if (GameManager* hub = Hub(world())) stage_Level_Max = hub->Stage_Level_Max;
}

void BaseRowColItem_Home::OnStarClicked() {
    int count = mItemData.starCount + 1;
    if (count > 99) count = 0;
    mItemData.starCount = count;
    SetStarCount(count);
}

void BaseRowColItem_Home::OnLevelClicked() {
    const int number = mItemDataIndex + 1;
    const int current = currentLevel ? currentLevel() : 1;
    if (mItemDataIndex >= 0 && number <= current && onLevelPressed) onLevelPressed(number);
}

void BaseRowColItem_Home::SetStarCount(int count) {
    if (mStarCount) mStarCount->SetText(std::to_string(count));
    if (mStarIcon) mStarIcon->SetColor(count != 0 ? mRedStarColor : mGrayStarColor);
}

void BaseRowColItem_Home::SetItemData(const ItemData& itemData, int itemIndex, int row, int column) {
    mItemData = itemData;
    mItemDataIndex = itemIndex;
    if (mNameText) mNameText->SetText(itemData.name);
    if (mRowText) mRowText->SetText("Row: " + std::to_string(row));
    if (mColumnText) mColumnText->SetText("Column: " + std::to_string(column));
    if (mDescText) mDescText->SetText(itemData.description);
    if (sprites)
        if (auto* glyph = dynamic_cast<Text*>(mIcon.get())) glyph->SetText(sprites->ByName(itemData.icon));
    SetStarCount(itemData.starCount);
    if (levelText) levelText->SetText(std::to_string(itemIndex + 1));
    // One past the last level means every level is won.
    const int current = std::clamp(currentLevel ? currentLevel() : 1, 1, std::max(1, stage_Level_Max) + 1);
    ShowProgress(itemIndex + 1, current);
}

void BaseRowColItem_Home::ShowProgress(int number, int current) {
    StopRoutine(pulse_);
    StopRoutine(fill_);
    ScaleBoth(*this, 1);
    if (number > current) {
        Show(backgroundImage, false);
        Show(levelImage_Current, false);
        Show(levelImage_Completed, false);
        Show(levelImage_Checker, false);
        Show(levelLine_Top, false);
        Show(levelImage_Lock, true);
        Show(levelLine_Bottom, true);
    } else if (number == current) {
        Show(levelImage_Current, false);
        Show(levelImage_Completed, false);
        Show(levelImage_Lock, false);
        Show(levelImage_Checker, false);
        Show(levelLine_Top, false);
        Show(levelLine_Bottom, true);
        pulse_ = StartRoutine(Pulse());
    } else {
        Show(backgroundImage, true);
        Show(levelImage_Current, false);
        Show(levelImage_Lock, false);
        Show(levelImage_Completed, true);
        Show(levelImage_Checker, true);
        Show(levelLine_Bottom, true);
        Show(levelLine_Top, true);
        fill_ = StartRoutine(FillTopLine());
    }
    Show(levelLine_Left, false);
    Show(levelLine_Right, false);
    Show(Challenge_1, false);
    Show(Reward_1, false);
    Show(Reward_2, false);
}

Routine BaseRowColItem_Home::Pulse() {
    Show(backgroundImage, false);
    co_await Seconds(1);
    float s = 1;
    ScaleBoth(*this, s);
    while (s < 1.55f - 1e-4f) {
        co_await Seconds(0.025f);
        s += 0.05f;
        ScaleBoth(*this, s);
    }
    while (s > 1.f + 1e-4f) {
        co_await Seconds(0.0125f);
        s -= 0.05f;
        ScaleBoth(*this, s);
    }
    ScaleBoth(*this, 1);
    Show(levelImage_Current, true);
    Show(backgroundImage, true);
}

Routine BaseRowColItem_Home::FillTopLine() {
    if (!levelLine_Top) co_return;
    levelLine_Top->SetScale({1, 0});
    co_await Seconds(0.25f);
    for (int step = 1; step <= 10; ++step) {
        if (levelLine_Top) levelLine_Top->SetScale({1, step / 10.f});
        co_await Seconds(0.025f);
    }
}

void BaseRowColItemList_Home::Init() {
    for (auto& item : mItemList)
        if (item) item->Init();
}

int GridViewComplexDemoScript_Home::CurrentLevel() const {
    if (currentLevel) return currentLevel();
    const Preferences* store = world().services().Get<Preferences>();
    return std::max(0, store ? store->GetInt("LevelMap_levelForYou") : 0) + 1;
}

void GridViewComplexDemoScript_Home::Start() {
    source_ = std::make_unique<ItemDataSource>(mTotalDataCount, makeRecord);
    if (GameManager* hub = Hub(world())) hub->Stage_Level_Max = mTotalDataCount;
    if (RecyclingGridView* grid = mLoopGridView.get())
        grid->InitGridView(source_->TotalItemCount(), [self = Ref<GridViewComplexDemoScript_Home>(*this)](
                                                          Node& cell, int index, int row, int column) {
            return self && self->OnGetItemByRowColumn(cell, index, row, column);
        });
    Set_Update_onScrollToLevelCurrent();
}

bool GridViewComplexDemoScript_Home::OnGetItemByRowColumn(Node& cell, int index, int row, int column) {
    if (!source_ || index < 0) return false;
    const ItemData* record = source_->GetItemDataByIndex(index);
    auto* item = cell.Get<BaseRowColItem_Home>();
    if (!record || !item) return false;
    if (auto* mark = cell.Get<ListCell>(); mark && !mark->isInitHandlerCalled) {
        mark->isInitHandlerCalled = true;
        if (!item->currentLevel)
            item->currentLevel = [self = Ref<GridViewComplexDemoScript_Home>(*this)] {
                return self ? self->CurrentLevel() : 1;
            };
        item->Init();
    }
    item->SetItemData(*record, index, row, column);
    return true;
}

Routine GridViewComplexDemoScript_Home::ScrollSoon() {
    co_await Seconds(0.01f);
    onScrollToLevelCurrent(0);
}

void GridViewComplexDemoScript_Home::Set_Update_onScrollToLevelCurrent() {
    StartRoutine(ScrollSoon());
}

void GridViewComplexDemoScript_Home::Set_ScrollToLevelCurrent() {
    if (node().activeInHierarchy()) StartRoutine(ScrollSoon());
}

void GridViewComplexDemoScript_Home::onScrollToLevelCurrent(int offset) {
    RecyclingGridView* grid = mLoopGridView.get();
    if (!grid || !source_ || source_->TotalItemCount() < 1) return;
    auto* view = grid->node().Get<ScrollView>();
    Node& viewport = view && view->viewport ? *view->viewport : grid->node();
    const float middle = (viewport.size().y - grid->cellSize.y) / 2;
    const int index = std::clamp(CurrentLevel() - 1, 0, source_->TotalItemCount() - 1);
    grid->MovePanelToItemIndex(index + offset * grid->columns, middle);
}

}  // namespace zirra::home
