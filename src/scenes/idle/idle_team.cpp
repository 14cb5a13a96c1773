// The team view: four tabs over the roster, the main hero with the equipment, the talent tree and the artifacts.
// The roster tab shows the team's slots over every hero card, with the three pop-ups a card or a slot opens.

#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_team.h"
#include "scenes/idle/idle_words.h"
#include "scenes/idle/tab_control.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// The tab bar is 120 high and starts kTop below the view's top edge. The pages begin at kTop +
// 130, which leaves 10 under the bar, and end kBottom above the view's lower edge. Changing kTop
// moves bar and pages together.
constexpr float kTop = 190, kBottom = 200;
constexpr int kColumns = 4;
constexpr Vec2 kCardSize{230, 290};
constexpr float kGap = 22;

// An id outside the hero table gives an empty string, so a pop-up whose hero is not set shows a
// blank line and the table is not indexed out of range. HeroPicture follows the same rule.
std::string HeroName(const IdleBattle& s, int h) {
    return h >= 0 && h < int(s.content.heroes.size()) ? s.content.heroes[size_t(h)].name : "";
}
std::string HeroPicture(const IdleBattle& s, int h) {
    return h >= 0 && h < int(s.content.heroes.size()) ? s.content.heroes[size_t(h)].emoji : "";
}
// A slot counts only while its condition flag is set. The id stored beside the flag is not enough
// by itself to say that the hero is in the team.
bool InSlot(const idle::Heroes& h, int hero) {
    for (int s = 0; s < idle::kSlotCount; ++s)
        if (h.SubHeroActiveHeroConditionCollection[size_t(s)] && h.UnEquipActiveHeroID[size_t(s)] == hero) return true;
    return false;
}
bool SlotFree(const idle::Heroes& h) {
    return idle::PlayerActiveCountInField(h) < idle::kSlotCount;
}

// The hero's damage per second as a pop-up writes it, " X2" after the letter under double gold.
std::string DpsLine(const idle::Battle& b, int h, idle::LargeValueForm form) {
    // When FormatLargeValue gives no text, the result is an empty string rather than "DPS:" alone.
    // Both pop-ups test for that and leave their line as it was.
    auto text = idle::FormatLargeValue(idle::HeroDps(b, h), b.doubleGold() ? " X2" : "", form);
    return text ? "DPS:" + *text : "";
}
// With 3 items held and 10 required the line reads "EVOLVE: 3/10". The hero id is used as an index
// unchecked, so the caller must have tested its range, as DrawHeroFace does.
std::string EvolveLine(const idle::Heroes& h, int hero) {
    return fmt::format("EVOLVE: {}/{}", idle::GeneralNumber(h.SubHeroItemCount[size_t(hero)]),
                       idle::GeneralNumber(h.SubHeroEvolveRequirements[size_t(hero)]));
}
// One filled circle for rare, two for epic, three for legendary.
std::string RarityDots(idle::SubHeroType rarity) {
    // The table is read by the enum's number, so its order must stay that of SubHeroType, rarest
    // first. A further rarity needs its own entry here: an entry left out would be a null pointer,
    // which cannot be turned into a string.
    static const std::array<const char*, idle::kRarityCount> dots{"●●●", "●●", "●", ""};
    return dots[size_t(rarity)];
}

// A hero pop-up's face: the hero on its rarity's disc, name, rarity, stars and the lines below them.
struct HeroFace {
    // The pointers refer to widgets that belong to the pop-up's nodes. They are filled once by
    // BuildHeroFace and can be used as long as those nodes stand.
    Image* disc = nullptr;
    Text *picture = nullptr, *name = nullptr, *rarity = nullptr, *stars = nullptr, *description = nullptr,
         *dps = nullptr, *evolve = nullptr;
};

