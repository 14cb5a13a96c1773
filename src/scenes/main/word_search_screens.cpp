// The word-search screens of the main scene: the category menu ("categories"), the level list ("levels") and the
// game ("game") with its grid, word list, hints and journey timer, the bar over them, and the manager's scene
// values. The popups are built in word_search_popups.cpp.

#include "scenes/main/word_search_screens.h"

#include "engine/data/folders.h"
#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/box_layout.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "framework/utilities.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/word_search_parts.h"
#include "wordsearch/countdown_timer.h"
#include "wordsearch/difficulties.h"
#include "wordsearch/ui/category_list_item.h"
#include "wordsearch/ui/category_screen.h"
#include "wordsearch/ui/game_screen.h"
#include "wordsearch/ui/level_list_screen.h"
#include "wordsearch/ui/top_bar.h"
#include "wordsearch/word_list.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

using namespace wordsearch;

namespace {

// Prices in coins. A theme's level pays 5 (10 after a video), so a letter is within reach every three levels
// and a word every five; the themes for coins (60 and 90) every twelve to eighteen.
constexpr int kWordHintCost = 25;
constexpr int kLetterHintCost = 15;

// The capsules of selections and found words, in the look's colours.
const std::vector<Color> kHighlightColors = {kit::colors::Pink, kit::colors::Green, kit::colors::Blue,
                                             kit::colors::Orange, kit::colors::Violet};

// Shows the countdown's time left as mm:ss.
struct TimeLeft final : Component {
    Ref<CountdownTimer> timer;
    Ref<Text> text;
    void LateUpdate() override {
        if (timer && text) text->SetText(Utilities::FormatTimer(std::max(0.0, timer->gameTime)));
    }
};

// Keeps the word list inside its card: more rows for more words, and a smaller scale where they are still too
// wide.
struct FitWordList final : Component {
    Ref<Node> container;
    Ref<WordListLayoutGroup> layout;
    float width = 0, height = 0;
    void LateUpdate() override {
        if (!container || !layout) return;
        int words = 0;
        for (size_t i = 0; i < container->childCount(); ++i) words += container->child(i).activeSelf() ? 1 : 0;
        const int rows = words <= 4 ? 1 : words <= 10 ? 2 : 3;
        if (layout->rows != rows) {
            layout->rows = rows;
            LayoutSystem::MarkDirty(*container);
        }
        const Vec2 size = container->size();
        const float scale = std::min({1.f, size.x > 0 ? width / size.x : 1.f, size.y > 0 ? height / size.y : 1.f});
        if (std::abs(container->scale().x - scale) > 1e-3f) container->SetScale(scale);
    }
};

// The bar's title: the level over the category's name on the board, the name alone and larger elsewhere. Sits
// on the level's label, which the bar shows and hides.
struct ShareTitle final : Component {
    Ref<Text> name;

protected:
    void OnEnable() override { Lay(true); }
    void OnDisable() override { Lay(false); }

private:
    void Lay(bool underLevel) {
        Text* text = name.get();
        if (!text) return;
        Node& box = *text->node().parent();
        box.SetAnchors({0, 0}, {1, underLevel ? 0.45f : 1.f});
        box.SetOffsets({0, 0}, {0, 0});
        const float size = underLevel ? kit::sizes::Small : kit::sizes::Body;
        text->SetAutoSize(size * 0.6f, size);
    }
};

// A scroll view filling `parent`, whose content the recycling lists fill.
ScrollView& ListView(Node& parent) {
    Node& view = parent.AddChild("list");
    view.Stretch();
    return kit::ScrollArea(view);
}

Text& Heading(Node& screen, const std::string& key) {
    Node& title = Place(screen, "title", {0.5f, 1}, {0, -250}, {900, 110});
    Text& text = kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::White);
    kit::Localize(text, key);
    return text;
}

