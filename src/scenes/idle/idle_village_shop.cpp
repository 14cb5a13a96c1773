// The village shop: a sheet under the map with the four buy modes and one row per building, each with its
// picture, name and level, income, cycle bar, collect button and buy button.

#include "engine/anim/scale_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_prices.h"
#include "idle/economy/village_texts.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/idle_village.h"
#include "scenes/idle/idle_words.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

// These two set both the place of each row and the height of the scrolled content, so rows and
// scroll range change together. One row takes 210 + 18 = 228 units.
constexpr float kRowHeight = 210;
constexpr float kRowGap = 18;

// Handles to the controls of one building's row. BuildVillageShop fills them once, and Refresh
// then writes to them without building the row again, apart from its picture.
struct ShopRow {
    Ref<Node> node, icon, buyFace;
    Ref<Text> name, income, price;
    kit::BarParts bar;
    Ref<Node> collect;
    Ref<Button> buy;
    // The shopIcon value last drawn; -1 means that nothing has been drawn yet, so the first
    // Refresh makes the picture.
    int iconShown = -1;
};

// Keeps every row true to the village after each frame's cycles, purchases and re-pricing.
class VillageShop final : public Component {
public:
    Ref<IdleState> state;
    // Rows and names are parallel and indexed by building. Refresh reads names[b] for every row
    // without a check, so an entry must be added to both together.
    std::vector<ShopRow> rows;
    std::vector<std::string> names;
    kit::TabsParts* modes = nullptr;  // lives on the sheet, as this does

    // Affordability is tested again at the press with the wallet as it is now, because the
    // button's state dates from the last Refresh.
    void Buy(int b) {
        if (!state) return;
        idle::Village& v = state->village;
        // One set of bonuses serves both the test and the purchase, so the two work from the same
        // terms.
        idle::VillageBonuses bonuses = state->Bonuses();
        if (!idle::CanPurchase(v, b, state->wallet.GoldWalletValue, bonuses)) return;
        const int levels = idle::PurchaseButton(v, b, state->wallet, bonuses);
        // Listeners hear only of purchases that gave at least one level, and are told how many.
        if (levels > 0 && state->onBuildingLevelsBought) state->onBuildingLevelsBought(levels);
        ButtonEffect(b);
        Refresh();
    }
    // Guarded by the same flag that shows the collect button, so a press after the flag has
    // dropped pays nothing. The amount paid is passed on to onGoldEarned.
    void Collect(int b) {
        if (!state || !state->village.collectShown[b]) return;
        float paid = idle::ManualCollectCoin(state->village, b, state->wallet, state->Bonuses());
        if (state->onGoldEarned) state->onGoldEarned(paid);
        Refresh();
    }
    // The mode is the tab's index, 0 to 3 for x1, x10, x100 and MAX. Refresh compares that index
    // with PurchaseID, so the tabs must keep this order.
    void SelectMode(int mode) {
        if (!state) return;
        idle::PurchaseCollection(state->village, mode, state->wallet.GoldWalletValue, state->Bonuses());
        Refresh();
    }
    // Hooks a control may be bound to; the bounce below is the whole effect, so they do nothing.
    void ActivatePurchaseEffect() {}
    void DeactivatePurchaseEffect() {}
    // The purchase effect: the buy button gives a short bounce; presses in a row each start their own.
    void ButtonEffect(int b) {
        if (b < 0 || b >= int(rows.size()) || !rows[b].buyFace) return;
        Node& face = *rows[b].buyFace;
        // A bounce still running would go on setting the same node's scale beside the new one, so
        // it is ended first.
        ScaleTween::KillAll(face);
        // Starts at 1.15 and returns to 1 in a quarter of a second; OutBack dips a little below 1
        // before it settles.
        face.Add<ScaleTween>(Vec2{1.15f, 1.15f}, Vec2{1, 1}, 0.25f, Ease::OutBack);
    }

protected:
    void LateUpdate() override { Refresh(); }

private:
    // Rewrites the rows from the state and keeps no figures of its own, so it can run at any time
    // and more than once in a frame. While the sheet is hidden it does nothing, and the first
    // LateUpdate after it is shown brings it up to date.
    void Refresh() {
        if (!state || !node().activeInHierarchy()) return;
        idle::Village& v = state->village;
        idle::VillageBonuses bonuses = state->Bonuses();
        const float gold = state->wallet.GoldWalletValue;
        // The tabs follow the mode, whoever set it: a prestige returns it to x1.
        if (modes && modes->selected != v.PurchaseID) {
            modes->Select(v.PurchaseID, false);
            for (size_t i = 0; i < modes->labels.size(); ++i)
                modes->labels[i]->SetColor(int(i) == v.PurchaseID ? kit::colors::Violet : kit::colors::White);
        }
        // Looked up once per refresh rather than per row, and again at the next one, so a change
        // of language reaches the rows without rebuilding them.
        const std::string buy = kit::Tr(*this, "Idle_BUY_ID"), count = kit::Tr(*this, "Idle_COUNT_ID"),
                          collect = kit::Tr(*this, "Idle_COLLECT_ID");
        for (int b = 0; b < int(rows.size()); ++b) {
            ShopRow& row = rows[b];
            row.name->SetText(names[b] + "  " + idle::LevelText(v, b));
            row.income->SetText(
                "🪙" + IdleWords(node(), idle::IncomeText(v, b, bonuses.ActivateDoubleVillageIncomeCondition)));
            // In MAX mode the number of levels changes with the gold, so the button names it: a
            // group of 37 reads as the count word followed by 37. In the other modes the tab
            // already tells the number.
            std::string caption =
                v.PurchaseID == idle::kBuyMax ? fmt::format("{}{}", count, v.FinalTempMaxPurchaseGroupValue[b]) : buy;
            row.price->SetText(IdleWords(node(), idle::PriceText(v, b, bonuses)) + "\n" + caption);
            // The same test that Buy makes, so a button that can be pressed is one whose purchase
            // would go through with the present gold.
            row.buy->SetInteractable(idle::CanPurchase(v, b, gold, bonuses));
            if (v.Owned(b)) {
                idle::TimerLabel timer = idle::CycleTimer(v, b);
                // CycleTimer's text "COLLECT" is compared exactly and swapped for the translated
                // word; other texts go through IdleWords. Changing that word in CycleTimer would
                // break the match.
                timer.text = timer.text == "COLLECT" ? collect : IdleWords(node(), timer.text);
                row.bar.Set(timer.fill, timer.text);
            } else {
                // A building not yet owned has no cycle running, so its bar stays empty and gives
                // the length of a cycle instead.
                row.bar.Set(0, fmt::format("⏳ {}s", idle::GeneralNumber(v.MarketTimerCDValueCollection[b])));
            }
            if (row.collect->activeSelf() != v.collectShown[b]) row.collect->SetActive(v.collectShown[b]);
            // The picture is rebuilt only when its number changes; otherwise nodes would be
            // destroyed and made again every frame. A shopIcon of 7 draws stage 2, while 3 stays
            // stage 3.
            if (row.iconShown != v.shopIcon[b]) {
                row.iconShown = v.shopIcon[b];
                // The "hit" child carries the press that opens the status panel, so it must
                // outlive every change of picture.
                for (auto& child : row.icon->children())
                    if (child->name() != "hit") node().world().Destroy(*child);
                // Pictures 5 to 9 are the shop's own of stages 0 to 4.
                int stage = row.iconShown >= 5 && row.iconShown < 10 ? row.iconShown - 5 : row.iconShown;
                Node& picture = row.icon->AddChild("picture");
                picture.Stretch();
                StagePicture(picture, b < int(state->buildings.size()) ? state->buildings[b].emoji : "🏠", stage, 150,
                             true);
            }
        }
    }
};

