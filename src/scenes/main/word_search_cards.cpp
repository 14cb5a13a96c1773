// The category cards: the home panels' card bound to a save id, and the row of the category screen's list. Both
// show the same parts, bound to a `CategoryCardView`.

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/word_search_parts.h"
#include "scenes/main/word_search_screens.h"
#include "wordsearch/ui/category_list_item.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

using namespace wordsearch;

namespace {

// A bar of the category's levels: a track, the coloured front over its darker shading, and "n / total".
void ProgressParts(Node& bar, CategoryCardView& view) {
    // Children draw in the order they are added: the track, the fill over it, then the text on
    // top. The bar's node is also kept as the view's container, so the whole bar can be hidden at
    // once.
    view.progressBarContainer = bar;
    kit::Panel(bar, "track", kit::colors::Track, 30).SetRaycastTarget(false);
    Node& fill = bar.AddChild("fill");
    // Both x anchors sit on the left edge, so the fill starts with no width and the full height of
    // the bar. Its width is left to the slider, which gets this node as `fillRect` below.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    Image& shading = kit::Panel(fill, "shading", kit::colors::Green, 30);
    shading.SetRaycastTarget(false);
    Image& front = kit::Panel(fill, "front", kit::colors::Green, 30);
    // The front is 6 units shorter than the shading behind it, so a strip of the shading stays in
    // sight along one edge.
    front.node().Stretch({0, 6}, {0, 0});
    front.SetRaycastTarget(false);
    view.backgroundImageFrontShading = shading;
    view.backgroundImageFront = front;
    Slider& slider = bar.Add<Slider>();
    slider.fillRect = fill;
    // The slider only displays progress and can't be dragged; the panels ignore raycasts so that
    // they don't take presses meant for the card's button.
    slider.SetInteractable(false);
    view.levelProgressBarSlider = slider;
    view.levelProgressText = kit::Label(bar, "text", "", kit::sizes::Tiny, kit::colors::Ink);
}

// The lock: a grey veil with a padlock over the tile, and the price in coins or keys.
void LockParts(Node& tile, Node& price, CategoryCardView& view) {
    // Tile has to run before this: its children are then the colour, the icon and the completed
    // badge, and index 1 puts the veil right after the colour.
    Node& locked = tile.AddChild("locked");
    locked.Stretch();
    locked.SetSiblingIndex(1);  // over the colour, under the emoji
    kit::Panel(locked, "veil", kit::colors::Grey, 30).SetRaycastTarget(false);
    Node& padlock = locked.AddChild("padlock");
    padlock.SetAnchors({1, 1}, {1, 1});
    padlock.SetPivot({1, 1});
    padlock.SetSize({70, 70});
    padlock.SetAnchoredPosition({-14, -14});
    kit::Glyph(padlock, "glyph", kit::icons::Lock, 52);
    view.lockedContainer = locked;
    // Both pills are centred on the same point of `price`, so only one can be read at a time. The
    // amount label comes back through the last argument and the pill's node as the result.
    const auto pricePill = [&](const char* name, const char* emoji, Ref<Text>& amount) -> Node& {
        auto pill = kit::Pill(price, name, emoji, "", kit::colors::Gold, kit::colors::Ink);
        pill.node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        pill.node->SetSize({220, 64});
        amount = *pill.value;
        return *pill.node;
    };
    view.coinsUnlockContainer = pricePill("coins", "🪙", view.coinsUnlockAmountText);
    view.keysUnlockContainer = pricePill("keys", "🗝️", view.keysUnlockAmountText);
}

// Writes the home card's name, which this form shows in its own label, from the manager's category as the card
// comes up; the manager may be made after the card.
class CardName final : public Component {
public:
    std::string saveId;
    Ref<Text> text;

protected:
    // A label that already has text is left alone. Without a manager the label stays empty and the
    // next enable tries again; an id that matches no category leaves it empty too.
    void OnEnable() override {
        Text* label = text.get();
        if (!label || !label->text().empty() || !WordSearchGameManager::Exists()) return;
        for (const CategoryInfo& category : WordSearchGameManager::Instance()->CategoryInfos())
            if (category.saveId == saveId) label->SetText(category.displayName);
    }
};

// Leaves the tile's own anchors to the caller, since the home card has it at the top and the list
// row at the left. The glyph starts empty and is reached later through the view.
Node& Tile(Node& parent, CategoryCardView& view, float emojiSize) {
    Node& tile = parent.AddChild("tile");
    view.backgroundImage = kit::Panel(tile, "colour", kit::colors::Violet, 30);
    view.backgroundImage->SetRaycastTarget(false);
    Node& icon = tile.AddChild("icon");
    icon.Stretch();
    view.iconImage = kit::Glyph(icon, "glyph", "", emojiSize);
    Node& done = tile.AddChild("completed");
    done.SetAnchors({1, 1}, {1, 1});
    done.SetPivot({1, 1});
    done.SetSize({64, 64});
    done.SetAnchoredPosition({-12, -12});
    kit::Glyph(done, "glyph", "✅", 48);
    view.completedIcon = done;
    return tile;
}

}  // namespace