void BuildCategories(MainScene& main) {
    MainScreen& screen = AddScreenOf<MainScreen>(main.frame, kCategoriesScreen);
    Heading(screen.node(), "WordSearch_Categories_ID");
    Node& area = screen.node().AddChild("categories");
    area.Stretch({60, 60}, {60, 330});
    ScrollView& scroll = ListView(area);
    screen.categoryListItemPrefab = BuildCategoryRow;
    screen.categoryListItemSize = kCategoryRowSize;
    screen.categoryListContainer = scroll.content;
    screen.categoryListScrollRect = scroll;
}

void BuildLevelRow(Node& row) {
    row.SetSize(kLevelRowSize);
    row.Add<Button>();
    LevelListItem& item = row.Add<LevelListItem>();
    Node& card = row.AddChild("tile");
    card.Stretch({0, 12}, {0, 12});
    item.lockedBackground_1 = kit::Panel(card, "edge", kit::colors::Green);
    Image& face = kit::Panel(card, "face", kit::colors::Green);
    face.node().Stretch({0, kit::sizes::Lip}, {0, 0});
    item.lockedBackground = face;
    Ref<LevelListItem> self = item;
    Button& press = card.Add<Button>();
    press.targetGraphic = face;
    press.onClick.Subscribe([self] {
        if (LevelListItem* i = self.get()) i->OnButtonClicked();
    });
    Node& icon = Place(face.node(), "icon", {0, 0.5f}, {100, 0}, {130, 130});
    item.categoryIcon = kit::Glyph(icon, "glyph", "", 96);
    Node& label = face.node().AddChild("level");
    label.Stretch({200, 0}, {200, 0});
    item.levelText = kit::Label(label, "text", "", kit::sizes::Heading, kit::colors::White, HorizontalAlign::Left);
    const auto state = [&](const char* name, const std::string& glyph, Ref<Node>& slot) {
        Node& n = Place(face.node(), name, {1, 0.5f}, {-100, 0}, {120, 120});
        kit::Glyph(n, "glyph", glyph, 84);
        slot = n;
    };
    state("completed", "⭐", item.completedIcon);
    state("locked", kit::icons::Lock, item.lockedIcon);
    state("play", "▶️", item.playIcon);
}

void BuildLevels(MainScene& main) {
    LevelListScreen& screen = AddScreenOf<LevelListScreen>(main.frame, "levels");
    Heading(screen.node(), "WordSearch_Levels_ID");
    Node& area = screen.node().AddChild("levels");
    area.Stretch({60, 60}, {60, 330});
    ScrollView& scroll = ListView(area);
    screen.levelListItemPrefab = BuildLevelRow;
    screen.levelListItemSize = kLevelRowSize;
    screen.levelListContainer = scroll.content;
    screen.levelListScrollRect = scroll;
}

// One word of the list: a capsule of the level's colour with the word, faded and struck through once found.
// Two rows of chips fill the card's height; a longer list is scaled down to fit.
constexpr float kChipHeight = 96, kChipText = 42;  // canvas units
void BuildWordChip(Node& chip) {
    auto& item = chip.Add<WordListItem>();
    chip.Add<LayoutElement>().SetPreferredHeight(kChipHeight);
    Image& background = chip.Add<Image>(art::Capsule(kChipHeight), Image::Type::Sliced);
    background.SetRaycastTarget(false);
    item.imageWord_BG = background;
    Node& word = chip.AddChild("word");
    word.Stretch({30, 0}, {30, 0});
    Text& text = word.Add<Text>();
    text.SetFont(FontFace::Text);
    // The chip is as wide as the word; where its scale makes the glyphs round a little wider, the word gives way.
    text.SetAutoSize(kChipText * 0.9f, kChipText);
    text.SetColor(kit::colors::White);
    text.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    item.wordText = text;
    auto& layout = chip.Add<HorizontalLayout>();
    layout.SetPadding({30, 30, 0, 0});
    layout.SetChildAlignment(Alignment::MiddleCenter);
    Node& found = chip.AddChild("found");
    found.Stretch();
    found.Add<LayoutElement>().SetIgnoreLayout(true);
    Image& veil = found.Add<Image>(art::Capsule(kChipHeight), Image::Type::Sliced);
    veil.SetColor(kit::colors::White.WithAlpha(0.55f));
    Node& strike = found.AddChild("strike");
    strike.SetAnchors({0, 0.5f}, {1, 0.5f});
    strike.SetOffsets({24, -3}, {-24, 3});
    strike.Add<Image>().SetColor(kit::colors::Ink.WithAlpha(0.7f));
    strike.Get<Image>()->SetRaycastTarget(false);
    item.foundIndicator = found;
}

