/*
 * Fills the shell's lists with pooled rows and carries the player's choice from one screen to the
 * next. Showing a screen returns its rows to the pool and calls the subclass's `FillRows`, which
 * takes rows back, sets their looks from the hub's progress and the game's manager, and stores
 * what a click will need. A click comes back through `OnListItemClicked`, which passes the game
 * pointer, and after it the category index, as screen data. The next screen reads them by position
 * and exact type, so sender and reader must agree on both.
 */
#include "framework/pack/ui/pack_screens.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/ui/screen_manager.h"

namespace zirra {

namespace {

PuzzlePackGameManager* Hub() {
    return PuzzlePackGameManager::Instance();
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetColor(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The cast matches the exact type only: an item stored as a `const PackGameInfo*` or as a
// `PackGameInfo` value gives null here, just as a missing item does.
PackGameInfo* GameAt(const ScreenData& data, size_t index) {
    if (data.size() <= index) return nullptr;
    if (auto* game = std::any_cast<PackGameInfo*>(&data[index])) return *game;
    return nullptr;
}

}  // namespace

void PackGameListItem::Setup(PackGameInfo& game) {
    SetText(nameText, game.name);
    SetColor(bkgImage, game.color);
    if (iconImage) {
        iconImage->SetSprite(game.icon);
        // Set both ways because rows are reused: one that last stood for a game without an icon
        // has to get its image node back.
        iconImage->node().SetActive(bool(game.icon));
    }
    UpdateUI(game);
}

void PackGameListItem::UpdateUI(PackGameInfo& game) {
    PuzzlePackGameManager* hub = Hub();
    IPackGameManager* manager = game.GameManager();
    if (!hub || !manager) return;
    const int index = manager->PackGameIndex();
    const int categories = int(manager->GetPackCategories().size());
    int completed = 0, done = 0, total = 0;
    for (int c = 0; c < categories; ++c) {
        completed += hub->IsPackCategoryComplete(index, c) ? 1 : 0;
        // The hub gives the highest completed index, or -1 for none, so adding 1 turns it into a
        // count. With two categories at 4 and -1, `done` is 5 + 0 = 5.
        done += hub->GetLastCompletedCategoryLevelIndex(index, c) + 1;
        total += int(manager->GetPackCategoryLevels(c).size());
    }
    SetText(categoriesCompletedText, std::to_string(completed) + "/" + std::to_string(categories));
    SetText(levelsCompletedText, std::to_string(done) + "/" + std::to_string(total));
}

void PackCategoryListItem::Setup(const PackGameInfo& game, const PackCategoryInfo& category, bool isComplete) {
    SetText(nameText, category.name);
    SetColor(bkgImage, game.color);
    SetShown(completedIconFilled, isComplete);
}

void PackLevelListItem::Setup(const PackGameInfo& game, int levelIndex, bool isComplete, bool isLocked) {
    SetText(levelNumberText, std::to_string(levelIndex + 1));
    // The full colour is written for unlocked rows too, since a reused row may still be faded from
    // standing for a locked level.
    SetColor(bkgImage, isLocked ? game.color.WithAlpha(0.45f) : game.color);
    if (levelHeaderText) levelHeaderText->node().SetActive(!isLocked);
    if (levelNumberText) levelNumberText->node().SetActive(!isLocked);
    SetShown(completeIcon, isComplete);
    SetShown(lockedIcon, isLocked);
    // A locked row cannot be clicked.
    if (Button* button = UIButton()) button->SetInteractable(!isLocked);
}

void PackListScreen::Initialize() {
    Screen::Initialize();
    // Without a container or a template there is no pool, and `OnShowing` then leaves the list
    // alone. Otherwise one row is built ahead and the rest as `FillRows` asks for them.
    if (listContainer && listItemTemplate)
        pool_ = std::make_unique<ObjectPool>(world(), listItemTemplate, 1, listContainer.get());
}

void PackListScreen::OnShowing() {
    Screen::OnShowing();
    if (!pool_ || !listContainer) return;
    // Must come before `FillRows`: rows still marked as taken would stay in the list beside the
    // new ones. Rows the new list doesn't need simply remain hidden in the pool.
    pool_->ReturnAllObjectsToPool();
    FillRows();
}

void PackListScreen::Wire(ClickableListItem& row) {
    // Reused rows keep the order they are taken in.
    row.node().SetAsLastSibling();
    // The handler lives in the row, so it holds a `Ref` and checks it instead of capturing `this`.
    // It is assigned, not added, so a row taken many times still reports a click once.
    Ref<PackListScreen> self = *this;
    row.OnListItemClicked = [self](int index, const std::any& data) {
        if (self) self->OnListItemClicked(index, data);
    };
}

void PackMainScreen::FillRows() {
    PuzzlePackGameManager* hub = Hub();
    if (!hub) return;
    for (PackGameInfo& game : hub->packGameInfos)
        if (PackGameListItem* row = TakeRow<PackGameListItem>()) {
            row->Setup(game);
            // A pointer into the hub's vector, which also travels on as screen data. Adding or
            // removing games while a row or screen holds it could leave it dangling.
            row->Data = &game;
        }
}

void PackMainScreen::OnListItemClicked(int, const std::any& data) {
    // The row's `Data` is handed on as it is, which makes the game pointer item 0, where `GameAt`
    // looks for it.
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(kPackCategoriesScreen, ScreenData{data});
}

PackGameInfo* PackCategoryScreen::SelectedGameInfo() {
    return GameAt(data(), 0);
}

void PackCategoryScreen::FillRows() {
    PuzzlePackGameManager* hub = Hub();
    PackGameInfo* game = SelectedGameInfo();
    IPackGameManager* manager = game ? game->GameManager() : nullptr;
    if (!hub || !manager) return;
    const std::vector<PackCategoryInfo> categories = manager->GetPackCategories();
    for (size_t i = 0; i < categories.size(); ++i)
        if (PackCategoryListItem* row = TakeRow<PackCategoryListItem>()) {
            row->Setup(*game, categories[i], hub->IsPackCategoryComplete(manager->PackGameIndex(), int(i)));
            // The place in `GetPackCategories` is the category's identity from here on: the hub's
            // progress, the levels screen and `BeginLevel` all take this number.
            row->Index = int(i);
            row->Data = categories[i];
        }
}

void PackCategoryScreen::OnListItemClicked(int index, const std::any&) {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->Show(kPackLevelsScreen, ScreenData{SelectedGameInfo(), index});
}

PackGameInfo* PackLevelScreen::SelectedGameInfo() {
    return GameAt(data(), 0);
}

// Falls back to the first category when the second item is missing or isn't an `int`.
int PackLevelScreen::SelectedCategoryIndex() const {
    if (data().size() < 2) return 0;
    const int* index = std::any_cast<int>(&data()[1]);
    return index ? *index : 0;
}

void PackLevelScreen::FillRows() {
    PuzzlePackGameManager* hub = Hub();
    PackGameInfo* game = SelectedGameInfo();
    IPackGameManager* manager = game ? game->GameManager() : nullptr;
    if (!hub || !manager) return;
    const int category = SelectedCategoryIndex();
    const int last = hub->GetLastCompletedCategoryLevelIndex(manager->PackGameIndex(), category);
    const int levels = int(manager->GetPackCategoryLevels(category).size());
    for (int i = 0; i < levels; ++i)
        if (PackLevelListItem* row = TakeRow<PackLevelListItem>()) {
            // Levels open one past the highest completed. With `last` at 2, rows 0 to 2 are
            // complete, 3 is open and 4 onward are locked; with -1, only row 0 is open.
            row->Setup(*game, i, i <= last, i > last + 1);
            row->Index = i;
            row->Data = PackCategoryLevelInfo{};
        }
}

void PackLevelScreen::OnListItemClicked(int index, const std::any&) {
    PackGameInfo* game = SelectedGameInfo();
    IPackGameManager* manager = game ? game->GameManager() : nullptr;
    if (!manager) return;
    const std::string screen = game->gameScreenId;
    // The level is begun before the switch, so the game's screen is asked for only once its
    // manager has been given the level.
    manager->BeginLevel(SelectedCategoryIndex(), index);
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(screen);
}

}  // namespace zirra
