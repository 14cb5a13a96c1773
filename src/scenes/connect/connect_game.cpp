// The word-connect game screen: the crossword at the top, the strip of joined letters, the wheel of letters at
// the bottom with the shuffle and extra-words buttons on its left and the three hints on its right.

#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/screen.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "wordconnect/extra_words.h"
#include "wordconnect/helpers/scale_to_fit.h"
#include "wordconnect/letter_wheel.h"
#include "wordconnect/selected_letters.h"
#include "wordconnect/ui_controller.h"
#include "wordconnect/ui_line.h"
#include "wordconnect/word_board_grid.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {

namespace {

using wordconnect::WordConnectGameManager;

constexpr float kCellDesign = 200;    // a board cell's own side before it is scaled to the grid
constexpr float kLetterDesign = 170;  // a wheel letter's disc
constexpr float kWheelY = 470;        // the wheel's centre above the bottom
constexpr float kHintX = 110;         // the side buttons' centres from the edges

// A soft shadow that sets the strip off a background of its own colour, and fades with the strip's capsule.
class ShadowFollowsAlpha final : public Component {
public:
    Ref<Image> shadow, source;

protected:
    void LateUpdate() override {
        if (!shadow || !source) return;
        const float alpha = 0.35f * source->color().a;
        if (shadow->color().a != alpha) shadow->SetColor(kit::colors::Ink.WithAlpha(alpha));
    }
};

// A cell: a soft white tile, the pack's colour over it once found, its letter and a coin.
void BoardCell(Node& cell) {
    cell.SetSize({kCellDesign, kCellDesign});
    auto& item = cell.Add<wordconnect::WordBoardCell>();
    Node& lip = cell.AddChild("lip");
    lip.Stretch({0, -10}, {0, -4});
    kit::Panel(lip, "face", kit::colors::Ink.WithAlpha(0.18f), 36).SetRaycastTarget(false);
    Image& blank = kit::Panel(cell, "blank", kit::colors::White.WithAlpha(0.92f), 36);
    Ref<wordconnect::WordBoardCell> self = item;
    Button& button = blank.node().Add<Button>();
    button.onClick.Subscribe(item, [self] {
        if (self) self->OnClick();
    });
    Image& found = kit::Panel(cell, "found", kit::colors::Pink, 36);
    found.SetRaycastTarget(false);
    item.letterBackground = found;
    Node& coin = cell.AddChild("coin");
    coin.Stretch({30, 30}, {30, 30});
    kit::Glyph(coin, "glyph", "🪙", 120);
    item.coinObject = coin;
    Node& letter = cell.AddChild("letter");
    letter.Stretch();
    Text& text = kit::Label(letter, "text", "", 130, kit::colors::Ink);
    item.letterText = text;
    item.normalTextColor = kit::colors::Ink;
    item.foundTextColor = kit::colors::White;
}

// A wheel letter: a disc of the pack's colour behind it once joined.
void WheelLetter(Node& letter) {
    letter.SetSize({kLetterDesign, kLetterDesign});
    auto& item = letter.Add<wordconnect::LetterUI>();
    Node& disc = letter.AddChild("disc");
    disc.Stretch();
    Image& indicator = disc.Add<Image>(art::Circle());
    indicator.SetRaycastTarget(false);
    item.selectedIndicator = indicator;
    Text& text = kit::Label(letter, "text", "", 120, kit::colors::Ink);
    item.letterText = text;
}

// A round side button with an emoji and, under it, a badge with a price or a count.
Text* SideButton(Node& screen, const char* name, Vec2 at, Vec2 anchor, const char* emoji, std::function<void()> onClick,
                 bool badge) {
    Node& node = screen.AddChild(name);
    node.SetAnchors(anchor, anchor);
    node.SetSize({150, 150});
    node.SetAnchoredPosition(at);
    auto button = kit::RoundButton(node, "button", "", kit::Tone::Glass, std::move(onClick));
    button.node->Stretch();
    kit::Glyph(*button.face, "emoji", emoji, 84);
    if (!badge) return nullptr;
    Node& price = node.AddChild("badge");
    price.SetAnchors({0.5f, 0}, {0.5f, 0});
    price.SetSize({120, 58});
    price.SetAnchoredPosition({0, -6});
    kit::Panel(price, "face", kit::colors::Gold, 29).SetRaycastTarget(false);
    return &kit::Label(price, "text", "", kit::sizes::Tiny, kit::colors::Ink);
}

}  // namespace