void BuildGame(MainScene& main) {
    WordSearchGameManager& game = *main.wordSearch;
    GameScreen& screen = AddScreenOf<GameScreen>(main.frame, kGameScreenId);
    Node& s = screen.node();
    kit::Background(s, "game");
    Node& managers = *game.node().parent();

    // The journey's clock: a bar of the time left and the time itself.
    Node& timer = Place(s, "timer", {0.5f, 1}, {-80, -215}, {800, 40});
    kit::Panel(timer, "track", kit::colors::Glass, 20).SetRaycastTarget(false);
    Node& fill = timer.AddChild("fill");
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    kit::Panel(fill, "gold", kit::colors::Gold, 20).SetRaycastTarget(false);
    Slider& bar = timer.Add<Slider>();
    bar.fillRect = fill;
    bar.SetInteractable(false);
    Node& clock = Place(s, "time", {0.5f, 1}, {420, -215}, {180, 70});
    Text& clockText = kit::Label(clock, "text", "00:00", kit::sizes::Small, kit::colors::White);
    CountdownTimer& countdown = managers.AddChild("countdown").Add<CountdownTimer>();
    TimeLeft& left = clock.Add<TimeLeft>();
    left.timer = countdown;
    left.text = clockText;
    game.timer_TimeAttack = countdown;
    game.sliderTimer_TimeAttack = bar;
    game.gameobject_Timer_TimeAttack = timer;
    game.gameobject_Timer = clock;
    timer.SetActive(false);
    clock.SetActive(false);

    // The words to find, on a pale card.
    Node& words = Place(s, "words", {0.5f, 1}, {0, -395}, {960, 250});
    kit::Panel(words, "card", kit::colors::White.WithAlpha(0.88f), 44).SetRaycastTarget(false);
    Node& chips = words.AddChild("chips");
    chips.SetPivot({0.5f, 0.5f});
    auto& rows = chips.Add<WordListLayoutGroup>();
    rows.spacing = 14;
    rows.rows = 2;
    chips.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize, ContentSizeFitter::Fit::PreferredSize);
    chips.Add<CanvasGroup>();
    FitWordList& fit = words.Add<FitWordList>();
    fit.container = chips;
    fit.layout = rows;
    fit.width = 920;
    fit.height = 226;
    WordList& list = managers.AddChild("word list").Add<WordList>();
    list.wordListContainer = chips;
    list.wordListItemPrefab = BuildWordChip;
    list.wordListCanvasGroup = chips.Get<CanvasGroup>();
    game.wordList = list;

    // The letters of the run being dragged, in its colour.
    Node& bubble = Place(s, "selected", {0.5f, 1}, {0, -580}, {520, 96});
    Node& bubbleBody = bubble.AddChild("bubble");
    bubbleBody.Stretch();
    Image& bubbleImage = bubbleBody.Add<Image>(art::Capsule(96), Image::Type::Sliced);
    bubbleImage.SetRaycastTarget(false);
    Text& bubbleText = kit::Label(bubbleBody, "text", "", kit::sizes::Body, kit::colors::White);
    SelectedWord& selected = bubble.Add<SelectedWord>();
    selected.selectedWordText = bubbleText;
    selected.selectedWordContainer = bubbleBody;
    selected.selectedWordBkgImage = bubbleImage;
    selected.Clear();

    // The board: a white rounded card with the grid inside.
    Node& board = kit::Card(s, "board", 48);
    board.SetAnchoredPosition({0, -150});
    board.SetSize({980, 980});
    Node& gridNode = board.AddChild("grid");
    gridNode.Stretch({30, 30}, {30, 30});
    CharacterGrid& grid = gridNode.Add<CharacterGrid>();
    grid.maxCellSize = 130;
    grid.letterFont = FontFace::Text;
    grid.letterFontSize = 70;
    grid.letterColor = kit::colors::Ink;
    grid.letterHighlightedColor = kit::colors::White;
    grid.highlightPosition = CharacterGrid::HighlighPosition::BelowLetters;
    grid.highlightExtraSize = -16;
    grid.highlightColors = kHighlightColors;
    grid.highlightLetterSize = 96;
    grid.highlightLetterColor = kit::colors::Gold.WithAlpha(0.6f);
    grid.selectedWord = selected;
    game.characterGrid = grid;
    Node& loading = Place(board, "loading", {0.5f, 0.5f}, {0, 0}, {600, 120});
    kit::Localize(kit::Label(loading, "text", "", kit::sizes::Body, kit::colors::Violet), "WordSearch_Making_ID");
    loading.SetActive(false);
    game.loadingIndicator = loading;

    // The two hints, each with its price.
    Node& hints = Place(s, "hints", {0.5f, 0}, {0, 150}, {1000, kit::sizes::Button + 10});
    Ref<WordSearchGameManager> manager = game;
    const auto hint = [&](const char* name, const char* emoji, const char* key, float x,
                          void (WordSearchGameManager::*use)(), Ref<Text>& price) {
        Node& slot = Place(hints, name, {0.5f, 0.5f}, {x, 0}, {390, kit::sizes::Button});
        auto parts = kit::ChunkyButton(slot, "button", "", kit::Tone::Gold, [manager, use] {
            if (WordSearchGameManager* m = manager.get()) (m->*use)();
        });
        parts.node->Stretch();
        parts.label->node().SetAnchors({0, 0}, {0.72f, 1});
        parts.label->node().SetOffsets({16, 0}, {0, 0});
        const std::string icon = emoji;
        kit::Localize(*parts.label, key, [icon](const std::string& text) { return icon + " " + text; });
        Node& cost = parts.face->AddChild("price");
        cost.SetAnchors({0.7f, 0}, {1, 1});
        cost.SetOffsets({0, 0}, {-16, 0});
        price = kit::Label(cost, "text", "", kit::sizes::Body, kit::Colors(kit::Tone::Gold).text);
    };
    hint("word hint", "💡", "WordSearch_Hint_Word_ID", -300, &WordSearchGameManager::HintHighlightWord,
         screen.wordHintCostText);
    hint("letter hint", "🔍", "WordSearch_Hint_Letter_ID", 300, &WordSearchGameManager::HintHighlightLetter,
         screen.letterHintCostText);

    // Where the player's pet stands, between the hints: on a tall board any spot beside the grid would hide
    // letters. The home's pet display fills it.
    Node& pet = Place(s, "pet", {0.5f, 0}, {0, 150}, {160, 160});
    pet.SetActive(true);
}