// Builds the face with empty texts, and DrawHeroFace fills them in later. The offsets are measured
// down from the body's top edge, so a line that grows taller means moving those below it. The
// details and slot pop-ups share this layout, each with its own set of widgets.
HeroFace BuildHeroFace(Node& body) {
    HeroFace f;
    Node& pic = Box(body, "picture", {0.5f, 1}, {0, -130}, {240, 240});
    f.disc = &pic.Add<Image>(art::Circle());
    // The disc is decoration, so it is kept from catching the pointer.
    f.disc->SetRaycastTarget(false);
    f.picture = &kit::Glyph(pic, "hero", "", 190);
    f.name = &kit::Label(Place(body, "name", {0, 1}, {1, 1}, {0, -340}, {0, -262}), "text", "", kit::sizes::Heading,
                         kit::colors::Ink);
    f.rarity = &kit::Label(Place(body, "rarity", {0, 1}, {1, 1}, {0, -400}, {0, -342}), "text", "", kit::sizes::Small,
                           kit::colors::Violet);
    f.stars = &kit::Label(Place(body, "stars", {0, 1}, {1, 1}, {0, -470}, {0, -400}), "text", "", kit::sizes::Heading,
                          kit::colors::Gold);
    f.description = &kit::Label(Place(body, "description", {0, 1}, {1, 1}, {10, -700}, {-10, -480}), "text", "",
                                kit::sizes::Small, kit::colors::Ink);
    // The description's box is 220 high, from 480 to 700 below the top, and wrapping lets a long
    // text use several lines of it.
    f.description->SetWrap(true);
    f.dps = &kit::Label(Place(body, "dps", {0, 1}, {1, 1}, {0, -780}, {0, -710}), "text", "", kit::sizes::Body,
                        kit::colors::Ink);
    f.evolve = &kit::Label(Place(body, "evolve line", {0, 1}, {1, 1}, {0, -850}, {0, -785}), "text", "",
                           kit::sizes::Body, kit::colors::Violet);
    return f;
}

// Fills all of the face except the DPS line, which the two pop-ups work out differently and set
// themselves. An id outside the table leaves the earlier face standing. The range is tested
// against the content table while stars and evolve counts come from the hero record, so the record
// must have an entry for each hero in the content.
void DrawHeroFace(HeroFace& f, const IdleBattle& s, int h) {
    if (h < 0 || h >= int(s.content.heroes.size())) return;
    const idle::HeroInfo& info = s.content.heroes[size_t(h)];
    f.disc->SetColor(battle_ui::DiscRarityColor(info.rarity));
    f.picture->SetText(info.emoji);
    f.name->SetText(info.name);
    f.rarity->SetText(battle_ui::RarityName(f.rarity->node(), info.rarity) + "  " + RarityDots(info.rarity));
    f.stars->SetText(battle_ui::Stars(s.battle.heroes.SubHeroEvolveLevelID[size_t(h)]));
    f.description->SetText(HeroDescriptionText(f.description->node(), info, h));
    f.evolve->SetText(IdleWords(f.evolve->node(), EvolveLine(s.battle.heroes, h)));
}

// The label shows the text of `key`, and follows the language.
kit::ButtonParts PopupButton(Node& body, std::string name, std::string key, kit::Tone tone, float x, float width,
                             std::function<void()> onClick) {
    // The button stretches over a box placed 80 from the body's bottom edge, so position and width
    // are decided by the box alone. The label starts empty because Localize supplies its text.
    Node& at = Box(body, name, {0.5f, 0}, {x, 80}, {width, kit::sizes::Button});
    auto parts = kit::ChunkyButton(at, "button", "", tone, std::move(onClick));
    parts.node->Stretch();
    kit::Localize(*parts.label, std::move(key));
    return parts;
}

// What the three pop-ups share. The roster list's redraw holds the owning pointer, and the click
// and redraw callbacks of the pop-ups hold weak ones. The small pop-up works on `card`, whereas
// the details pop-up reads ActiveHeroID and the slot pop-up UnEquipButtonID from the hero record,
// so those must be set before the pop-up is shown.
struct Roster {
    Ref<IdleBattle> state;
    int card = 0;  // the hero of the small pop-up
    Ref<Node> small, details, slot;
    Text *smallName = nullptr, *smallPicture = nullptr;
    kit::ButtonParts smallEquip;
    HeroFace detailsFace, slotFace;
    kit::ButtonParts detailsEvolve, detailsEquip, slotEvolve, slotRemove;
    // The slot pop-up's hero evolved since it opened: its DPS line shows the damage a second of attacks deals.
    bool slotEvolved = false;
};

