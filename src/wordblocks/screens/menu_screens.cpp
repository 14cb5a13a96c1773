/*
 * Runs the main screen's play button and the level list, whose pack rows open to show level rows.
 * Which pack is locked, completed or scrolled to follows from one number, the last completed
 * level. Pack rows borrow their level rows from a pool the list screen owns, and give them back
 * before filling up again. A click on a level row passes through its callback to the pack row,
 * which has the manager start the level.
 */
#include "wordblocks/screens/menu_screens.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "wordblocks/views/texts.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {

// A pack opens once the level before its first is completed: a pack from 11 is open at 10 and
// locked at 9.
bool IsPackLocked(const PackInfo& pack, int lastCompletedLevel, bool unlockAll) {
    return !unlockAll && lastCompletedLevel + 1 < pack.FromLevelNumber;
}

// Only the pack's last number matters. A pack without files ends one below its start, so it counts
// as completed as soon as it is unlocked.
bool IsPackCompleted(const PackInfo& pack, int lastCompletedLevel) {
    return pack.ToLevelNumber <= lastCompletedLevel;
}

// Finds the first pack that is open but not finished: with packs 1 to 10 and 11 to 20 and level 12
// completed, index 1. The result is 0 when there is no such pack, also for an empty list.
int PackToCentre(const std::vector<PackInfo>& packs, int lastCompletedLevel) {
    for (size_t i = 0; i < packs.size(); ++i)
        if (!IsPackLocked(packs[i], lastCompletedLevel) && !IsPackCompleted(packs[i], lastCompletedLevel))
            return int(i);
    return 0;
}

// --- Main screen ---

void MainScreen::SetPlayButtonText() {
    WordBlocksGameManager* game = manager.get();
    if (!game) return;
    const int last = game->state.LastCompletedLevel;
    int pack = 0, index = 0;
    // With nothing completed the button shows level 1 without a lookup; otherwise the next level
    // must exist in some pack.
    if (last == 0 || game->state.GetPackAndLevel(last + 1, pack, index)) {
        if (playButtonText) playButtonText->SetText(Say(*this, "Blocks_Level_ID", last + 1));
        return;
    }
    // Every level is done.
    if (playButton) playButton->SetActive(false);
}

void MainScreen::OnPlayButtonClicked() {
    WordBlocksGameManager* game = manager.get();
    if (!game) return;
    const int last = game->state.LastCompletedLevel;
    int pack = 0, index = 0;
    // The cases match those in SetPlayButtonText, so the button starts the level it names. Past
    // the last level a click does nothing.
    if (last == 0)
        game->StartLevel(0, 0);
    else if (game->state.GetPackAndLevel(last + 1, pack, index))
        game->StartLevel(pack, index);
}

// --- Level rows ---

void LevelListItem::Setup(std::shared_ptr<const LevelData> levelData) {
    level = std::move(levelData);
    if (!level) return;
    // Rows come from a pool and may have shown another level, so each locked or unlocked state
    // below is set both ways. Without a manager the row counts as unlocked.
    const bool locked = manager && manager->IsLevelLocked(level->LevelNumber());
    if (levelNumberText) levelNumberText->SetText(Say(*this, "Blocks_Level_Row_ID", level->LevelNumber()));
    if (levelHintText) {
        levelHintText->SetText(level->Hint());
        levelHintText->node().SetActive(!locked);
    }
    if (itemButton) itemButton->SetInteractable(!locked);
    if (playIcon) playIcon->SetActive(!locked);
    if (lockedIcon) lockedIcon->SetActive(locked);
}

void LevelListItem::OnClicked() {
    if (level && OnLevelItemSelected) OnLevelItemSelected(*level);
}

// --- Pack rows ---

void PackListItem::SetLevelListItemPool(ObjectPool* pool, std::weak_ptr<const void> poolLife) {
    // The pool is a plain pointer, so it is kept together with a weak token by which a row can
    // tell whether the pool still exists.
    pool_ = pool;
    poolLife_ = std::move(poolLife);
}

void PackListItem::Setup(const PackInfo& pack, bool isExpanded) {
    // Only the address is kept, so the pack must stay in place for as long as this row may use it.
    pack_ = &pack;
    const int last = manager ? manager->state.LastCompletedLevel : 0;
    std::string name = PackName(*this, pack.displayName);
    // toupper is defined for unsigned char values and EOF only, so a negative char must be cast
    // first.
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (packNameText) packNameText->SetText(name);
    if (levelRangeText) levelRangeText->SetText(fmt::format("{} - {}", pack.FromLevelNumber, pack.ToLevelNumber));
    const bool unlockAll = manager && manager->LevelLockingDisabled();
    if (lockedIcon) lockedIcon->SetActive(IsPackLocked(pack, last, unlockAll));
    if (completedIcon) completedIcon->SetActive(IsPackCompleted(pack, last));
    uint32_t rgb = 0;
    // The colour must be # and six hex digits, and parsing must reach the end: #12G456 stops at
    // the G and leaves the strip's colour alone.
    if (colorStrip && pack.color.size() == 7 && pack.color[0] == '#' &&
        std::from_chars(pack.color.data() + 1, pack.color.data() + 7, rgb, 16).ptr == pack.color.data() + 7)
        colorStrip->SetColor(Color::Hex(rgb));
    // A collapsed row borrows no level rows until it is clicked.
    if (isExpanded) SetupLevelListItems();
}