// The first offset moves the lower left corner from its anchor and the second the upper right, so
// a positive first and a negative second shrink the node. Offsets of {24, -150} and {-24, -24} on
// the top edge give a strip 126 high.
Node& Anchored(Node& parent, std::string name, Vec2 min, Vec2 max, Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(min, max);
    node.SetOffsets(offsetMin, offsetMax);
    return node;
}

}  // namespace

// Must run after BuildVillagePanels, because showInfo and showStatus are taken from parts while
// the controls are built; set later, they would not reach these buttons.
void BuildVillageShop(VillageParts& parts) {
    IdleScene& idle = *parts.idle;
    IdleState& state = *idle.state;
    Node& sheet = Anchored(*idle.village, "shop", {0, 0}, {1, 0.5f}, {0, kIdleNavBar - 30}, {0, 0});
    parts.sheet = &sheet;
    kit::Panel(sheet, "face", kit::colors::Paper, 56);  // takes the presses that miss a control
    auto& shop = sheet.Add<VillageShop>();
    shop.state = state;

    // The buy modes, with the details of the whole village beside them.
    Node& header = Anchored(sheet, "header", {0, 1}, {1, 1}, {24, -150}, {-24, -24});
    auto info = kit::RoundButton(header, "info", "ℹ️", kit::Tone::Violet, parts.showInfo);
    info.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    info.node->SetPivot({0, 0.5f});
    info.node->SetAnchoredPosition({0, 0});
    info.node->SetSize({120, 120});
    Ref<VillageShop> owner = shop;
    shop.modes = kit::Tabs(header, "modes", {"x1", "x10", "x100", "MAX"}, [owner](int mode) {
        if (owner) owner->SelectMode(mode);
    });
    shop.modes->node->SetAnchors({0, 0}, {1, 1});
    // The left inset of 150 clears the info button, which is 120 wide, by 30 units.
    shop.modes->node->SetOffsets({150, 4}, {0, -4});
    for (Text* label : shop.modes->labels) label->SetColor(kit::colors::White);
    kit::Localize(*shop.modes->labels.back(), "Idle_Word_Max_Tab_ID");
    // Sets the colours of the first tab by hand, since Refresh recolours the labels only when the
    // selected tab differs from the village's mode.
    shop.modes->labels[0]->SetColor(kit::colors::Violet);
    Image* track = shop.modes->node->Get<Image>();
    if (track) track->SetColor(kit::colors::Violet);

    // The rows.
    Node& list = Anchored(sheet, "list", {0, 0}, {1, 1}, {0, 24}, {0, -160});
    list.Add<RectMask>();
    list.Add<Image>().SetColor(colors::Clear);
    Node& content = Anchored(list, "rows", {0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // The content hangs from the list's top and reaches down by 228 units per building; ten
    // buildings would need 2280. Without this height the scroll view would not know how far the
    // rows go.
    content.SetOffsets({0, -(kRowHeight + kRowGap) * idle::kBuildingCount}, {0, 0});
    auto& scroll = list.Add<ScrollView>();
    scroll.content = content;
    scroll.horizontal = false;
    scroll.movement = ScrollView::Movement::Clamped;

    for (int b = 0; b < idle::kBuildingCount; ++b) {
        const idle::BuildingInfo* info = b < int(state.buildings.size()) ? &state.buildings[b] : nullptr;
        std::string name = info ? BuildingName(sheet, *info, b) : std::string(idle::kBuildingStems[b]);
        // Offsets count down from the content's top, so they are negative: row 2 runs from -456 to
        // -666, and row 3 starts at -684.
        float top = -(kRowHeight + kRowGap) * float(b);
        Node& row =
            Anchored(content, std::string(idle::kBuildingStems[b]), {0, 1}, {1, 1}, {24, top - kRowHeight}, {-24, top});
        Node& card = kit::Card(row, "card", 36);
        card.Stretch();
        ShopRow shown;
        shown.node = row;

        Node& icon = Anchored(row, "icon", {0, 0.5f}, {0, 0.5f}, {20, -80}, {180, 80});
        Node& hit = icon.AddChild("hit");
        hit.Stretch();
        hit.Add<Image>().SetColor(colors::Clear);
        // Each handler keeps its own building number and a copy of showStatus, which is tested
        // because it may be empty.
        hit.Add<Button>().onClick.Subscribe(shop, [b, show = parts.showStatus] {
            if (show) show(b);
        });
        shown.icon = icon;

        // The texts keep clear of both sides: the icon ends at 180, and the buy button with its
        // margin takes 274 of the 300 on the right.
        Node& title = Anchored(row, "name", {0, 0.62f}, {1, 1}, {200, 0}, {-300, -14});
        shown.name = kit::Label(title, "label", name, kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
        Node& income = Anchored(row, "income", {0, 0.38f}, {1, 0.62f}, {200, 0}, {-300, 0});
        shown.income = kit::Label(income, "label", "", kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);

        Node& barSlot = Anchored(row, "cycle", {0, 0.08f}, {1, 0.36f}, {200, 0}, {-300, 0});
        shown.bar = kit::ProgressBar(barSlot, "bar", kit::colors::Gold);
        shown.bar.node->SetAnchors({0, 0}, {1, 1});
        shown.bar.node->SetOffsets({0, 0}, {0, 0});
        // Shares the slot with the cycle bar and is added after it, so it covers the bar while
        // there is something to collect.
        auto collect = kit::ChunkyButton(barSlot, "collect", "", kit::Tone::Gold, [owner, b] {
            if (owner) owner->Collect(b);
        });
        collect.node->SetAnchors({0, 0}, {1, 1});
        // Reaches 12 units beyond the slot above and below, which makes the button 24 taller than
        // the slot.
        collect.node->SetOffsets({0, -12}, {0, 12});
        kit::Localize(*collect.label, "Idle_COLLECT_ID");
        collect.node->SetActive(false);
        shown.collect = *collect.node;

        auto buy = kit::ChunkyButton(row, "buy", "", kit::Tone::Green, [owner, b] {
            if (owner) owner->Buy(b);
        });
        buy.node->SetAnchors({1, 0.5f}, {1, 0.5f});
        buy.node->SetPivot({1, 0.5f});
        buy.node->SetAnchoredPosition({-24, 0});
        buy.node->SetSize({250, 150});
        shown.buy = *buy.button;
        shown.price = *buy.label;
        shown.buyFace = *buy.node;
        // Added only when every handle is set, and in building order, so that rows[b] is the row
        // whose buttons pass b.
        shop.rows.push_back(std::move(shown));
        shop.names.push_back(name);
    }
}

}  // namespace zirra