// Needs r->state to be set already, as it is dereferenced at once. The pop-ups hang under
// idle.popups and not under the tab, so their callbacks lock the weak pointer first and do nothing
// if the roster has gone. Each frame is built in full, given its redraw and then hidden.
void BuildRosterPopups(IdleScene& idle, const std::shared_ptr<Roster>& r) {
    IdleBattle& state = *r->state;
    std::weak_ptr<Roster> weak = r;
    auto close = [](Ref<Node> node) {
        return [node] {
            if (Node* n = node.get()) n->SetActive(false);
        };
    };

    // The small pop-up of a card: equip the hero, or look at it closer.
    auto small =
        kit::PopupFrame(*idle.popups, "hero card", kit::Tr(state, "Idle_Hero_ID"), kit::Tone::Violet, {760, 720});
    r->small = *small.node;
    Node& smallPic = Box(*small.body, "picture", {0.5f, 1}, {0, -120}, {220, 220});
    r->smallPicture = &kit::Glyph(smallPic, "hero", "", 180);
    r->smallName = &kit::Label(Place(*small.body, "name", {0, 1}, {1, 1}, {0, -320}, {0, -240}), "text", "",
                               kit::sizes::Heading, kit::colors::Ink);
    r->smallEquip = PopupButton(*small.body, "equip", "Idle_Word_Equip_ID", kit::Tone::Green, -165, 300, [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        // The chosen hero also becomes the active one, so ActiveHeroID agrees with the card that
        // was just equipped.
        r->state->battle.heroes.ActiveHeroID = r->card;
        idle::EquipSubHero(r->state->battle, r->card);
        r->state->Changed(false);
        r->small->SetActive(false);
    });
    PopupButton(*small.body, "details", "Idle_Details_ID", kit::Tone::Blue, 165, 300, [weak] {
        auto r = weak.lock();
        if (!r) return;
        // The id is handed over before the details pop-up is shown, because that pop-up's redraw
        // and both of its buttons read ActiveHeroID and know nothing of `card`.
        r->state->battle.heroes.ActiveHeroID = r->card;
        r->small->SetActive(false);
        r->details->SetActive(true);
    });
    auto smallClose = kit::RoundButton(*small.card, "close", kit::icons::Close, kit::Tone::Pink, close(r->small));
    smallClose.node->SetAnchors({1, 1}, {1, 1});
    smallClose.node->SetAnchoredPosition({-20, -20});
    auto& smallRedraw = small.node->Add<BattleRedraw>();
    smallRedraw.state = state;
    smallRedraw.redraw = [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        const IdleBattle& s = *r->state;
        r->smallPicture->SetText(HeroPicture(s, r->card));
        r->smallName->SetText(HeroName(s, r->card));
        // Equipping needs a free slot and a hero who is not in the team yet. Ownership is not
        // tested here because this pop-up opens from a roster card, and the roster's redraw makes
        // the cards of owned heroes the clickable ones.
        r->smallEquip.button->SetInteractable(SlotFree(s.battle.heroes) && !InSlot(s.battle.heroes, r->card));
    };
    small.node->SetActive(false);

    // The details pop-up: everything about the hero, its evolve and its place in the team.
    auto details =
        kit::PopupFrame(*idle.popups, "hero details", kit::Tr(state, "Idle_Hero_ID"), kit::Tone::Violet, {900, 1280});
    r->details = *details.node;
    r->detailsFace = BuildHeroFace(*details.body);
    // The pop-up stays open after an evolve, so the redraw can show the new stars and counts and
    // decide whether another evolve is possible. The hero is read at the click, not when the
    // button is built.
    r->detailsEvolve = PopupButton(*details.body, "evolve", "Idle_Word_Evolve_ID", kit::Tone::Gold, -200, 340, [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        idle::EvolveHero(r->state->battle, r->state->battle.heroes.ActiveHeroID);
        r->state->Changed(false);
    });
    r->detailsEquip = PopupButton(*details.body, "equip", "Idle_Word_Equip_ID", kit::Tone::Green, 200, 340, [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        idle::EquipSubHero(r->state->battle, r->state->battle.heroes.ActiveHeroID);
        r->state->Changed(false);
    });
    auto detailsClose = kit::RoundButton(*details.card, "close", kit::icons::Close, kit::Tone::Pink, close(r->details));
    detailsClose.node->SetAnchors({1, 1}, {1, 1});
    detailsClose.node->SetAnchoredPosition({-20, -20});
    auto& detailsRedraw = details.node->Add<BattleRedraw>();
    detailsRedraw.state = state;
    detailsRedraw.redraw = [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        const IdleBattle& s = *r->state;
        const int h = s.battle.heroes.ActiveHeroID;
        DrawHeroFace(r->detailsFace, s, h);
        // DrawHeroFace does its own range test but returns nothing, so the id is tested again here
        // before the DPS line and the buttons index the hero record with it.
        if (h < 0 || h >= s.battle.heroes.heroCount()) return;
        // Above the cap a line keeps what it read.
        if (auto dps = DpsLine(s.battle, h, idle::LargeValueForm::Whole); !dps.empty())
            r->detailsFace.dps->SetText(dps);
        r->detailsEvolve.button->SetInteractable(idle::CanEvolveHero(s.battle, h));
        // Unlike the small pop-up, this one tests ownership itself, as it depends on ActiveHeroID
        // and not on which card was clicked. Equipping leaves the pop-up open, and the button goes
        // dead at the next redraw because the hero is then in a slot.
        r->detailsEquip.button->SetInteractable(s.battle.heroes.SubHeroActive[size_t(h)] && SlotFree(s.battle.heroes) &&
                                                !InSlot(s.battle.heroes, h));
    };
    details.node->SetActive(false);

    // The slot pop-up: the hero in a slot, its evolve, and taking it out of the team.
    auto slot = kit::PopupFrame(*idle.popups, "slot details", kit::Tr(state, "Idle_Team_Slot_ID"), kit::Tone::Blue,
                                {900, 1280});
    r->slot = *slot.node;
    r->slotFace = BuildHeroFace(*slot.body);
    r->slotEvolve = PopupButton(*slot.body, "evolve", "Idle_Word_Evolve_ID", kit::Tone::Gold, -200, 340, [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        idle::Battle& b = r->state->battle;
        // The flag is set when EvolveHero reports success and is left alone otherwise. It then
        // stays set until openSlot clears it, so the other form of the DPS line lasts as long as
        // this visit to the pop-up.
        if (idle::EvolveHero(b, b.heroes.UnEquipActiveHeroID[size_t(b.heroes.UnEquipButtonID)])) r->slotEvolved = true;
        r->state->Changed(false);
    });
    r->slotRemove = PopupButton(*slot.body, "remove", "Idle_Remove_ID", kit::Tone::Pink, 200, 340, [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        idle::UnEquipSubHero(r->state->battle, r->state->battle.heroes.UnEquipButtonID);
        // LabelCollectedContent is the roster's heading, stored by BuildRosterTab. It is hidden
        // before DelayLabelDisplay is called, and the node is looked up through its reference in
        // case the tab no longer exists.
        if (Node* label = r->state->LabelCollectedContent.get()) label->SetActive(false);
        r->state->DelayLabelDisplay();
        r->state->Changed(false);
        r->slot->SetActive(false);
    });
    auto slotClose = kit::RoundButton(*slot.card, "close", kit::icons::Close, kit::Tone::Pink, close(r->slot));
    slotClose.node->SetAnchors({1, 1}, {1, 1});
    slotClose.node->SetAnchoredPosition({-20, -20});
    auto& slotRedraw = slot.node->Add<BattleRedraw>();
    slotRedraw.state = state;
    slotRedraw.redraw = [weak] {
        auto r = weak.lock();
        if (!r || !r->state) return;
        const IdleBattle& s = *r->state;
        const int slot = s.battle.heroes.UnEquipButtonID;
        // Once the slot is empty there is no hero to draw, so the pop-up closes itself. This also
        // covers a slot emptied by something other than the remove button.
        if (!s.battle.heroes.SubHeroActiveHeroConditionCollection[size_t(slot)]) {
            r->slot->SetActive(false);
            return;
        }
        const int h = s.battle.heroes.UnEquipActiveHeroID[size_t(slot)];
        DrawHeroFace(r->slotFace, s, h);
        // After an evolve, the hero's DPS value is multiplied by its attack speed: 100 with a
        // speed of 1.5 reads "DPS:150". That form carries no " X2" and does not go through the
        // large-value format. Before an evolve, DpsLine writes the value with two decimals and may
        // return an empty string, in which case the old text stays.
        const std::string dps =
            r->slotEvolved ? "DPS:" + idle::GeneralNumber(idle::HeroDps(s.battle, h) *
                                                          s.battle.heroes.SubHeroAttackSpeedCollection[size_t(h)])
                           : DpsLine(s.battle, h, idle::LargeValueForm::TwoDecimals);
        if (!dps.empty()) r->slotFace.dps->SetText(dps);
        r->slotEvolve.button->SetInteractable(idle::CanEvolveHero(s.battle, h));
    };
    slot.node->SetActive(false);
}