void BuildConnectGame(ConnectScene& connect) {
    Screen& gameScreen = connect.frame.AddScreen(connect.ui->gameScreenId);
    Node& screen = gameScreen.node();
    WordConnectGameManager& game = *connect.game;
    wordconnect::UIController& ui = *connect.ui;

    Node& boardArea = screen.AddChild("board");
    boardArea.Stretch({50, 1040}, {50, 230});
    auto& board = boardArea.Add<wordconnect::WordBoardGrid>();
    board.wordBoardCellPrefab = BoardCell;
    board.maxCellSize = 170;
    board.cellSpacing = 14;
    // A pop: past full size and back.
    board.animationCurve = Curve({{0, 0, 0, 3.2f}, {0.6f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    board.animationDuration = 0.35f;
    board.delayBetweenCells = 0.06f;
    game.wordBoardGrid = board;

    Node& strip = screen.AddChild("selected letters");
    strip.SetAnchors({0.5f, 0}, {0.5f, 0});
    strip.SetSize({900, 120});
    strip.SetAnchoredPosition({0, 930});
    auto& selected = strip.Add<wordconnect::SelectedLetters>();
    Node& container = strip.AddChild("container");
    container.SetSize({300, 120});
    container.Add<CanvasGroup>().SetAlpha(0);
    container.Add<wordconnect::ScaleToFit>();  // a long word shrinks to the strip's width
    Node& shade = container.AddChild("shadow");
    shade.Stretch({-14, -22}, {-14, -6});
    Image& shadow = shade.Add<Image>(art::SoftShadow(60, 14), Image::Type::Sliced);
    shadow.SetRaycastTarget(false);
    Node& capsule = container.AddChild("background");
    capsule.Stretch();
    Image& background = capsule.Add<Image>(art::Capsule(120), Image::Type::Sliced);
    background.SetRaycastTarget(false);
    auto& follow = shade.Add<ShadowFollowsAlpha>();
    follow.shadow = shadow;
    follow.source = background;
    Node& letters = container.AddChild("letters");
    letters.Stretch();
    Text& text = letters.Add<Text>();
    text.SetFont(FontFace::Text);
    text.SetFontSize(80);
    text.SetWrap(false);
    text.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    text.SetColor(kit::colors::White);
    text.SetRaycastTarget(false);
    selected.container = container;
    selected.backgroundImage = background;
    selected.selectedLettersText = text;
    game.selectedLetters = selected;

    Node& wheelNode = screen.AddChild("wheel");
    wheelNode.SetAnchors({0.5f, 0}, {0.5f, 0});
    wheelNode.SetSize({720, 720});
    wheelNode.SetAnchoredPosition({0, kWheelY});
    Node& disc = wheelNode.AddChild("disc");
    disc.Stretch({-75, -75}, {-75, -75});
    disc.Add<Image>(art::Circle()).SetColor(kit::colors::White.WithAlpha(0.95f));
    Node& lineNode = wheelNode.AddChild("line");
    lineNode.Stretch();
    auto& line = lineNode.Add<wordconnect::UILine>();
    line.thickness = 22;
    line.lineRoundness = 10;
    line.cubicSpline = true;
    line.cubicSplinePoints = 32;
    line.SetRaycastTarget(false);
    auto& wheel = wheelNode.Add<wordconnect::LetterWheel>();
    wheel.uiLine = line;
    wheel.letterUIPrefab = WheelLetter;
    wheel.selectThreshold = 75;
    wheel.normalTextColor = kit::colors::Ink;
    wheel.selectedTextColor = kit::colors::White;
    wheel.scaleInfos = {{3, 1.f, 440}, {4, 0.95f, 480}, {5, 0.9f, 520}, {6, 0.82f, 540}, {7, 0.76f, 550}};
    game.letterWheel = wheel;

    Ref<wordconnect::LetterWheel> shuffled = wheel;
    SideButton(
        screen, "shuffle", {kHintX, 800}, {0, 0}, "🔀",
        [shuffled] {
            if (shuffled) shuffled->Scramble();
        },
        false);
    Ref<WordConnectGameManager> manager = game;
    Node& extraNode = screen.AddChild("extra words");
    extraNode.SetAnchors({0, 0}, {0, 0});
    extraNode.SetSize({150, 150});
    extraNode.SetAnchoredPosition({kHintX, 170});
    kit::Panel(extraNode, "face", kit::colors::Glass, 75).SetRaycastTarget(false);
    kit::Glyph(extraNode, "emoji", "⭐", 84);
    Node& countBadge = extraNode.AddChild("badge");
    countBadge.SetAnchors({0.5f, 0}, {0.5f, 0});
    countBadge.SetSize({96, 58});
    countBadge.SetAnchoredPosition({0, -6});
    kit::Panel(countBadge, "face", kit::colors::Gold, 29).SetRaycastTarget(false);
    auto& extra = extraNode.Add<wordconnect::ExtraWords>();
    extra.extraWordsText = kit::Label(countBadge, "text", "0", kit::sizes::Tiny, kit::colors::Ink);
    game.extraWords = extra;

    ui.coinsPerHintText = SideButton(
        screen, "hint", {-kHintX, 800}, {1, 0}, "💡",
        [manager] {
            if (manager) manager->ShowHint();
        },
        true);
    ui.coinsPerTargetHintText = SideButton(
        screen, "target hint", {-kHintX, 490}, {1, 0}, "🎯",
        [manager] {
            if (manager) manager->TogglePlayerSelectingHint();
        },
        true);
    // A ring around the target hint lights up while it waits for a cell.
    if (Node* targetHint = screen.Find("target hint")) {
        Node& ring = targetHint->AddChild("ring");
        ring.Stretch({-14, -14}, {-14, -14});
        ring.SetAsFirstSibling();
        Image& glow = ring.Add<Image>(art::Circle());
        glow.SetRaycastTarget(false);
        glow.SetColor(kit::colors::Gold.WithAlpha(0));
        ui.hintSelectIcon = glow;
    }
    ui.hintSelectIconNormalColor = kit::colors::Gold.WithAlpha(0);
    ui.hintSelectIconActiveColor = kit::colors::Gold;
    ui.coinsPerMultiHintText = SideButton(
        screen, "multi hint", {-kHintX, 170}, {1, 0}, "🚀",
        [manager] {
            if (manager) manager->ShowMultiHint();
        },
        true);

    // While the target hint waits for a cell, the wheel rests under a veil; a tap on it puts the hint away.
    Node& overlay = screen.AddChild("pick a cell");
    overlay.SetAnchors({0, 0}, {1, 0});
    overlay.SetPivot({0.5f, 0});
    overlay.SetSizeDelta({0, 1040});
    kit::Panel(overlay, "veil", kit::colors::Veil, 0);
    Button& cancel = overlay.Add<Button>();
    cancel.onClick.Subscribe(overlay, [manager] {
        if (manager) manager->EndPlayerSelectingHint();
    });
    Node& hintText = overlay.AddChild("text");
    hintText.SetAnchors({0.5f, 1}, {0.5f, 1});
    hintText.SetSize({900, 120});
    hintText.SetAnchoredPosition({0, -120});
    kit::Localize(kit::Label(hintText, "text", "", kit::sizes::Heading, kit::colors::White), "Connect_Pick_Cell_ID");
    Node& target = overlay.AddChild("target");
    target.SetSize({260, 260});
    kit::Glyph(target, "glyph", "🎯", 220);
    overlay.SetActive(false);
    ui.hintSelectOverlay = overlay;
}

}  // namespace zirra
