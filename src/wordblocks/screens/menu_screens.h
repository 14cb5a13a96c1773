#pragma once

// The word-blocks screens around the board: the main screen with its play button for the next level, and the
// level list, whose pack rows open in place into their levels. Locks and completion are read from the manager
// each time a row is set up.

#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "framework/list/expandable_list.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/screen.h"
#include "wordblocks/pack_info.h"

namespace zirra {
class Button;
class Graphic;
class ScrollView;
class Text;
}  // namespace zirra

namespace zirra::wordblocks {

class WordBlocksGameManager;

// Locks and completion as the rows show them; every lock is off with the development unlock.
bool IsPackLocked(const PackInfo& pack, int lastCompletedLevel, bool unlockAll = false);
bool IsPackCompleted(const PackInfo& pack, int lastCompletedLevel);
// The pack the level list opens on: the first neither locked nor completed, else the first.
int PackToCentre(const std::vector<PackInfo>& packs, int lastCompletedLevel);

class MainScreen final : public Screen {
public:
    Ref<Text> playButtonText;
    Ref<Node> playButton;
    Ref<WordBlocksGameManager> manager;

    void OnPlayButtonClicked();
    void SetPlayButtonText();

protected:
    void OnShowing() override { SetPlayButtonText(); }
};

class LevelListItem final : public Component {
public:
    Ref<Button> itemButton;
    Ref<Text> levelNumberText, levelHintText;
    Ref<Node> playIcon, lockedIcon;
    Ref<WordBlocksGameManager> manager;
    std::shared_ptr<const LevelData> level;
    std::function<void(const LevelData&)> OnLevelItemSelected;

    void Setup(std::shared_ptr<const LevelData> levelData);
    void OnClicked();
};

class PackListItem final : public ExpandableListItem<PackInfo> {
public:
    Ref<Text> packNameText, levelRangeText;
    Ref<Node> lockedIcon, completedIcon, levelListContent;
    // Takes the pack's own colour.
    Ref<Graphic> colorStrip;
    Ref<WordBlocksGameManager> manager;
    float levelRowHeight = 150;

    void SetLevelListItemPool(ObjectPool* pool, std::weak_ptr<const void> poolLife);
    void Initialize(const PackInfo&) override {}
    void Setup(const PackInfo& pack, bool isExpanded) override;
    void Collapsed() override { ReturnLevelListItemsToPool(); }
    void Removed() override { ReturnLevelListItemsToPool(); }
    void ItemClicked() override {}
    // The row's own button: opens or closes it, unless the list is animating.
    void OnClicked();
    void SetupLevelListItems();
    void ReturnLevelListItemsToPool();
    void OnLevelItemSelected(const LevelData& level);
    const std::vector<Ref<LevelListItem>>& levelRows() const { return levelRows_; }

private:
    ObjectPool* Pool() const { return poolLife_.expired() ? nullptr : pool_; }
    const PackInfo* pack_ = nullptr;
    ObjectPool* pool_ = nullptr;
    std::weak_ptr<const void> poolLife_;
    std::vector<Ref<LevelListItem>> levelRows_;
};

class LevelListScreen final : public Screen {
public:
    Ref<ScrollView> packListScrollRect;
    Ref<Node> packListContainer;
    // Build one pack row (a node with a `PackListItem`) and one level row (a node with a `LevelListItem`).
    PoolTemplate packListItemPrefab, levelListItemPrefab;
    Vec2 packRowSize{960, 200};
    float expandAnimDuration = 0.5f;
    Ref<WordBlocksGameManager> manager;

    void Initialize() override;
    void Show(bool back, bool immediate, const ScreenData& data) override;
    ExpandableListHandler<PackInfo>* list() const { return list_.get(); }

private:
    std::unique_ptr<ObjectPool> levelRowPool_;
    std::shared_ptr<const void> poolLife_ = std::make_shared<char>(0);
    std::unique_ptr<ExpandableListHandler<PackInfo>> list_;
};

}  // namespace zirra::wordblocks