// One card for each hero in the content table, built once and stored at the index of the hero's
// id. Redraws move, show and refill these cards and do not create new ones.
struct RosterCard {
    Ref<Node> node;
    Image* back = nullptr;
    Text *picture = nullptr, *name = nullptr, *dps = nullptr, *stars = nullptr;
    Button* button = nullptr;
};

// Builds the tab from top to bottom: team slots, buy modes beside the heading, then the scrolling
// cards. A click on a card or slot records the chosen id and shows a pop-up; the pop-up changes
// the battle and calls Changed, and the BattleRedraw callbacks put the result on screen. The state
// has to go into the roster before the pop-ups are built.
void BuildRosterTab(IdleScene& idle, Node& tab, IdleBattle& state) {
    auto r = std::make_shared<Roster>();
    r->state = state;
    BuildRosterPopups(idle, r);
    std::weak_ptr<Roster> weak = r;

    Node& slots = Place(tab, "slots", {0, 1}, {1, 1}, {24, -400}, {-24, -20});
    // Kept on the state so that the slot pop-up can be opened by whoever holds the state. The slot
    // number is used as an index, so it must be below kSlotCount. Both ids are stored and
    // slotEvolved is cleared before the node is shown, so the pop-up begins with the normal DPS
    // line.
    state.openSlot = [weak](int s) {
        auto r = weak.lock();
        if (!r || !r->state) return;
        r->state->battle.heroes.UnEquipButtonID = s;
        r->state->battle.heroes.ActiveHeroID = r->state->battle.heroes.UnEquipActiveHeroID[size_t(s)];
        r->slotEvolved = false;
        r->slot->SetActive(true);
    };
    Ref<IdleBattle> opener = state;
    // The slot cards call openSlot through the state at the time of the click, and do nothing if
    // the state is gone or the function is not set.
    battle_ui::BuildSlotCards(slots, state, [opener](int s) {
        if (opener && opener->openSlot) opener->openSlot(s);
    });
    Node& modes = Place(tab, "buy", {0.3f, 1}, {1, 1}, {0, -510}, {-28, -420});
    battle_ui::BuildBuyModes(modes, state);
    Node& heading = Place(tab, "heading", {0, 1}, {0.3f, 1}, {40, -510}, {0, -420});
    state.LabelCollectedContent = heading;
    kit::Localize(kit::Label(heading, "text", "", kit::sizes::Body, kit::colors::White, HorizontalAlign::Left),
                  "Idle_Roster_ID");

    Node& list = Place(tab, "roster", {0, 0}, {1, 1}, {20, 20}, {-20, -530});
    Node& content = battle_ui::ScrollList(list, "list");
    const int count = int(state.content.heroes.size());
    // The vector is shared because the redraw below uses it long after this function has returned.
    auto cards = std::make_shared<std::vector<RosterCard>>();
    for (int h = 0; h < count; ++h) {
        RosterCard c;
        Node& node = content.AddChild(fmt::format("hero {}", h + 1));
        // Anchor and pivot are at the top centre, so the redraw can place the cards by offsets
        // either side of the list's middle.
        node.SetAnchors({0.5f, 1}, {0.5f, 1});
        node.SetPivot({0.5f, 1});
        node.SetSize(kCardSize);
        Node& card = kit::Card(node, "card", 32);
        card.Stretch();
        Node& pic = Place(node, "picture", {0, 1}, {1, 1}, {12, -170}, {-12, -12});
        c.back = &kit::Panel(pic, "back", kit::colors::Track, 26);
        c.picture = &kit::Glyph(pic, "hero", "", 120);
        c.stars = &kit::Label(Place(pic, "stars", {0, 0}, {1, 0}, {4, 2}, {-4, 40}), "text", "", kit::sizes::Tiny,
                              kit::colors::Gold);
        c.name = &kit::Label(Place(node, "name", {0, 0}, {1, 0}, {8, 60}, {-8, 112}), "text", "", kit::sizes::Tiny,
                             kit::colors::Ink);
        c.dps = &kit::Label(Place(node, "dps", {0, 0}, {1, 0}, {8, 14}, {-8, 60}), "text", "", kit::sizes::Tiny,
                            kit::colors::Violet);
        // The button sits on the card's root node, so the whole card answers the click and not
        // just a part of it.
        c.button = &node.Add<Button>();
        c.button->onClick.Subscribe([weak, h] {
            auto r = weak.lock();
            if (!r) return;
            r->card = h;
            r->small->SetActive(true);
        });
        c.node = node;
        cards->push_back(c);
    }

    Ref<IdleBattle> owner = state;
    Ref<Node> contentRef = content;
    auto& redraw = list.Add<BattleRedraw>();
    redraw.state = state;
    // The roster's pop-ups live as long as its list.
    redraw.redraw = [owner, cards, contentRef, keep = r] {
        if (!owner || !contentRef) return;
        const IdleBattle& s = *owner;
        const idle::Heroes& h = s.battle.heroes;
        // Owned heroes first: those just obtained at the head, the latest first, then the rest with the latest ids
        // on top as each owned card is put first in turn; then those still to find. A hero in the team stands in
        // its slot instead.
        std::vector<int> order;
        // The range test is needed because ids from rosterFirst are passed in as they stand. With
        // 8 heroes, 0, 2, 5 and 7 owned, 2 in a slot and rosterFirst holding 5, the order comes
        // out as 5, 7, 0 and then the missing ones 1, 3, 4, 6.
        auto owned = [&](int i) {
            return i >= 0 && i < int(cards->size()) && !InSlot(h, i) && h.SubHeroActive[size_t(i)];
        };
        for (int i : h.rosterFirst)
            if (owned(i)) order.push_back(i);
        for (int i = int(cards->size()) - 1; i >= 0; --i)
            if (owned(i) && std::find(h.rosterFirst.begin(), h.rosterFirst.end(), i) == h.rosterFirst.end())
                order.push_back(i);
        for (int i = 0; i < int(cards->size()); ++i)
            if (!InSlot(h, i) && !h.SubHeroActive[size_t(i)]) order.push_back(i);
        // All cards are hidden first and those in `order` shown again, which is how a hero who has
        // just joined the team disappears from the list.
        for (RosterCard& c : *cards) c.node->SetActive(false);
        // Four cards of 230 with gaps of 22 make 986, so the column centres lie at -378, -126, 126
        // and 378. The card with k = 5 falls in column 1 of row 1, at x -126 and y -322. Row and
        // column come from whole-number division and remainder.
        const float width = (kCardSize.x + kGap) * kColumns - kGap;
        for (size_t k = 0; k < order.size(); ++k) {
            const int i = order[k];
            RosterCard& c = (*cards)[size_t(i)];
            // A hero still to be found keeps its name but shows a lock on grey, no stars, and its
            // rarity where the DPS would stand. Its card cannot be clicked.
            const bool owned = h.SubHeroActive[size_t(i)];
            const idle::HeroInfo& info = s.content.heroes[size_t(i)];
            c.node->SetActive(true);
            c.node->SetAnchoredPosition({-width / 2 + kCardSize.x / 2 + float(k % kColumns) * (kCardSize.x + kGap),
                                         -float(k / kColumns) * (kCardSize.y + kGap) - 10});
            c.back->SetColor(owned ? battle_ui::RarityColor(info.rarity) : kit::colors::Grey);
            c.picture->SetText(owned ? info.emoji : "🔒");
            c.name->SetText(info.name);
            c.stars->SetText(owned ? battle_ui::Stars(h.SubHeroEvolveLevelID[size_t(i)]) : "");
            // Above the cap an owned hero's label keeps what it read.
            if (const std::string dps =
                    owned ? idle::HeroDpsLabel(s.battle, i) : battle_ui::RarityName(c.dps->node(), info.rarity);
                !dps.empty())
                c.dps->SetText(dps);
            c.button->SetInteractable(owned);
        }
        // Rounds up, so that a part-filled last row counts: 9 cards give (9 + 3) / 4 = 3 rows and
        // a content height of 3 * 312 + 30 = 966. With no cards the height is 30.
        const size_t rows = (order.size() + kColumns - 1) / kColumns;
        contentRef->SetOffsets({0, -float(rows) * (kCardSize.y + kGap) - 30}, {0, 0});
    };
}

}  // namespace

