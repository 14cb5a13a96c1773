// Pieces that the battle and the team views both show: the team's four slot cards with their level-up buttons,
// the four buy modes, and small layout helpers.

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_words.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::battle_ui {

// The anchors are fractions of the parent and the offsets are measured from them, so the node
// resizes with its parent. A positive offsetMin and a negative offsetMax leave a margin: {10, 0}
// and {-10, 0} keep 10 units free on the left and right.
Node& Place(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsets(offsetMin, offsetMax);
    return node;
}

// Both anchors are the same point, so unlike Place the node keeps the given size however large the
// parent becomes.
Node& Box(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
}

// Returns the inner content node, not the view, so that callers add their rows to the part that
// scrolls.
Node& ScrollList(Node& parent, std::string name) {
    Node& view = parent.AddChild(std::move(name));
    view.Stretch();
    view.Add<RectMask>();
    view.Add<Image>().SetColor(Color{0, 0, 0, 0});
    Node& content = view.AddChild("content");
    // Content is pinned to the view's top edge at full width, with its pivot on that edge, so
    // extra height extends downwards. It starts 100 units tall, and nothing in this function fits
    // it to the rows added later.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetOffsets({0, -100}, {0, 0});
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.content = content;
    return content;
}

// 8-bit channels.
constexpr Color Rgba(int r, int g, int b, int a) {
    // The casts come before the division because integer division would turn every channel below
    // 255 into 0. For example, 200 becomes about 0.78.
    return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
}

// Colours the back of a slot card. Any rarity not named here falls to the default green.
Color SlotRarityColor(idle::SubHeroType rarity) {
    switch (rarity) {
        case idle::SubHeroType::Legendary:
            return Rgba(200, 100, 25, 250);
        case idle::SubHeroType::Epic:
            return Rgba(211, 54, 226, 250);
        case idle::SubHeroType::Rare:
            return Rgba(75, 178, 250, 250);
        default:
            return Rgba(0, 255, 0, 255);
    }
}

// Differs from SlotRarityColor only for Legendary and Epic; a change to the Rare or default colour
// has to be made in both to keep them alike.
Color DiscRarityColor(idle::SubHeroType rarity) {
    switch (rarity) {
        case idle::SubHeroType::Legendary:
            return Rgba(255, 150, 0, 255);
        case idle::SubHeroType::Epic:
            return Rgba(28, 0, 128, 255);
        case idle::SubHeroType::Rare:
            return Rgba(75, 178, 250, 250);
        default:
            return Rgba(0, 255, 0, 255);
    }
}

// A third, separate palette: its Rare has the same red, green and blue as the other two (75, 178,
// 250), while the remaining colours are its own.
Color RarityColor(idle::SubHeroType rarity) {
    switch (rarity) {
        case idle::SubHeroType::Legendary:
            return Color::Hex(0xFFA928);
        case idle::SubHeroType::Epic:
            return Color::Hex(0xB05BE8);
        case idle::SubHeroType::Rare:
            return Color::Hex(0x4BB2FA);
        default:
            return Color::Hex(0x6FD66F);
    }
}

// The enum's number picks the word, so reordering SubHeroType would change the names shown.
std::string RarityName(const Node& from, idle::SubHeroType rarity) {
    return RarityWord(from, int(rarity));
}

std::string Stars(int stars) {
    std::string out;
    // The result has kMaxStars marks whatever the input: a negative count gives all hollow stars,
    // and one above the maximum gives all filled ones.
    for (int i = 0; i < idle::kMaxStars; ++i) out += i < stars ? "★" : "☆";
    return out;
}

namespace {

// The level-up label of a slot: the price of a press, and in MAX mode the levels it buys.
std::optional<std::string> SlotUpgradeText(const idle::Battle& battle, int slot) {
    const idle::Heroes& h = battle.heroes;
    const int hero = h.UnEquipActiveHeroID[slot];
    // The id is checked before it indexes the per-hero arrays; a slot without a valid hero gives
    // no text.
    if (hero < 0 || hero >= h.heroCount()) return std::nullopt;
    const float price = h.SubHeroLevelPurchaseCostTemp[hero];
    auto amount = idle::FormatLargeValue(price);
    // A price the formatter refuses also gives no text, and the caller then leaves the label as it
    // was.
    if (!amount) return std::nullopt;
    if (h.maxIsSelected) return fmt::format("Count: {}\n{}", h.FinalTempMaxPurchaseGroupValue[hero], *amount);
    return "UPGRADE\n" + *amount;
}

// A used slot's damage per second: "DPS:" and two decimals in the scaled bands, " X2" under double gold.
std::optional<std::string> SlotDpsText(const idle::Battle& battle, int slot) {
    auto amount =
        idle::FormatLargeValue(battle.heroes.SubHeroActiveAttack[size_t(slot)], battle.doubleGold() ? " X2" : "");
    if (!amount) return std::nullopt;
    return "DPS:" + *amount;
}

// The pointers refer to parts of the node tree and own nothing. They are filled once while the
// cards are built, and each redraw writes through them.
struct SlotCard {
    Node* node = nullptr;
    Image* back = nullptr;
    Text* picture = nullptr;
    Text* name = nullptr;
    Text* level = nullptr;
    Text* dps = nullptr;
    kit::ButtonParts upgrade;
    Button* open = nullptr;
};

}  // namespace

// Builds the cards empty, once; the redraw at the end fills them from the battle. The callbacks
// hold a Ref to the battle and test it before use, since they can run after it is gone.
void BuildSlotCards(Node& parent, IdleBattle& state, std::function<void(int)> onSlot) {
    // Shared because the redraw closure needs the cards after this function returns; its copy is
    // what keeps them alive.
    auto cards = std::make_shared<std::array<SlotCard, idle::kSlotCount>>();
    Ref<IdleBattle> owner = state;
    for (int s = 0; s < idle::kSlotCount; ++s) {
        // With four slots w is 0.25, so the card at index 1 spans 0.25 to 0.5 of the parent's
        // width.
        const float w = 1.f / idle::kSlotCount;
        Node& cell = Place(parent, fmt::format("slot {}", s + 1), {w * s, 0}, {w * (s + 1), 1}, {10, 0}, {-10, 0});
        Node& card = kit::Card(cell, "card", 36);
        card.Stretch();
        SlotCard& c = (*cards)[size_t(s)];
        c.node = &cell;
        Node& pic = Place(card, "picture", {0, 0.56f}, {1, 1}, {14, 0}, {-14, -14});
        c.back = &kit::Panel(pic, "back", kit::colors::Track, 28);
        c.picture = &kit::Glyph(pic, "hero", "", 120);
        Button& open = pic.Add<Button>();
        open.onClick.Subscribe([owner, onSlot, s] {
            // The slot's state is read at the moment of the click, not when the card was built.
            if (owner && onSlot && owner->battle.heroes.SubHeroActiveHeroConditionCollection[s]) onSlot(s);
        });
        c.open = &open;
        Node& name = Place(card, "name", {0, 0.46f}, {1, 0.56f}, {8, 0}, {-8, 0});
        c.name = &kit::Label(name, "text", "", kit::sizes::Tiny, kit::colors::Ink);
        c.name->SetAutoSize(kit::sizes::Tiny * 0.5f, kit::sizes::Tiny);
        Node& level = Place(card, "level", {0, 0.34f}, {0.4f, 0.46f}, {8, 0}, {0, 0});
        c.level = &kit::Label(level, "text", "", kit::sizes::Tiny, kit::colors::Ink);
        c.level->SetAutoSize(kit::sizes::Tiny * 0.5f, kit::sizes::Tiny);
        Node& dps = Place(card, "dps", {0.4f, 0.34f}, {1, 0.46f}, {0, 0}, {-8, 0});
        c.dps = &kit::Label(dps, "text", "", kit::sizes::Tiny, kit::colors::Violet);
        c.dps->SetAutoSize(kit::sizes::Tiny * 0.5f, kit::sizes::Tiny);
        Node& button = Place(card, "upgrade", {0, 0}, {1, 0.34f}, {12, 10}, {-12, 0});
        c.upgrade = kit::ChunkyButton(button, "button", "", kit::Tone::Green, [owner, s] {
            // Tested again on the press, because the button's interactable state is only as recent
            // as the last redraw.
            if (!owner || !idle::CanLevelSlot(owner->battle, s)) return;
            idle::UpgradeHeroBaseDPS(owner->battle, s);
            idle::RefreshWallet(*owner->battle.wallet);
            owner->Changed(false);
        });
        c.upgrade.node->Stretch();
        c.upgrade.label->SetAutoSize(kit::sizes::Tiny * 0.6f, kit::sizes::Tiny);
    }
    // The list belongs to the battle and may outlive these cards. The weak pointer keeps it from
    // holding them, and once the redraw closure is gone the callback does nothing. The slot is not
    // checked here; ResetDefaultImage checks its range before calling.
    state.defaultImages.push_back([weak = std::weak_ptr(cards)](int s) {
        if (auto cards = weak.lock()) (*cards)[size_t(s)].picture->SetText("➕");
    });
    // BattleRedraw runs the closure in LateUpdate, and only when the battle's version or gold
    // differs from what it last saw.
    auto& redraw = parent.Add<BattleRedraw>();
    redraw.state = state;
    redraw.redraw = [owner, cards] {
        if (!owner) return;
        const idle::Battle& b = owner->battle;
        const idle::Heroes& h = b.heroes;
        for (int s = 0; s < idle::kSlotCount; ++s) {
            SlotCard& c = (*cards)[size_t(s)];
            const bool used = h.SubHeroActiveHeroConditionCollection[s];
            const int hero = h.UnEquipActiveHeroID[s];
            // A slot can be used while its hero id lies outside the content table; it then shows
            // the plus sign and no name.
            const bool known = used && hero >= 0 && hero < int(owner->content.heroes.size());
            // The background follows the picture's id, which a removal sets to 0: a freed slot wears hero 0's colour.
            const int pictured = h.SubHeroActiveImageIDCollection[s];
            const bool coloured = pictured >= 0 && pictured < int(owner->content.heroes.size());
            c.back->SetColor(coloured ? SlotRarityColor(owner->content.heroes[size_t(pictured)].rarity)
                                      : kit::colors::White);
            c.picture->SetText(known ? owner->content.heroes[hero].emoji : "➕");
            c.name->SetText(known ? owner->content.heroes[hero].name : "");
            c.level->SetText(used ? IdleWords(c.level->node(), fmt::format("LVL:{}", h.SubHeroLevel[hero])) : "");
            if (!used)
                c.dps->SetText("");
            else if (auto text = SlotDpsText(b, s))
                c.dps->SetText(*text);  // above the cap it keeps what it read
            c.open->SetInteractable(used);
            c.upgrade.node->SetActive(used);
            // A free slot's upgrade button has just been hidden, so its label and state can stay
            // stale until the slot is used again.
            if (!used) continue;
            if (auto text = SlotUpgradeText(b, s)) c.upgrade.label->SetText(IdleWords(c.level->node(), *text));
            // The same test guards the press, so the button's look and its effect follow one rule.
            c.upgrade.button->SetInteractable(idle::CanLevelSlot(b, s));
        }
    };
}

void BuildBuyModes(Node& parent, IdleBattle& state) {
    Ref<IdleBattle> owner = state;
    // The tab's index is passed on as the buy mode, x1 being 0 and MAX 3, so the order of these
    // labels matters.
    kit::TabsParts* tabs = kit::Tabs(parent, "modes", {"x1", "x10", "x100", "MAX"}, [owner](int mode) {
        if (!owner) return;
        idle::SelectBuyMode(owner->battle, mode);
        owner->Changed();
    });
    tabs->node->Stretch();
    for (Text* label : tabs->labels) label->SetAutoSize(kit::sizes::Small * 0.6f, kit::sizes::Small);
    // Relies on MAX being the last tab.
    kit::Localize(*tabs->labels.back(), "Idle_Word_Max_Tab_ID");
    auto& redraw = parent.Add<BattleRedraw>();
    redraw.state = state;
    redraw.redraw = [owner, tabs] {
        if (!owner) return;
        const int mode = owner->battle.heroes.SubHeroUpgradeID;
        // Moves the selection only when the battle's mode and the tabs disagree, as when the mode
        // changed without a press here.
        if (tabs->selected != mode) tabs->Select(mode, false);
        // Recoloured on every redraw, even if the selection stayed put. A mode matching no tab
        // leaves all the labels white.
        for (size_t i = 0; i < tabs->labels.size(); ++i)
            tabs->labels[i]->SetColor(int(i) == mode ? kit::colors::Violet : kit::colors::White);
    };
}

}  // namespace zirra::battle_ui
