// The word-blocks screen "game": the hint, the words to find, the letters being dragged, the tile grid, the hint
// buttons under it and the overlay of a completed level.

#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "scenes/blocks/blocks_layout.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "wordblocks/views/game_controller.h"
#include "wordblocks/views/grid_handler.h"
#include "wordblocks/views/hint_buttons.h"
#include "wordblocks/views/letter_tile.h"
#include "wordblocks/views/level_complete_handler.h"
#include "wordblocks/views/selected_word_handler.h"
#include "wordblocks/views/word_list_handler.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra {

namespace {

using namespace wordblocks;
using blocks::Band;
using blocks::Place;

// Both sizes are used twice: the prefab sets one on its node, and BuildBlocksGameScreen gives the
// same one to the handler that lays the tiles out. Keep the two uses on one constant, or the
// spacing no longer fits the tiles.
constexpr Vec2 kTile{150, 150};
constexpr Vec2 kWordTile{100, 100};

// A grid tile: a chunky rounded square with a darker lip, its colours from the theme.
void GridTile(Node& node) {
    node.SetSize(kTile);
    auto& tile = node.Add<GridLetterTile>();
    Node& body = node.AddChild("tile");
    // The 5-unit inset leaves a 140-unit body in the 150-unit tile, so tiles set edge to edge
    // still show a 10-unit gap.
    body.Stretch({5, 5}, {5, 5});
    tile.letterTileObj = body;
    Image& lip = kit::Panel(body, "lip", colors::White, 30);
    lip.SetRaycastTarget(false);
    tile.lipImage = lip;
    Image& face = kit::Panel(body, "face", colors::White, 30);
    // The face ends 12 units above the body's bottom, and that strip is where the lip shows. The
    // lip has to be added before the face, as later siblings draw over earlier ones.
    face.node().Stretch({0, 12}, {0, 0});
    face.SetRaycastTarget(false);
    tile.bkgImage = face;
    Text& letter = kit::Label(face.node(), "letter", "", 88, kit::colors::Ink);
    tile.letterText = letter;
    // The tile carries theme ids, not colours: one face and letter pair each for a tile at rest, a
    // selected one and a hinted one. An id has to be spelled as the themes spell it.
    tile.normalBkgColorThemeId = "tile_face";
    tile.normalLetterColorThemeId = "tile_letter";
    tile.selectedBkgColorThemeId = "tile_selected_face";
    tile.selectedLetterColorThemeId = "tile_selected_letter";
    tile.hintBkgColorThemeId = "tile_hint_face";
    tile.hintLetterColorThemeId = "tile_hint_letter";
}

// A word-list tile: a dark placeholder until its letter shows on a gold tile.
void WordTile(Node& node) {
    node.SetSize(kWordTile);
    auto& tile = node.Add<WordLetterTile>();
    // The blank and the lettered body are siblings with the same 4-unit inset, so one takes the
    // other's exact place when WordLetterTile swaps them.
    Node& blank = node.AddChild("blank");
    blank.Stretch({4, 4}, {4, 4});
    kit::Panel(blank, "face", kit::colors::Ink.WithAlpha(0.35f), 18);
    tile.blankTileObj = blank;
    Node& body = node.AddChild("tile");
    body.Stretch({4, 4}, {4, 4});
    tile.letterTileObj = body;
    Image& face = kit::Panel(body, "face", kit::colors::Gold, 18);
    tile.bkgImage = face;
    Node& letterNode = body.AddChild("letter");
    letterNode.Stretch();
    Text& letter = kit::Label(letterNode, "text", "", 66, kit::colors::Ink);
    tile.letterText = letter;
    // Unlike the grid tile, this one gets fixed colours, ink for a found letter and white for a
    // hinted one, so a change of theme leaves them as they are.
    tile.letterColor = kit::colors::Ink;
    tile.hintLetterColor = colors::White;
}

// The bare letter GameController gets as flyingLetterPrefab. Its 150-unit box and 88-point text
// repeat the grid tile's, so that it looks like the letter on the board; change them together.
void FlyingLetter(Node& node) {
    node.SetSize({150, 150});
    kit::Label(node, "text", "", 88, kit::colors::Ink).SetShadow({0, -4}, colors::White.WithAlpha(0.6f));
}

// A round hint button with its stock on a badge, or its price once the stock is used up.
HintButton& Hint(Node& row, const char* id, const char* emoji, float x, WordBlocksGameManager& game) {
    // The callers place the buttons 220 apart (-330, -110, 110, with the extra-words button at
    // 330), which leaves 70 units between two 150-unit buttons.
    Node& place = Place(row, id, {0.5f, 0.5f}, {150, 150}, {x, 10});
    Ref<WordBlocksGameManager> manager = game;
    // Copied into a string so that the click handler owns its text and does not depend on how long
    // the caller's pointer lasts.
    std::string hintId = id;
    kit::RoundButton(place, "button", emoji, kit::Tone::Glass, [manager, hintId] {
        if (manager) manager->UseHint(hintId);
    }).node->Stretch();
    auto& hint = place.Add<HintButton>();
    hint.hintId = id;
    hint.manager = manager;
    // The stock and the price share one spot, 10 units under the middle of the button's bottom
    // edge, because one stands in for the other. The price pill is 200 wide and so overhangs the
    // button by 25 on each side, which still leaves 20 units between two prices at the 220 step.
    auto amount = kit::Pill(place, "amount", "", "0", kit::colors::Gold, kit::colors::Ink);
    amount.node->SetAnchors({0.5f, 0}, {0.5f, 0});
    amount.node->SetSize({110, 60});
    amount.node->SetAnchoredPosition({0, -10});
    hint.amountContainer = amount.node;
    hint.amountText = *amount.value;
    auto cost = kit::Pill(place, "cost", "🪙", "0", kit::colors::Gold, kit::colors::Ink);
    cost.node->SetAnchors({0.5f, 0}, {0.5f, 0});
    cost.node->SetSize({200, 66});
    cost.node->SetAnchoredPosition({0, -10});
    hint.costContainer = cost.node;
    hint.costText = *cost.value;
    return hint;
}

// Builds the overlay of a completed level and binds it both ways: the next button calls the
// controller, and the controller gets the overlay as levelCompleteHandler. It is added to the
// screen after the board and the hint buttons, so it draws over both.
void Overlay(Node& screen, GameController& controller, WordBlocksGameManager& game) {
    Node& root = screen.AddChild("level complete");
    root.Stretch();
    auto& overlay = root.Add<LevelCompleteHandler>();
    overlay.manager = game;
    Node& veil = root.AddChild("veil");
    // Negative margins carry the veil 20 units past the screen on each side, so that no uncovered
    // edge shows.
    veil.Stretch({-20, -20}, {-20, -20});
    veil.Add<Image>().SetColor(kit::colors::Veil);
    Node& card = kit::Card(root, "card", 56);
    card.SetSize({860, 980});
    card.SetAnchoredPosition({0, -40});
    Node& title = overlays::Row(card, "title", 60, {760, 120});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Title, kit::colors::Violet), "Blocks_Level_Complete_ID");
    Node& stars = overlays::Row(card, "stars", 200, {600, 140});
    kit::Glyph(stars, "glyph", "⭐⭐⭐", 120);
    Node& progress = overlays::Row(card, "progress", 380, {700, 240});
    overlay.rewardProgressSlider = progress;
    Node& packLabel = Band(progress, "label", 0, 70, 0);
    kit::Localize(kit::Label(packLabel, "text", "", kit::sizes::Small, kit::colors::SoftInk),
                  "Blocks_Pack_Progress_ID");
    auto bar = kit::ProgressBar(progress, "bar", kit::colors::Green);
    // The bar takes the 700-unit row less 260 on the right, so 440 wide, and runs from 80 to 150
    // below the row's top. The reward pill fills the last 240 units, which leaves a gap of 20, and
    // its centre at 115 is the bar's own middle.
    bar.node->SetAnchors({0, 1}, {1, 1});
    bar.node->SetPivot({0.5f, 1});
    bar.node->SetOffsets({0, -150}, {-260, -80});
    overlay.rewardProgressText = *bar.label;
    // The bar's parts are plain pointers, so the closure also keeps a Ref to the bar's node and
    // tests it before Set touches them.
    Ref<Node> barRef = *bar.node;
    kit::BarParts fillOnly = bar;
    fillOnly.label = nullptr;  // the label shows the levels, not the fraction
    overlay.setProgress = [barRef, fillOnly](float fraction) mutable {
        if (barRef) fillOnly.Set(fraction);
    };
    Node& coins = Place(progress, "reward", {1, 1}, {240, 100}, {-120, -115});
    auto reward = kit::Pill(coins, "pill", "🪙", "x0", kit::colors::Gold, kit::colors::Ink);
    reward.node->Stretch();
    overlay.coinContainer = coins;
    overlay.coinAmountText = *reward.value;
    // Looked up by child name, so it depends on the pill calling its coin picture "icon".
    overlay.coinMarker = reward.node->Find("icon");
    // The names "next" and "button" are load-bearing: BuildBlocks gives no click sound to a node
    // "button" whose parent is "next". Renaming either would make this button click twice.
    Node& next = overlays::Row(card, "next", 700, {560, 170});
    Ref<GameController> ctrl = controller;
    auto button = kit::ChunkyButton(
        next, "button", "", kit::Tone::Green,
        [ctrl] {
            if (ctrl) ctrl->NextLevel();
        },
        "\xEE\x80\xB7");
    button.node->Stretch();
    overlay.nextLevelText = *button.label;
    controller.levelCompleteHandler = overlay;
}

}  // namespace

