// The main hero's tab: its level-up in the roster's buy mode, its six equipment slots around it and the items
// found in battle, with the item pop-up and the pop-up of an equipped item.

#include <fmt/core.h>

#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/battle/inventory.h"
#include "idle/battle/main_hero.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_team.h"
#include "scenes/idle/idle_words.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// Five cells of 180 with gaps of 16 make a row 964 wide. The redraw centres that row, so these
// three constants together decide how far the grid reaches to each side.
constexpr int kColumns = 5;
constexpr Vec2 kCellSize{180, 220};
constexpr float kGap = 16;

// The six slots in the order they stand, three each side of the hero, with the picture of an empty one.
struct SlotLook {
    idle::ItemSlot type;
    const char* empty;
};
// This order decides where a slot stands on screen and nothing else. The inventory has its own
// numbering, reached through SlotNumber, so an index into this table must not be used for the
// inventory's lists.
constexpr std::array<SlotLook, idle::kEquipSlotCount> kSlots{{{idle::ItemSlot::WEAPON, "⚔️"},
                                                              {idle::ItemSlot::HEAD, "🪖"},
                                                              {idle::ItemSlot::CHEST, "🥋"},
                                                              {idle::ItemSlot::ACCESSORY, "💍"},
                                                              {idle::ItemSlot::LEGS, "👖"},
                                                              {idle::ItemSlot::SHOES, "👟"}}};

// BuildItemPopup fills the node and the texts, while the two buttons are added afterwards by
// BuildMainHeroTab. Both must be in place before the first draw, as DrawItemPopup uses the upgrade
// button. `act` is equip in one pop-up and unequip in the other.
struct ItemPopup {
    Ref<Node> node;
    Text *picture = nullptr, *name = nullptr, *description = nullptr, *stat = nullptr, *fragments = nullptr;
    kit::ButtonParts upgrade, act;
};

// Owned by the redraw on the tab. The click handlers and the pop-ups' redraws hold weak pointers
// to it, so they do nothing once the tab is gone.
struct Equipment {
    Ref<IdleBattle> state;
    ItemPopup item, worn;  // a found item; an equipped one
};

// Makes the frame, the empty texts and the close button shared by both pop-ups, and returns with
// the pop-up hidden. The struct is returned by value, so the close button captures a reference to
// the node and not the local struct.
ItemPopup BuildItemPopup(Node& parent, std::string name, const std::string& title, kit::Tone tone) {
    ItemPopup p;
    auto frame = kit::PopupFrame(parent, std::move(name), title, tone, {860, 1100});
    p.node = *frame.node;
    Node& body = *frame.body;
    Node& pic = Box(body, "picture", {0.5f, 1}, {0, -130}, {230, 230});
    kit::Panel(pic, "back", kit::colors::Paper, 115);
    p.picture = &kit::Glyph(pic, "item", "", 170);
    p.name = &kit::Label(Place(body, "name", {0, 1}, {1, 1}, {0, -340}, {0, -262}), "text", "", kit::sizes::Heading,
                         kit::colors::Ink);
    p.description = &kit::Label(Place(body, "description", {0, 1}, {1, 1}, {10, -560}, {-10, -350}), "text", "",
                                kit::sizes::Small, kit::colors::Ink);
    p.description->SetWrap(true);
    p.stat = &kit::Label(Place(body, "stat", {0, 1}, {1, 1}, {0, -640}, {0, -570}), "text", "", kit::sizes::Small,
                         kit::colors::Violet);
    p.fragments = &kit::Label(Place(body, "fragments", {0, 1}, {1, 1}, {0, -720}, {0, -650}), "text", "",
                              kit::sizes::Body, kit::colors::Ink);
    Ref<Node> node = p.node;
    auto close = kit::RoundButton(*frame.card, "close", kit::icons::Close, kit::Tone::Pink, [node] {
        if (Node* n = node.get()) n->SetActive(false);
    });
    close.node->SetAnchors({1, 1}, {1, 1});
    close.node->SetAnchoredPosition({-20, -20});
    frame.node->SetActive(false);
    return p;
}