// The pages, the references given to SwitchPages and the titles are matched by position, so a new
// tab must take the same place in all three. The tab builders run while their pages are active,
// and the pages after the first are hidden at the end, which leaves the roster showing.
void BuildTeamView(IdleScene& idle, IdleBattle& state) {
    Node& view = *idle.team;
    Node& tabsAt = Place(view, "tabs", {0, 1}, {1, 1}, {30, -kTop - 120}, {-30, -kTop});
    Node& body = Place(view, "pages", {0, 0}, {1, 1}, {0, kBottom}, {0, -kTop - 130});
    std::array<Node*, 4> pages{&Place(body, "heroes", {0, 0}, {1, 1}), &Place(body, "main hero", {0, 0}, {1, 1}),
                               &Place(body, "talents", {0, 0}, {1, 1}), &Place(body, "artifacts", {0, 0}, {1, 1})};
    BuildRosterTab(idle, *pages[0], state);
    BuildMainHeroTab(idle, *pages[1], state);
    BuildTalentsTab(idle, *pages[2], state);
    BuildArtifactsTab(idle, *pages[3], state);
    std::vector<Ref<Node>> refs;
    for (Node* page : pages) refs.push_back(*page);
    const char* titles[] = {"Idle_Tab_Heroes_ID", "Idle_Tab_Main_ID", "Idle_Tab_Talents_ID", "Idle_Tab_Artifacts_ID"};
    // The four empty strings fix the number of tabs; Localize writes the titles into the labels
    // below.
    kit::TabsParts* tabs = kit::Tabs(tabsAt, "tabs", {"", "", "", ""}, SwitchPages(view, refs));
    // The titles follow the player's language; four share the track, so each keeps clear of its capsule's round
    // ends and a long title shrinks instead.
    for (size_t i = 0; i < tabs->labels.size(); ++i) {
        kit::Localize(*tabs->labels[i], titles[i]);
        tabs->labels[i]->node().SetOffsets({18, 0}, {-18, 0});
    }
    tabs->node->Stretch();
    for (size_t i = 1; i < pages.size(); ++i) pages[i]->SetActive(false);
}

}  // namespace zirra