// Needs blocks.game with its playSound already set, as HostBlocksGame leaves it, because the
// controller takes playSound while the screen is built. On return blocks.controller is set and the
// manager can reach the board through its gameController hooks.
void BuildBlocksGameScreen(BlocksScene& blocks) {
    Screen& screen = blocks.frame.AddScreen(blocks.game->gameScreenId);
    Node& node = screen.node();
    WordBlocksGameManager& game = *blocks.game;

    // The hint, the words, the selected letters and the grid share this node's CanvasGroup, so
    // they can be faded as one. The hint buttons hang on the screen itself and stay outside it.
    Node& board = node.AddChild("board");
    board.Stretch();
    board.Add<CanvasGroup>();

    Node& hint = Band(board, "hint", 210, 96, 120);
    kit::Panel(hint, "pill", kit::colors::Glass, 48).SetRaycastTarget(false);
    Node& hintText = hint.AddChild("text");
    hintText.Stretch({30, 0}, {30, 0});
    Text& hintLabel = kit::Label(hintText, "label", "", kit::sizes::Small, colors::White);

    Node& words = Band(board, "words", 330, 290, 50);
    auto& list = words.Add<WordListHandler>();
    list.letterTilePrefab = WordTile;
    list.letterTileSize = kWordTile;
    list.spaceBetweenLetters = 6;
    list.spaceBetweenWords = 28;
    list.spaceBetweenRows = 14;
    list.tileSizes = {{3, 90}, {5, 76}, {7, 64}, {9, 56}};

    // Centred 690 below the top and 110 tall, the strip covers 635 to 745. That fits between the
    // word list, which ends at 330 + 290 = 620, and the grid, which starts at 770.
    Node& strip = Place(board, "selected", {0.5f, 1}, {520, 110}, {0, -690});
    kit::Panel(strip, "pill", colors::White, 55).SetRaycastTarget(false);
    auto& selected = strip.Add<SelectedWordHandler>();
    selected.selectedLettersText = kit::Label(strip, "letters", "", kit::sizes::Heading, kit::colors::Ink);

    Node& gridNode = board.AddChild("grid");
    gridNode.SetAnchors({0, 0}, {1, 1});
    // The grid takes the height that is left, from 770 below the top to 330 above the bottom. The
    // hint row ends 250 above the bottom, so 80 units stay free between them.
    gridNode.SetOffsets({40, 330}, {-40, -770});
    auto& grid = gridNode.Add<GridHandler>();
    grid.letterTilePrefab = GridTile;
    grid.tileSize = kTile;

    // Band pins a node to its parent's top, so the anchors, the pivot and the offsets are all
    // replaced here to hang the row from the bottom, 80 to 250 units up.
    Node& hints = Band(node, "hints", 0, 0);
    hints.SetAnchors({0, 0}, {1, 0});
    hints.SetPivot({0.5f, 0});
    hints.SetOffsets({0, 80}, {0, 250});
    Hint(hints, "shuffle", "🔀", -330, game);
    Hint(hints, "letter", "💡", -110, game);
    Hint(hints, "tile", "🎯", 110, game);
    Node& extra = Place(hints, "extra words", {0.5f, 0.5f}, {150, 150}, {330, 10});
    // The ring is 174 units across and lies behind the 150-unit button added after it, so just a
    // 12-unit rim is seen. The gold fill grows round that rim from the top, over the glass track.
    Node& ring = extra.AddChild("ring");
    ring.Stretch({-12, -12}, {-12, -12});
    Image& track = ring.Add<Image>(art::Circle());
    track.SetColor(kit::colors::Glass);
    track.SetRaycastTarget(false);
    Node& fillNode = ring.AddChild("fill");
    fillNode.Stretch();
    Image& fill = fillNode.Add<Image>(art::Circle(), Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    fill.SetFillOrigin(int(RadialOrigin::Top));
    fill.SetColor(kit::colors::Gold);
    fill.SetRaycastTarget(false);
    Ref<WordBlocksGameManager> manager = game;
    auto extraButton = kit::RoundButton(extra, "button", "⭐", kit::Tone::Glass, [manager] {
        if (manager) manager->ShowExtraWords();
    });
    extraButton.node->Stretch();
    auto& extraWords = extra.Add<ExtraWordsButton>();
    extraWords.manager = manager;
    Ref<Image> fillRef = fill;
    extraWords.progressRing = [fillRef](float fraction) {
        if (fillRef) fillRef->SetFillAmount(fraction);
    };

    auto& controller = node.Add<GameController>();
    blocks.controller = &controller;
    controller.boardContainer = board;
    controller.wordListHandler = list;
    controller.selectedWordHandler = selected;
    controller.gridHandler = grid;
    controller.levelHintText = hintLabel;
    controller.extraWordsMarker = extra;
    controller.extraWordsButton = extraWords;
    controller.manager = manager;
    controller.flyingLetterPrefab = FlyingLetter;
    controller.playSound = game.playSound;
    Ref<ScreenManager> screens = *blocks.frame.screenManager;
    Ref<WordBlocksGameManager> owner = game;
    // The popup is looked up when a level fails, not now: BuildBlocks makes the popups after this
    // screen. Back() runs only while the board is the current screen, since otherwise it would
    // take the player off some other one.
    controller.onLevelUnplayable = [screens, owner] {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("cannot_play");
        // Back from the board, when it is already on screen (a generator that gave none).
        if (screens && owner && screens->CurrentScreenId() == owner->gameScreenId) screens->Back();
    };
    Overlay(node, controller, game);
    // Comes after the bindings above and after Overlay, which sets levelCompleteHandler, so the
    // controller starts with all of its parts in place.
    controller.Initialize();

    Ref<GameController> ctrl = controller;
    // The manager knows the board only through these four hooks. Once the controller is gone,
    // SetupGame does nothing and the other three return false, the same answer as a board that
    // could not do what was asked.
    game.gameController.SetupGame = [ctrl](std::shared_ptr<LevelPlay> level) {
        if (ctrl) ctrl->SetupGame(std::move(level));
    };
    game.gameController.ShuffleBoard = [ctrl] { return ctrl && ctrl->ShuffleBoard(); };
    game.gameController.ShowLetterHint = [ctrl] { return ctrl && ctrl->ShowLetterHint(); };
    game.gameController.ShowTileHint = [ctrl] { return ctrl && ctrl->ShowTileHint(); };
}

}  // namespace zirra