// Draws either pop-up from an item id. An id outside the content table leaves everything as it
// was. The name carries the level, as in "Sword +3" for an item named Sword at level 3. The `act`
// button is not touched here, since its pop-up opens just for items it applies to.
void DrawItemPopup(ItemPopup& p, const IdleBattle& s, int item) {
    const auto& items = s.content.items;
    if (item < 0 || item >= int(items.size())) return;
    const idle::Inventory& inv = s.battle.inventory;
    p.picture->SetText(items[size_t(item)].emoji);
    p.name->SetText(fmt::format("{} +{}", ItemName(p.name->node(), items[size_t(item)], item),
                                inv.InventoryLevelCollectionList[size_t(item)]));
    p.description->SetText(ItemDescription(p.name->node(), items[size_t(item)], item));
    p.stat->SetText(IdleWords(p.name->node(), idle::ItemStatText(inv, item)));
    p.fragments->SetText("🧩 " + idle::ItemFragmentText(inv, item));
    p.upgrade.button->SetInteractable(idle::CanUpgradeItem(inv, item));
}

// The label shows the text of `key`, and follows the language.
kit::ButtonParts PopupButton(Node& popup, std::string name, std::string key, kit::Tone tone, float x,
                             std::function<void()> onClick) {
    // The body is found by its path and used without a test, so the node passed in must be the
    // root of a pop-up made by kit::PopupFrame, with its child names unchanged.
    Node& body = *popup.Find("card/body");
    Node& at = Box(body, name, {0.5f, 0}, {x, 80}, {330, kit::sizes::Button});
    auto parts = kit::ChunkyButton(at, "button", "", tone, std::move(onClick));
    parts.node->Stretch();
    kit::Localize(*parts.label, std::move(key));
    return parts;
}

}  // namespace