// The bar over the word-search screens.
void BuildTopBar(MainScene& main) {
    Node& bar = main.frame.canvas->AddChild("top bar");
    // Over the screens, under the popups.
    bar.SetSiblingIndex(int(main.frame.popups->parent()->childCount()) - 2);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({0, -190}, {0, 0});
    TopBar& top = bar.Add<TopBar>();
    top.homeScreenId = main.frame.screenManager->HomeScreenId();
    top.menuScreenId = kCategoriesScreen;

    Node& back = Place(bar, "back", {0, 0.5f}, {100, -10}, {120, 120});
    auto backButton = kit::RoundButton(back, "button", kit::icons::Back, kit::Tone::Glass, [] {
        // On a board the bar's back pauses it: the pause popup resumes or gives up.
        ScreenManager* screens = ScreenManager::Instance();
        if (screens && screens->CurrentScreenId() == kGameScreenId) {
            if (PopupManager* popups = PopupManager::Instance()) popups->Show("level_pause");
        } else if (screens) {
            screens->Back();
        }
    });
    backButton.node->Stretch();
    top.backButton = back.Add<CanvasGroup>();

    // What shows away from home: the title and the wallet. The home screen has its own.
    Node& away = bar.AddChild("away");
    away.Stretch();
    top.categoryContainer = away.Add<CanvasGroup>();
    top.categoryContainer->SetAlpha(0);
    top.categoryContainer->blocksRaycasts = false;
    top.mainScreenContainer = bar.AddChild("home").Add<CanvasGroup>();
    Node& heading = away.AddChild("title");
    heading.Stretch({200, 20}, {330, 20});
    Node& level = heading.AddChild("level");
    level.SetAnchors({0, 0.38f}, {1, 1});
    level.SetOffsets({0, 0}, {0, 0});
    top.levelNumberText = kit::Label(level, "text", "", kit::sizes::Heading, kit::colors::White);
    Node& name = heading.AddChild("name");
    name.Stretch();  // alone until a board shows the level above it
    top.categoryNameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::White);
    auto& share = top.levelNumberText->node().Add<ShareTitle>();
    share.name = top.categoryNameText;
    top.levelNumberText->node().SetActive(false);

    Node& wallet = away.AddChild("wallet");
    wallet.SetAnchors({1, 0}, {1, 1});
    wallet.SetPivot({1, 0.5f});
    wallet.SetOffsets({-300, 20}, {-30, -20});
    auto coins = kit::Pill(wallet, "coins", "🪙", "");
    coins.node->SetAnchors({0, 0.5f}, {1, 1});
    coins.node->SetOffsets({0, 2}, {0, 0});
    auto keys = kit::Pill(wallet, "keys", "🗝️", "");
    keys.node->SetAnchors({0, 0}, {1, 0.5f});
    keys.node->SetOffsets({0, 0}, {0, -2});
    top.coinAmountText = *coins.value;
    top.keyAmountText = *keys.value;
}

}  // namespace

Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(at);
    return node;
}