void PackListItem::SetupLevelListItems() {
    // Done before the checks and the loop, so that a second setup replaces the rows instead of
    // doubling them.
    ReturnLevelListItemsToPool();
    ObjectPool* pool = Pool();
    if (!pool || !pack_ || !levelListContent) return;
    // The callback is stored in a pooled row that can outlast this pack row, so it holds a Ref and
    // tests it before the call.
    Ref<PackListItem> self = *this;
    for (size_t i = 0; i < pack_->LevelDatas.size(); ++i) {
        Node& row = pool->GetObject(*levelListContent);
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0.5f, 1});
        // Rows stack downwards from the top edge: at a row height of 100, index 2 spans -300 to
        // -200.
        row.SetOffsets({0, -levelRowHeight * float(i + 1)}, {0, -levelRowHeight * float(i)});
        LevelListItem* item = row.Get<LevelListItem>();
        if (!item) continue;
        item->manager = manager;
        item->Setup(pack_->LevelDatas[i]);
        item->OnLevelItemSelected = [self](const LevelData& level) {
            if (self) self->OnLevelItemSelected(level);
        };
        levelRows_.push_back(*item);
    }
}

void PackListItem::ReturnLevelListItemsToPool() {
    for (const Ref<LevelListItem>& row : levelRows_)
        if (row) ObjectPool::ReturnObjectToPool(row->node());
    levelRows_.clear();
}

void PackListItem::OnClicked() {
    ExpandableListHandler<PackInfo>* handler = Handler();
    // Clicks are ignored while the list is expanding or collapsing.
    if (!handler || handler->IsExpandingOrCollapsing()) return;
    if (IsExpanded) {
        Collapse();
        return;
    }
    // The rows must be set up first because the height comes from their count: 5 rows of 100
    // expand by 520.
    SetupLevelListItems();
    Expand(levelRowHeight * float(levelRows_.size()) + 20);
}

void PackListItem::OnLevelItemSelected(const LevelData& level) {
    if (manager) manager->StartLevel(level);
}

// --- Level list screen ---

void LevelListScreen::Initialize() {
    Screen::Initialize();
    // An existing list means the screen is already set up, so a second call changes nothing. If a
    // needed reference is missing, list_ stays empty and Show leaves the list alone.
    if (list_ || !manager || !packListContainer || !packListScrollRect) return;
    Node& poolContainer = ObjectPool::CreatePoolContainer(node(), "pool_container");
    levelRowPool_ = std::make_unique<ObjectPool>(world(), levelListItemPrefab, 1, &poolContainer,
                                                 PoolBehaviour::ObjectActive, "level_row");
    // The packs belong to the manager, which lives as long as this screen's scene.
    std::shared_ptr<const std::vector<PackInfo>> packs(std::shared_ptr<const void>(), &manager->state.packInfos);
    // The shared_ptr to the packs has no owner behind it: it points at the manager's vector and
    // never deletes it.
    list_ = std::make_unique<ExpandableListHandler<PackInfo>>(
        packs, packListItemPrefab, packRowSize, *packListContainer, *packListScrollRect, expandAnimDuration);
    ObjectPool* pool = levelRowPool_.get();
    std::weak_ptr<const void> life = poolLife_;
    Ref<WordBlocksGameManager> game = manager;
    // Hands each new pack row the manager and the pool. It captures the pool, its life token and
    // the manager, not the screen itself.
    list_->OnItemCreated = [pool, life, game](ExpandableListItem<PackInfo>& row) {
        if (auto* pack = dynamic_cast<PackListItem*>(&row)) {
            pack->manager = game;
            pack->SetLevelListItemPool(pool, life);
        }
    };
    // Called after OnItemCreated is set, so that rows created from here on receive their manager
    // and pool.
    list_->Setup();
}

void LevelListScreen::Show(bool back, bool immediate, const ScreenData& data) {
    Screen::Show(back, immediate, data);
    if (!list_ || !manager) return;
    // Coming back only refreshes the list; a fresh visit resets it and scrolls to the pack in
    // play.
    if (back) {
        list_->Refresh();
        return;
    }
    list_->Reset();
    list_->ScrollToMiddle(PackToCentre(manager->state.packInfos, manager->state.LastCompletedLevel));
}

}  // namespace zirra::wordblocks