// Builds the hero's card in the upper half and the found items in the lower half, then the two
// pop-ups, and last the redraw that keeps the shared Equipment alive. Clicks on a slot or an item
// store ids in the inventory and show a pop-up; the pop-up's buttons read those ids back when
// pressed, so the ids must be stored first.
void BuildMainHeroTab(IdleScene& idle, Node& tab, IdleBattle& state) {
    auto eq = std::make_shared<Equipment>();
    eq->state = state;
    std::weak_ptr<Equipment> weak = eq;
    Ref<IdleBattle> owner = state;

    // The hero and its level-up.
    Node& top = Place(tab, "hero", {0, 0.5f}, {1, 1}, {24, 0}, {-24, -10});
    kit::Card(top, "card", 44).Stretch();
    Node& pic = Box(top, "picture", {0.5f, 0.78f}, {0, 0}, {200, 200});
    pic.Add<Image>(art::Circle()).SetColor(kit::colors::Violet);
    pic.Get<Image>()->SetRaycastTarget(false);
    kit::Glyph(pic, "hero", "🤴", 150);
    Text& level =
        kit::Label(Place(top, "level", {0.25f, 0.46f}, {0.75f, 0.56f}), "text", "", kit::sizes::Body, kit::colors::Ink);
    Text& dps = kit::Label(Place(top, "dps", {0.25f, 0.36f}, {0.75f, 0.46f}), "text", "", kit::sizes::Body,
                           kit::colors::Violet);
    Node& modes = Place(top, "buy", {0.22f, 0.22f}, {0.78f, 0.34f});
    battle_ui::BuildBuyModes(modes, state);
    Node& upAt = Place(top, "upgrade", {0.28f, 0.03f}, {0.72f, 0.2f});
    auto upgrade = kit::ChunkyButton(upAt, "button", "", kit::Tone::Green, [owner] {
        // The test is repeated at the click because the button's state dates from the last redraw,
        // and the wallet may have changed since then.
        if (!owner || !idle::CanUpgradeMainHero(owner->battle)) return;
        idle::BaseDPSUpgradeButton(owner->battle);
        // The wallet is refreshed after the upgrade and before Changed, so the amounts are up to
        // date when the rest is told of the change.
        idle::RefreshWallet(*owner->battle.wallet);
        owner->Changed(false);
    });
    upgrade.node->Stretch();
    // The text of this label changes with the level and the buy mode, so it may shrink to fit the
    // button.
    upgrade.label->SetAutoSize(kit::sizes::Tiny * 0.6f, kit::sizes::Small);

    // The six slots, three each side.
    std::array<kit::ButtonParts, idle::kEquipSlotCount> slots;
    for (size_t i = 0; i < kSlots.size(); ++i) {
        // Indices 0 to 2 go left and 3 to 5 right. On both sides the heights are 0.83, 0.50 and
        // 0.17 of the card, since i % 3 starts again at the fourth slot.
        const float x = i < 3 ? 0.11f : 0.89f;
        const float y = 0.83f - float(i % 3) * 0.33f;
        Node& at = Box(top, fmt::format("slot {}", i + 1), {x, y}, {0, 0}, {130, 130});
        const idle::ItemSlot type = kSlots[i].type;
        slots[i] = kit::ChunkyButton(at, "button", "", kit::Tone::White, [weak, type] {
            auto eq = weak.lock();
            if (!eq || !eq->state) return;
            idle::Inventory& inv = eq->state->battle.inventory;
            const int number = idle::SlotNumber(type);
            // An empty slot has nothing to show, so the click ends before either id is changed.
            if (!inv.UnEquipButtonControlCollectionList[size_t(number)]) return;
            // Two ids are stored because the pop-up needs both: unequipping goes by the slot's
            // number, while drawing and upgrading go by the item's id.
            inv.UnEquipItemSlotID = number;
            inv.UnEquipItemTypeID = idle::SlotItem(inv, type);
            eq->worn.node->SetActive(true);
        });
        slots[i].node->Stretch();
        slots[i].label->SetAutoSize(40, 80);
    }

    // The items found and not worn.
    Node& heading = Place(tab, "heading", {0, 0.5f}, {1, 0.5f}, {40, -90}, {-40, -10});
    kit::Localize(kit::Label(heading, "text", "", kit::sizes::Body, kit::colors::White, HorizontalAlign::Left),
                  "Idle_Items_ID");
    Node& list = Place(tab, "items", {0, 0}, {1, 0.5f}, {20, 20}, {-20, -100});
    Node& content = battle_ui::ScrollList(list, "list");
    // The hint is a child of `list` beside the scrolling part, not inside the content, so it is
    // not scrolled or moved with the cells. The redraw looks it up by the name "none".
    Node& none = Place(list, "none", {0, 0.5f}, {1, 1}, {40, 0}, {-40, 0});
    kit::Localize(kit::Label(none, "text", "", kit::sizes::Body, kit::colors::White), "Idle_No_Items_ID");
    struct Cell {
        Ref<Node> node;
        Text *picture = nullptr, *name = nullptr, *fragments = nullptr;
    };
    // One cell for each item in the content table, at the index of its id. Items not found yet
    // have a cell too, which the redraw keeps hidden.
    auto cells = std::make_shared<std::vector<Cell>>();
    for (int i = 0; i < int(state.content.items.size()); ++i) {
        Cell c;
        Node& node = content.AddChild(fmt::format("item {}", i + 1));
        node.SetAnchors({0.5f, 1}, {0.5f, 1});
        node.SetPivot({0.5f, 1});
        node.SetSize(kCellSize);
        kit::Card(node, "card", 28).Stretch();
        c.picture = &kit::Glyph(Place(node, "picture", {0, 1}, {1, 1}, {10, -120}, {-10, -10}), "item", "", 96);
        c.name = &kit::Label(Place(node, "name", {0, 0}, {1, 0}, {6, 50}, {-6, 96}), "text", "", kit::sizes::Tiny,
                             kit::colors::Ink);
        c.fragments = &kit::Label(Place(node, "fragments", {0, 0}, {1, 0}, {6, 8}, {-6, 50}), "text", "",
                                  kit::sizes::Tiny, kit::colors::Violet);
        node.Add<Button>().onClick.Subscribe([weak, i] {
            auto eq = weak.lock();
            if (!eq || !eq->state) return;
            // The id goes in before the pop-up is shown, since its redraw and both of its buttons
            // work on ItemGeneralID.
            eq->state->battle.inventory.ItemGeneralID = i;
            eq->item.node->SetActive(true);
        });
        c.node = node;
        cells->push_back(c);
    }

    // The two pop-ups.
    eq->item = BuildItemPopup(*idle.popups, "item", kit::Tr(state, "Idle_Item_ID"), kit::Tone::Gold);
    // This has to follow BuildItemPopup, as the button is placed in the finished frame. The pop-up
    // stays open after an upgrade so that the new level and fragments can be seen and another
    // upgrade made.
    eq->item.upgrade = PopupButton(*eq->item.node, "upgrade", "Idle_Word_Upgrade_ID", kit::Tone::Gold, -180, [weak] {
        auto eq = weak.lock();
        if (!eq || !eq->state) return;
        idle::UpgradeItem(eq->state->battle, eq->state->battle.inventory.ItemGeneralID);
        eq->state->Changed(true);
    });
    eq->item.act = PopupButton(*eq->item.node, "equip", "Idle_Word_Equip_ID", kit::Tone::Green, 180, [weak] {
        auto eq = weak.lock();
        if (!eq || !eq->state) return;
        idle::EquipItem(eq->state->battle, eq->state->battle.inventory.ItemGeneralID);
        eq->state->Changed(true);
        // Equipping closes the pop-up, because a worn item leaves the list of found items and is
        // then handled by the other pop-up.
        eq->item.node->SetActive(false);
    });
    eq->worn = BuildItemPopup(*idle.popups, "worn item", kit::Tr(state, "Idle_Equipped_ID"), kit::Tone::Blue);
    eq->worn.upgrade = PopupButton(*eq->worn.node, "upgrade", "Idle_Word_Upgrade_ID", kit::Tone::Gold, -180, [weak] {
        auto eq = weak.lock();
        if (!eq || !eq->state) return;
        // UnEquipItemTypeID holds an item's id here, the one SlotItem gave when the slot was
        // clicked, so it can go straight to UpgradeItem.
        idle::UpgradeItem(eq->state->battle, eq->state->battle.inventory.UnEquipItemTypeID);
        eq->state->Changed(true);
    });
    eq->worn.act = PopupButton(*eq->worn.node, "unequip", "Idle_Unequip_ID", kit::Tone::Pink, 180, [weak] {
        auto eq = weak.lock();
        if (!eq || !eq->state) return;
        // This call takes the slot's number and not the item's id; swapping the two would empty
        // another slot or none.
        idle::UnEquipItem(eq->state->battle, eq->state->battle.inventory.UnEquipItemSlotID);
        eq->state->Changed(true);
        eq->worn.node->SetActive(false);
    });
    for (ItemPopup* p : {&eq->item, &eq->worn}) {
        auto& redraw = p->node->Add<BattleRedraw>();
        redraw.state = state;
        // The callback captures this flag and not the loop's pointer into Equipment. It then picks
        // the pop-up through the locked weak pointer, so it cannot reach into an Equipment that
        // has been destroyed.
        const bool worn = p == &eq->worn;
        redraw.redraw = [weak, worn] {
            auto eq = weak.lock();
            if (!eq || !eq->state) return;
            const idle::Inventory& inv = eq->state->battle.inventory;
            DrawItemPopup(worn ? eq->worn : eq->item, *eq->state, worn ? inv.UnEquipItemTypeID : inv.ItemGeneralID);
        };
    }

    Ref<Node> contentRef = content;
    auto& redraw = tab.Add<BattleRedraw>();
    redraw.state = state;
    // The pop-ups live as long as the tab.
    redraw.redraw = [keep = eq, owner, cells, contentRef, slots, upgrade, levelRef = Ref<Text>(level),
                     dpsRef = Ref<Text>(dps)] {
        // The callback can outlast the widgets it draws on, so the state, the content and both
        // labels are tested before use.
        if (!owner || !contentRef || !levelRef || !dpsRef) return;
        const idle::Battle& b = owner->battle;
        const idle::Inventory& inv = b.inventory;
        levelRef->SetText(IdleWords(levelRef->node(), fmt::format("LVL:{}", b.mainHero.MainHeroLevel)));
        // An empty text means there is nothing new to write, and the label keeps its last value.
        // The upgrade label below follows the same rule, and takes the buy mode from the hero
        // record, where the roster's own buy modes keep it too.
        if (auto text = idle::MainHeroDpsLabel(b); !text.empty()) dpsRef->SetText(text);
        if (auto text = idle::MainHeroUpgradeLabel(b.mainHero, b.heroes.maxIsSelected); !text.empty())
            upgrade.label->SetText(IdleWords(levelRef->node(), text));
        upgrade.button->SetInteractable(idle::CanUpgradeMainHero(b));
        for (size_t i = 0; i < kSlots.size(); ++i) {
            // `i` is the place on screen and `number` the place in the inventory. The button is
            // indexed by the first and the occupied flag by the second.
            const int number = idle::SlotNumber(kSlots[i].type);
            const bool occupied = inv.UnEquipButtonControlCollectionList[size_t(number)];
            const int item = idle::SlotItem(inv, kSlots[i].type);
            // The item's picture needs an occupied slot and an id within the content table.
            // Otherwise the slot shows its placeholder, faded to 0.35 so that it does not look
            // like a worn item.
            const bool known = occupied && item >= 0 && item < int(owner->content.items.size());
            slots[i].label->SetText(known ? owner->content.items[size_t(item)].emoji : kSlots[i].empty);
            slots[i].label->SetColor(known ? kit::colors::White : kit::colors::White.WithAlpha(0.35f));
            slots[i].button->SetInteractable(occupied);
        }
        // Counts the cells shown so far and so gives each its place, which closes the gaps left by
        // hidden items. If items 0, 1 and 2 are found and 1 is worn, item 2 takes the second
        // place.
        size_t k = 0;
        const float width = (kCellSize.x + kGap) * kColumns - kGap;
        for (size_t i = 0; i < cells->size(); ++i) {
            Cell& c = (*cells)[i];
            // An item is listed when it has been found and is not worn, so it appears either here
            // or in a slot.
            const bool shown = inv.InventoryActiveCollectionList[i] && !inv.ItemEquipList[i];
            c.node->SetActive(shown);
            if (!shown) continue;
            // The row of 964 puts the column centres at -392, -196, 0, 196 and 392. The seventh
            // cell shown has k = 6 and lands in column 1 of row 1, at x -196 and y -246.
            c.node->SetAnchoredPosition({-width / 2 + kCellSize.x / 2 + float(k % kColumns) * (kCellSize.x + kGap),
                                         -float(k / kColumns) * (kCellSize.y + kGap) - 10});
            c.picture->SetText(owner->content.items[i].emoji);
            c.name->SetText(fmt::format("{} +{}", ItemName(c.name->node(), owner->content.items[i], int(i)),
                                        inv.InventoryLevelCollectionList[i]));
            c.fragments->SetText("🧩 " + idle::ItemFragmentText(inv, int(i)));
            ++k;
        }
        // Goes up two levels from the content to reach `list`, so it depends on how ScrollList
        // nests its nodes. If the hint is not found there, the step is skipped.
        if (Node* hint = contentRef->parent()->parent()->Find("none")) hint->SetActive(k == 0);
        // Seven cells give (7 + 4) / 5 = 2 rows and a content height of 2 * 236 + 30 = 502. With
        // no cells the height is 30 and the hint shows instead.
        const size_t rows = (k + kColumns - 1) / kColumns;
        contentRef->SetOffsets({0, -float(rows) * (kCellSize.y + kGap) - 30}, {0, 0});
    };
}

}  // namespace zirra