void BuildWordSearchGame(MainScene& main) {
    WordSearchGameManager& game = *main.wordSearch;
    if (const ContentFolder* content = main.frame.canvas->world().services().Get<ContentFolder>();
        content && !content->path.empty()) {
        Difficulties difficulties = LoadDifficulties(content->path / "wordsearch");
        game.difficultyInfos = std::move(difficulties.rows);
        if (!difficulties.characters.empty()) game.characters = std::move(difficulties.characters);
    }
    game.coinCostWordHint = kWordHintCost;
    game.coinCostLetterHint = kLetterHintCost;
    // A popup over the board stops its clock; the last one to close lets it go on.
    Ref<WordSearchGameManager> manager = game;
    Ref<PopupManager> popups = *main.frame.popupManager;
    main.frame.seams->resumeCountdown = [manager, popups] {
        WordSearchGameManager* m = manager.get();
        PopupManager* p = popups.get();
        if (!m || !p) return;
        for (const PopupInfo& info : p->popupInfos)
            if (Popup* popup = info.popup.get())
                if (popup->state() == Popup::State::Showing || popup->state() == Popup::State::Shown) return;
        m->StartTimer_TimeAttack();
    };
    BuildGame(main);
    BuildWordSearchPopups(main);
}

void BuildWordSearchScreens(MainScene& main) {
    BuildCategories(main);
    BuildLevels(main);
    BuildWordSearchGame(main);
    BuildTopBar(main);
}

}  // namespace zirra
