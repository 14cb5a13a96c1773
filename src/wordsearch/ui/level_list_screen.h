#pragma once

// The level list of the active category (screen id "levels"): one tile per pre-made level, completed, locked or
// playable. A tap on a tile that is not locked starts that level.

#include <memory>

#include "framework/list/recyclable_list.h"
#include "framework/ui/screen.h"

namespace zirra {
class Image;
class ScrollView;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

// The tile colours of a level's three states (face, then its darker edge).
inline constexpr Color kLevelCompleted{0.2313726f, 0.7882353f, 0.8588235f, 1};
inline constexpr Color kLevelCompletedEdge{0.1213726f, 0.6782353f, 0.7688235f, 1};
inline constexpr Color kLevelLocked{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kLevelPlayable{0.66f, 0.89f, 0.29f, 1};
inline constexpr Color kLevelPlayableEdge{0.5f, 0.78f, 0.12f, 1};

class LevelListItem final : public RecyclableListItem<int> {
public:
    Ref<Text> levelText, categoryIcon;
    Ref<Node> completedIcon, lockedIcon, playIcon;
    Ref<Image> lockedBackground, lockedBackground_1;

    void Initialize(const int&) override {}
    void Setup(const int& levelIndex) override;
    void Removed() override {}
    void HideAllIcons();
    void SetCompleted();
    void SetLocked();
    void SetPlayable();
};

class LevelListScreen final : public Screen {
public:
    PoolTemplate levelListItemPrefab;  // builds a node with a `LevelListItem`
    Vec2 levelListItemSize{900, 200};
    Ref<Node> levelListContainer;
    Ref<ScrollView> levelListScrollRect;

    void Show(bool back, bool immediate, const ScreenData& data) override;
    void OnLevelListItemClicked(int levelIndex);
    RecyclableListHandler<int>* list() const { return levelListHandler_.get(); }

private:
    std::unique_ptr<RecyclableListHandler<int>> levelListHandler_;
};

}  // namespace zirra::wordsearch
