#pragma once

// The shell's three list screens: the hosted games ("main"), the chosen game's categories ("pack-categories") and
// the chosen category's levels ("pack-category-levels"). Each rebuilds its rows from its pool every time it shows,
// so counts, marks and locks always follow the hub. Choosing an unlocked level begins it and shows its game.

#include <memory>
#include <string>

#include "framework/pack/pack_game.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/clickable_list_item.h"
#include "framework/ui/screen.h"

namespace zirra {

class Image;
class Text;

inline constexpr const char* kPackCategoriesScreen = "pack-categories";
inline constexpr const char* kPackLevelsScreen = "pack-category-levels";

class PackGameListItem final : public ClickableListItem {
public:
    Ref<Text> nameText, categoriesCompletedText, levelsCompletedText;
    // The icon stands only for a game that has one.
    Ref<Image> bkgImage, iconImage;

    void Setup(PackGameInfo& game);
    // "completed/all" categories and levels.
    void UpdateUI(PackGameInfo& game);
};

class PackCategoryListItem final : public ClickableListItem {
public:
    Ref<Text> nameText;
    Ref<Image> bkgImage;
    Ref<Node> completedIconFilled;

    void Setup(const PackGameInfo& game, const PackCategoryInfo& category, bool isComplete);
};

class PackLevelListItem final : public ClickableListItem {
public:
    // The header over the number ("Level"), shown with it.
    Ref<Text> levelHeaderText, levelNumberText;
    Ref<Image> bkgImage;
    Ref<Node> completeIcon, lockedIcon;

    void Setup(const PackGameInfo& game, int levelIndex, bool isComplete, bool isLocked);
};

// What the three screens share: the rows' container, template and pool.
class PackListScreen : public Screen {
public:
    Ref<Node> listContainer;
    PoolTemplate listItemTemplate;

    void Initialize() override;

protected:
    void OnShowing() override;
    virtual void FillRows() = 0;
    virtual void OnListItemClicked(int index, const std::any& data) = 0;
    // A row from the pool, wired to this screen's click.
    template <class Row>
    Row* TakeRow() {
        Row* row = pool_ ? pool_->GetObject(*listContainer).Get<Row>() : nullptr;
        if (row) Wire(*row);
        return row;
    }

private:
    void Wire(ClickableListItem& row);
    std::unique_ptr<ObjectPool> pool_;
};

class PackMainScreen final : public PackListScreen {
protected:
    void FillRows() override;
    void OnListItemClicked(int index, const std::any& data) override;
};

class PackCategoryScreen final : public PackListScreen {
public:
    // The first item of the screen's data, when it is a game.
    PackGameInfo* SelectedGameInfo();

protected:
    void FillRows() override;
    void OnListItemClicked(int index, const std::any& data) override;
};

class PackLevelScreen final : public PackListScreen {
public:
    PackGameInfo* SelectedGameInfo();
    int SelectedCategoryIndex() const;

protected:
    void FillRows() override;
    void OnListItemClicked(int index, const std::any& data) override;
};

}  // namespace zirra