CategoryListItem_SaveID& BuildCategoryCard(Node& parent, const std::string& saveId) {
    Node& card = kit::Card(parent, "category " + saveId, 36);
    card.Stretch();
    card.SetActive(false);  // the card draws itself once it is enabled with its parts bound
    CategoryListItem_SaveID& item = card.Add<CategoryListItem_SaveID>();
    item.categoryInfo_SaveID = saveId;
    CategoryCardView& view = item.view;
    Node& tile = Tile(card, view, 110);
    // The card is cut by height into three bands. On the home panel's 330-unit card the tile runs
    // from 138.6 up to 314, the name from 66 to 138.6 and the bar from 17.2 to 62.
    tile.SetAnchors({0, 0.42f}, {1, 1});
    tile.SetOffsets({16, 0}, {-16, -16});
    Node& name = card.AddChild("name");
    name.SetAnchors({0, 0.2f}, {1, 0.42f});
    name.SetOffsets({12, 0}, {-12, 0});
    view.nameText = kit::Label(name, "text", "", kit::sizes::Small, kit::colors::Ink);
    CardName& naming = card.Add<CardName>();
    naming.saveId = saveId;
    naming.text = view.nameText;
    Node& bottom = card.AddChild("bottom");
    bottom.SetAnchors({0, 0.04f}, {1, 0.2f});
    bottom.SetOffsets({24, 4}, {-24, -4});
    Node& bar = bottom.AddChild("progress");
    bar.Stretch();
    ProgressParts(bar, view);
    LockParts(tile, bottom, view);
    Button& button = card.Add<Button>();
    button.targetGraphic = card.Find("face")->Get<Image>();
    // The click holds a Ref and tests it, so a press after the item is gone does nothing.
    Ref<CategoryListItem_SaveID> self = item;
    button.onClick.Subscribe([self] {
        if (CategoryListItem_SaveID* c = self.get()) c->OnCategoryListItemClicked();
    });
    // This enable also runs CardName's OnEnable, so its id and label have to be set by now.
    card.SetActive(true);
    return item;
}

// Only binds the parts: unlike the home card, the row gets no save id here and no CardName, and
// its name label starts empty.
void BuildCategoryRow(Node& row) {
    row.SetSize(kCategoryRowSize);
    row.Add<Button>();
    CategoryListItem& item = row.Add<CategoryListItem>();
    CategoryCardView& view = item.view;
    Node& card = kit::Card(row, "card", 36);
    // Ten units come off the top and the bottom: in a 230-unit row the card is 210 high, which
    // leaves 20 between the cards of touching rows.
    card.Stretch({0, 10}, {0, 10});
    Ref<CategoryListItem> self = item;
    Button& press = card.Add<Button>();
    press.targetGraphic = card.Find("face")->Get<Image>();
    press.onClick.Subscribe([self] {
        if (CategoryListItem* i = self.get()) i->OnButtonClicked();
    });
    Node& tile = Tile(card, view, 90);
    tile.SetAnchors({0, 0}, {0, 1});
    tile.SetPivot({0, 0.5f});
    // Both x anchors are on the left edge, so the offsets set the width: from 16 to 186, or 170
    // units. The name and the bar start at 210, 24 units clear of the tile.
    tile.SetOffsets({16, 16}, {16 + 170, -16});
    Node& name = card.AddChild("name");
    name.SetAnchors({0, 0.5f}, {1, 1});
    name.SetOffsets({210, 0}, {-30, -14});
    view.nameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    Node& bottom = card.AddChild("bottom");
    bottom.SetAnchors({0, 0}, {1, 0.5f});
    bottom.SetOffsets({210, 26}, {-40, -10});
    Node& bar = bottom.AddChild("progress");
    bar.Stretch();
    ProgressParts(bar, view);
    // The veil goes on the tile, but the price goes into `bottom`, where it is added after the
    // progress bar and so draws over it.
    LockParts(tile, bottom, view);
}

}  // namespace zirra
