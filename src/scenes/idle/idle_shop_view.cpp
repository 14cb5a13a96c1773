// The Shop view: its boost tab (daily bundle, the four boosts, the video gift) and its items tab (summons and
// artifacts), and the pop-ups that hand over what was bought.

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/tab_control.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::shop_ui {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// Both are in list units. A standard row uses 230 + 24 = 254 of them, so a first card starting at
// 20 puts the next one at 274.
constexpr float kRow = 230;
constexpr float kGap = 24;

struct Boost {
    const char* emoji;
    const char* key;
};
// The position in this table is the boost's number: idle::Boost values, the bundle's boost index
// and the pop-ups index it directly. Reordering it would put the wrong picture and name on a
// purchase, and the boost tab's loop needs an entry for each number below idle::kBoostCount.
constexpr Boost kBoosts[] = {{"💰", "Idle_Boost_Gold_ID"},
                             {"🏘️", "Idle_Boost_Village_ID"},
                             {"🌙", "Idle_Boost_Offline_ID"},
                             {"⏳", "Idle_Boost_Time_ID"}};

// The cast drops the fraction instead of rounding, so a price of 120.9 would read 120.
std::string Gems(float price) {
    return "💎 " + fmt::format("{}", int(price));
}

// A white card across the list, `top` units below its top edge.
Node& Row(Node& content, std::string name, float& top, float height = kRow) {
    // Offsets are measured down from the top edge, hence the minus signs. With top at 20 and the
    // default height the card runs from -250 to -20, inset 30 on both sides.
    Node& at = Place(content, std::move(name), {0, 1}, {1, 1}, {30, -top - height}, {-30, -top});
    // The caller's running position moves on here, so rows must be built in the order they appear
    // in the list.
    top += height + kGap;
    Node& card = kit::Card(at, "card", 40);
    card.Stretch();
    return card;
}

// Plain pointers into nodes that the list owns. The redraw callbacks keep copies of this struct,
// so a row must stay in place as long as its callbacks can run.
struct RowParts {
    Node* card;
    Text* title;
    Text* line;
    kit::ButtonParts buy;
};
// Builds the fixed parts of a row: icon, title and button. The line and the button's label start
// empty, and the caller must fill them, either once or from a redraw.
RowParts ItemRow(Node& content, std::string name, float& top, const std::string& emoji, std::string title,
                 std::function<void()> onBuy) {
    RowParts r;
    r.card = &Row(content, std::move(name), top);
    Node& icon = Box(*r.card, "icon", {0, 0.5f}, {100, 0}, {150, 150});
    kit::Panel(icon, "disc", kit::colors::Paper, 75);
    kit::Glyph(icon, "glyph", emoji, 96);
    // The 200 on the left leaves room for the icon and the 330 on the right for the buy button.
    // The title takes the upper half of this band and the line the lower half.
    r.title = &kit::Label(Place(*r.card, "title", {0, 0.5f}, {1, 0.5f}, {200, 0}, {-330, 80}), "text", std::move(title),
                          kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    r.line = &kit::Label(Place(*r.card, "line", {0, 0.5f}, {1, 0.5f}, {200, -80}, {-330, 0}), "text", "",
                         kit::sizes::Small, kit::colors::Violet, HorizontalAlign::Left);
    Node& buyAt = Box(*r.card, "buy", {1, 0.5f}, {-165, 0}, {280, kit::sizes::Button});
    r.buy = Chunky(buyAt, "button", "", kit::Tone::Green, std::move(onBuy));
    return r;
}

// Takes the parts by non-const reference, which is why the redraw lambdas that hold a copy of them
// are marked mutable.
void SetButton(kit::ButtonParts& b, bool enabled, const std::string& text) {
    b.button->SetInteractable(enabled);
    b.label->SetText(text);
}

// The offline row's switch-off, in place of its line while the boost is on with its budget spent: the offline
// check leaves it on so long as every owned building still earned.
void OfflineSwitch(const RowParts& row, IdleShop& shop) {
    Node& at = Place(*row.card, "off", {0, 0.5f}, {1, 0.5f}, {200, -90}, {-330, -10});
    // The click holds a Ref and tests both it and the state, so a press after either is gone does
    // nothing.
    Chunky(at, "button", Tk(shop, "Idle_Boost_Offline_OFF_ID"), kit::Tone::Orange, [s = Ref<IdleShop>(shop)] {
        if (s && s->state) s->state->DisableOfflineEarnings();
    });
    // One flag drives both nodes in opposite directions, so the switch and the line never show
    // together. With no state yet the flag is false and the ordinary line stays.
    OnChange(*row.card, shop, [&shop, at = Ref<Node>(at), line = Ref<Node>(row.line->node())] {
        const bool spent = shop.state && shop.state->boosts.ActivateOfflineEarningsCondition &&
                           shop.state->village.TotalOfflineEarningHoursValue <= 0;
        if (at) at->SetActive(spent);
        if (line) line->SetActive(!spent);
    });
}

// Nodes are created once here, and everything that can change later is written by the callbacks
// registered along the way. The variable top is threaded through the rows from first to last.
void BuildBoostTab(Node& page, IdleShop& shop) {
    Node& content = battle_ui::ScrollList(page, "list");
    float top = 20;
    // The daily bundle.
    Node& bundle = Row(content, "bundle", top, 440);
    kit::Label(Place(bundle, "title", {0, 1}, {1, 1}, {30, -90}, {-30, -20}), "text", Tk(shop, "Idle_Bundle_ID"),
               kit::sizes::Heading, kit::colors::Ink);
    // Filled by the loop below and then copied into the redraw, so the pointers outlast this
    // function while the texts stay owned by their nodes.
    std::array<Text*, 3> slotGlyph{}, slotName{};
    // Each slot takes a third of the card's width: for k = 1 the anchors run from 1/3 to 2/3, with
    // 12 units trimmed on each side. The 170 below leaves space for the buy button and the 100
    // above for the title.
    for (int k = 0; k < 3; ++k) {
        Node& slot =
            Place(bundle, "slot_" + std::to_string(k + 1), {k / 3.f, 0}, {(k + 1) / 3.f, 1}, {12, 170}, {-12, -100});
        kit::Panel(slot, "back", kit::colors::Paper, 30);
        slotGlyph[size_t(k)] = &kit::Glyph(Place(slot, "picture", {0, 0.35f}, {1, 1}), "glyph", "🎁", 90);
        slotName[size_t(k)] = &kit::Label(Place(slot, "name", {0, 0}, {1, 0.35f}, {8, 4}, {-8, 0}), "text", "",
                                          kit::sizes::Tiny, kit::colors::Ink);
    }
    Node& buyAt = Box(bundle, "buy", {0.5f, 0}, {0, 85}, {420, kit::sizes::Button});
    auto buy = Chunky(buyAt, "button", "", kit::Tone::Pink, [s = Ref<IdleShop>(shop)] {
        if (s) s->BuyBundle();
    });
    // Names, pictures and price are all read again on each redraw, so a new set of bundle contents
    // needs no rebuilding of the card.
    OnChange(bundle, shop, [&shop, slotGlyph, slotName, buy]() mutable {
        idle::Battle* b = shop.fight();
        for (int k = 0; k < 3; ++k) {
            const idle::BundleCollectionType kind = shop.bundle.kind(k);
            // Indexed by the numeric value of the kind with no range check, so the order must
            // follow BundleCollectionType and a new kind needs its own key here.
            static const char* kKeys[] = {"Idle_Bundle_Rare_ID",     "Idle_Bundle_Epic_ID",  "Idle_Bundle_Legendary_ID",
                                          "Idle_Bundle_Artifact_ID", "Idle_Bundle_Boost_ID", "Idle_Bundle_Normal_ID",
                                          "Idle_Bundle_Chest_ID"};
            slotName[size_t(k)]->SetText(kit::Tr(shop, kKeys[int(kind)]));
            // The gift is the fallback: it stays when the fight or the content is absent, when an
            // index is out of range, or when a kind has no picture of its own below.
            std::string emoji = "🎁";
            const int index = shop.bundle.index[size_t(k)];
            // The comparison relies on the three hero kinds standing first in the enum. Without a
            // fight a hero slot fails this test and matches none of the later branches, so it
            // keeps the gift.
            if (kind <= idle::BundleCollectionType::Legendary_Hero && b) {
                const auto rarity = kind == idle::BundleCollectionType::Rare_Hero   ? idle::SubHeroType::Rare
                                    : kind == idle::BundleCollectionType::Epic_Hero ? idle::SubHeroType::Epic
                                                                                    : idle::SubHeroType::Legendary;
                // The bundle stores a position within the rarity's list, not a hero number. If the
                // list held 4 and 9, index 1 would show hero 9.
                const auto& list = idle::RarityList(shop.summons, rarity);
                // Casting to size_t turns a negative index into a huge one, so this single
                // comparison rejects both ends of the range.
                if (size_t(index) < list.size() && shop.battle)
                    emoji = shop.battle->content.heroes[size_t(list[size_t(index)])].emoji;
            } else if (kind == idle::BundleCollectionType::Artifact_Chest && shop.battle &&
                       size_t(index) < shop.battle->content.artifacts.size()) {
                // Unlike a hero's, an artifact's index points straight into the content table.
                emoji = shop.battle->content.artifacts[size_t(index)].emoji;
            } else if (kind == idle::BundleCollectionType::Boost_Chest && index >= 0 && index < 4) {
                emoji = kBoosts[index].emoji;
            } else if (kind == idle::BundleCollectionType::Legendary_Chest) {
                emoji = "👑";
            }
            slotGlyph[size_t(k)]->SetText(emoji);
        }
        // The button follows the shop's own flag and is not worked out here, so the view holds no
        // rule about who may buy.
        SetButton(buy, shop.bundle.interactable, Gems(float(shop.bundle.price())));
    });

    for (int i = 0; i < idle::kBoostCount; ++i) {
        // The row is copied into the callbacks below, and i is captured by value because the loop
        // variable is gone by the time they run.
        auto row = ItemRow(content, "boost_" + std::to_string(i), top, kBoosts[i].emoji, Tk(shop, kBoosts[i].key),
                           [s = Ref<IdleShop>(shop), i] {
                               if (s) s->BuyBoost(idle::Boost(i));
                           });
        OnChange(*row.card, shop, [&shop, row, i]() mutable {
            SetButton(row.buy, shop.boostShop.interactable[size_t(i)],
                      Gems(shop.boostShop.BoostCostValueCollection[size_t(i)]));
        });
        // The running boosts' countdowns tick every frame.
        if (i < 2) {
            // This redraw is separate from the row's OnChange above: that one handles price and
            // button when the shop changes, while this one keeps the remaining time moving in
            // between.
            auto& tick = row.card->Add<ShopRedraw>();
            tick.shop = shop;
            tick.always = true;
            // Returning early without a state leaves the line as it was. Index 0 reads the gold
            // boost's flag and timer, and index 1 the village's.
            tick.redraw = [&shop, line = row.line, i] {
                if (!shop.state) return;
                const idle::Boosts& b = shop.state->boosts;
                const bool on = i == 0 ? b.ActivateDoubleGoldIncomeCondition : b.ActivateDoubleVillageIncomeCondition;
                const float left =
                    i == 0 ? b.DoubleGoldIncomeCountDownTimerValue : b.DoubleVillageIncomeCountdownTimerValue;
                line->SetText(on ? "⏱ " + idle::CountdownText(left) : kit::Tr(shop, "Idle_Boost_Off_ID"));
            };
        } else {
            // Only indexes 2 and 3 get here. Their line is a fixed description, so it is set once
            // and needs no redraw.
            row.line->SetText(Tk(shop, i == 2 ? "Idle_Boost_Offline_LINE_ID" : "Idle_Boost_Time_LINE_ID"));
        }
        // Has to follow ItemRow, since it hides and shows that row's line. The line keeps its text
        // while hidden and returns unchanged.
        if (i == int(idle::Boost::OfflineEarnings)) OfflineSwitch(row, shop);
    }

    auto video = ItemRow(content, "video", top, "🎬", Tk(shop, "Idle_Video_ID"), [s = Ref<IdleShop>(shop)] {
        if (s) s->WatchVideo();
    });
    // The gift's line and button are refreshed together from the same counter, and the button's
    // label gives the reward, not a price.
    OnChange(*video.card, shop, [&shop, video]() mutable {
        video.line->SetText(
            idle::WatchLabel(shop.gift, {kit::Tr(shop, "Idle_Video_Watch_ID"), kit::Tr(shop, "Idle_Video_Left_ID"),
                                         kit::Tr(shop, "Idle_Video_Done_ID")}));
        SetButton(video.buy, shop.gift.WatchAdsCount > 0, "💎 +" + std::to_string(int(shop.gift.gemsPerVideo)));
    });
    // Set last, when top has passed all the rows. It already includes the gap after the final
    // card, so 24 + 40 = 64 units stay free beneath it.
    content.SetHeight(top + 40);
}

void BuildItemsTab(Node& page, IdleShop& shop) {
    Node& content = battle_ui::ScrollList(page, "list");
    float top = 20;
    // Both arrays are indexed by b, which is also cast to idle::Summon, so single must stay at 0
    // and ten at 1.
    const char* summonKeys[] = {"Idle_Summon_Single_ID", "Idle_Summon_Ten_ID"};
    const char* summonEmoji[] = {"🥚", "🐣"};
    for (int b = 0; b < 2; ++b) {
        auto row = ItemRow(content, b == 0 ? "summon_single" : "summon_ten", top, summonEmoji[b],
                           Tk(shop, summonKeys[b]), [s = Ref<IdleShop>(shop), b] {
                               if (s) s->BuySummon(idle::Summon(b));
                           });
        row.line->SetText(Tk(shop, "Idle_Summon_LINE_ID"));
        OnChange(*row.card, shop, [&shop, row, b]() mutable {
            SetButton(row.buy, shop.summons.interactable[size_t(b)],
                      Gems(float(shop.summons.SubHeroPurchaseCostValue[size_t(b)])));
        });
    }
    // The two branches differ in kind, so the result is a temporary copy, kept alive by the
    // reference until the function ends. The callbacks must not capture it; they use the index
    // instead. Without a battle it is empty and no artifact rows are built.
    const auto& infos = shop.battle ? shop.battle->content.artifacts : std::vector<idle::ArtifactInfo>{};
    // Bounded by both lists because the redraw indexes interactable with the same i.
    for (size_t i = 0; i < infos.size() && i < shop.artifacts.interactable.size(); ++i) {
        auto row = ItemRow(content, "artifact_" + std::to_string(i), top, infos[i].emoji, infos[i].name,
                           [s = Ref<IdleShop>(shop), i] {
                               if (s) s->BuyArtifact(int(i));
                           });
        if (!idle::ArtifactSold(int(i))) {
            // Not sold here: it says where it is won instead of a price. Every artifact can come out of the
            // bundle's artifact slot; some also come with the calendar.
            row.buy.node->SetActive(false);
            row.line->SetText(Tk(shop, idle::CalendarGrantsArtifact(int(i)) ? "Idle_Artifact_Won_Calendar_ID"
                                                                            : "Idle_Artifact_Won_Bundle_ID"));
            // Skips the redraw below, which would otherwise overwrite the line and set a price on
            // the hidden button.
            continue;
        }
        // Ownership is looked up at each redraw, so the line changes from new to copy after a
        // purchase. With no fight running the artifact counts as not owned.
        OnChange(*row.card, shop, [&shop, row, i]() mutable {
            idle::Battle* b = shop.fight();
            const bool owned = b && b->artifacts.ArtifactActiveCollection[i];
            row.line->SetText(kit::Tr(shop, owned ? "Idle_Artifact_Copy_ID" : "Idle_Artifact_New_ID"));
            SetButton(row.buy, shop.artifacts.interactable[i], Gems(shop.artifacts.ArtifactCostValueCollection[i]));
        });
    }
    content.SetHeight(top + 40);
}

}  // namespace

// Builds both pages up front in the same rectangle, and switching tabs only changes which one is
// active.
void BuildShopView(IdleScene& idle, IdleShop& shop) {
    Node& view = *idle.shop;
    // The tab strip is 120 high, from 20 to 140 below the top bar. The pages start at 150, which
    // leaves a gap of 10 between them.
    Node& tabsAt = Place(view, "tabs", {0, 1}, {1, 1}, {30, -kIdleTopBar - 140}, {-30, -kIdleTopBar - 20});
    Node& body = Place(view, "pages", {0, 0}, {1, 1}, {0, kIdleNavBar}, {0, -kIdleTopBar - 150});
    Node& boosts = Place(body, "boosts", {0, 0}, {1, 1});
    Node& items = Place(body, "items", {0, 0}, {1, 1});
    BuildBoostTab(boosts, shop);
    BuildItemsTab(items, shop);
    kit::TabsParts* tabs = kit::Tabs(tabsAt, "tabs", {Tk(shop, "Idle_Shop_Boosts_ID"), Tk(shop, "Idle_Shop_Items_ID")},
                                     SwitchPages(view, {boosts, items}));
    tabs->node->Stretch();
    // Hidden only after it has been built, so that the boosts page is the one seen first.
    items.SetActive(false);
    // Copies idle.show as it is now, so that must be set before this function runs. The Shop view
    // is brought up first and the tab chosen after it.
    shop.showShopTab = [show = idle.show, tabs](bool itemsTab) {
        show(IdleView::Shop);
        tabs->Select(itemsTab ? 1 : 0);
    };
}

// Each pop-up is built hidden, and its redraw then opens or closes it from the shop's state. The
// collect buttons only change that state and never touch the node themselves.
void BuildShopPopups(IdleScene& idle, IdleShop& shop) {
    // The summon: one draw at a time, until the collect after the last closes it.
    auto summon = kit::PopupFrame(*idle.popups, "summon", Tk(shop, "Idle_Summon_ID"), kit::Tone::Violet, {760, 900});
    Node& circle = Box(*summon.body, "circle", {0.5f, 1}, {0, -170}, {280, 280});
    // A corner radius of 140 is half the 280 side, which makes the panel a full circle. The redraw
    // recolours it for each draw.
    Image& disc = kit::Panel(circle, "disc", kit::colors::Green, 140);
    Text& hero = kit::Glyph(circle, "glyph", "", 170);
    Text& name = kit::Label(Place(*summon.body, "name", {0, 1}, {1, 1}, {20, -400}, {-20, -320}), "text", "",
                            kit::sizes::Heading, kit::colors::Ink);
    Text& cards = kit::Label(Place(*summon.body, "cards", {0, 1}, {1, 1}, {20, -470}, {-20, -405}), "text", "",
                             kit::sizes::Body, kit::colors::Violet);
    Text& remaining = kit::Label(Place(*summon.body, "remaining", {0, 1}, {1, 1}, {20, -530}, {-20, -475}), "text", "",
                                 kit::sizes::Small, kit::colors::Ink);
    Chunky(Box(*summon.body, "collect", {0.5f, 0}, {0, 90}, {420, kit::sizes::Button}), "button",
           Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop)] {
               if (s) s->CollectSummon();
           });
    summon.node->SetActive(false);
    // Any rarity not named falls to the default green, so the lambda returns a colour for every
    // value.
    auto rarityColor = [](idle::SubHeroType r) {
        switch (r) {
            case idle::SubHeroType::Legendary:
                return Color{1, 104 / 255.f, 0, 1};
            case idle::SubHeroType::Epic:
                return Color{28 / 255.f, 0, 128 / 255.f, 1};
            case idle::SubHeroType::Rare:
                return Color{75 / 255.f, 178 / 255.f, 250 / 255.f, 250 / 255.f};
            default:
                return Color{0, 1, 0, 1};
        }
    };
    // The shared flag remembers whether the pop-up was open at the last redraw. Open then but
    // inactive now means it was closed from outside, and the shop's state must be brought into
    // line before it is read again, or the pop-up would reopen.
    OnChange(*idle.popups, shop,
             [&shop, sOpen = std::make_shared<bool>(false), node = Ref<Node>(*summon.node), &disc, &hero, &name, &cards,
              &remaining, rarityColor] {
                 // Also guards the text and image references captured beside it, which live inside
                 // this node.
                 if (!node) return;
                 // The back key closed it: what it showed was granted already.
                 if (*sOpen && !node->activeSelf()) shop.summons.shown = shop.summons.draws.size();
                 // Compared with the old flag before that is overwritten, so the pop-up is raised
                 // only on the redraw that opens it and not on each later draw.
                 if (!*sOpen && shop.summons.popupShown()) node->SetAsLastSibling();  // over the panel it came from
                 *sOpen = shop.summons.popupShown();
                 node->SetActive(*sOpen);
                 // Must come before the lookup below: once the last draw is passed, shown equals
                 // the number of draws and would index beyond the end.
                 if (!shop.summons.popupShown() || !shop.battle) return;
                 const auto& draw = shop.summons.draws[shop.summons.shown];
                 if (size_t(draw.hero) < shop.battle->content.heroes.size()) {
                     hero.SetText(shop.battle->content.heroes[size_t(draw.hero)].emoji);
                     name.SetText(shop.battle->content.heroes[size_t(draw.hero)].name);
                 }
                 disc.SetColor(rarityColor(draw.rarity));
                 cards.SetText("X" + std::to_string(draw.cards));
                 remaining.SetText(kit::Tr(shop, "Idle_Remaining_ID") + " " + std::to_string(shop.summons.remaining()));
             });

    // A bought boost: its picture and name, and for a time travel the gold it paid.
    auto boost = kit::PopupFrame(*idle.popups, "boost", Tk(shop, "Idle_Shop_Boosts_ID"), kit::Tone::Blue, {760, 760});
    Text& boostGlyph = kit::Glyph(Box(*boost.body, "picture", {0.5f, 1}, {0, -160}, {260, 260}), "glyph", "", 170);
    Text& boostName = kit::Label(Place(*boost.body, "name", {0, 1}, {1, 1}, {20, -400}, {-20, -300}), "text", "",
                                 kit::sizes::Body, kit::colors::Ink);
    // The text can hold more than the boost's name, so it may need a second line.
    boostName.SetWrap(true);
    Chunky(Box(*boost.body, "collect", {0.5f, 0}, {0, 90}, {420, kit::sizes::Button}), "button",
           Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop)] {
               if (s) s->CloseBoost();
           });
    boost.node->SetActive(false);
    auto& boostRedraw = idle.popups->Add<ShopRedraw>();
    boostRedraw.shop = shop;
    // Follows the same order as the summon: notice an outside close, raise on opening, record the
    // flag, then apply it.
    boostRedraw.redraw = [&shop, wasOpen = std::make_shared<bool>(false), node = Ref<Node>(*boost.node), &boostGlyph,
                          &boostName] {
        if (!node) return;
        // The back key closed it: what it showed was granted already.
        if (*wasOpen && !node->activeSelf()) shop.CloseBoost();
        if (!*wasOpen && shop.boostShop.popupShown) node->SetAsLastSibling();
        *wasOpen = shop.boostShop.popupShown;
        node->SetActive(*wasOpen);
        // The texts are written even while the pop-up is closed, so the index must be valid at any
        // time. With four boosts, -1 becomes 0 and 7 becomes 3.
        const int i = std::clamp(shop.boostShop.DescriptionCountReference, 0, idle::kBoostCount - 1);
        boostGlyph.SetText(kBoosts[i].emoji);
        boostName.SetText(idle::BoostPopupLine(shop.boostShop, idle::Boost(i), kit::Tr(shop, kBoosts[i].key),
                                               kit::Tr(shop, "Idle_Coins_ID")));
    };

    // The bundle: its items one by one, the counter reading the slot.
    auto bundle = kit::PopupFrame(*idle.popups, "bundle", Tk(shop, "Idle_Bundle_ID"), kit::Tone::Pink, {760, 900});
    Node& bcircle = Box(*bundle.body, "circle", {0.5f, 1}, {0, -170}, {280, 280});
    Image& bdisc = kit::Panel(bcircle, "disc", kit::colors::Blue, 140);
    Text& bglyph = kit::Glyph(bcircle, "glyph", "", 170);
    Text& bname = kit::Label(Place(*bundle.body, "name", {0, 1}, {1, 1}, {20, -400}, {-20, -320}), "text", "",
                             kit::sizes::Heading, kit::colors::Ink);
    Text& counter = kit::Label(Place(*bundle.body, "counter", {0, 1}, {1, 1}, {20, -480}, {-20, -405}), "text", "",
                               kit::sizes::Body, kit::colors::Violet);
    Chunky(Box(*bundle.body, "collect", {0.5f, 0}, {0, 90}, {420, kit::sizes::Button}), "button",
           Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop)] {
               if (s) s->CollectBundle();
           });
    bundle.node->SetActive(false);
    auto& bundleRedraw = idle.popups->Add<ShopRedraw>();
    bundleRedraw.shop = shop;
    // A collect changes which grant is shown, and the next redraw fills the same nodes with it, so
    // one frame serves the whole bundle.
    bundleRedraw.redraw = [&shop, bOpen = std::make_shared<bool>(false), node = Ref<Node>(*bundle.node), &bdisc,
                           &bglyph, &bname, &counter] {
        if (!node) return;
        // The back key closed it: what it showed was granted already.
        if (*bOpen && !node->activeSelf()) shop.bundle.shown = shop.bundle.grants.size();
        if (!*bOpen && shop.bundle.popupShown()) node->SetAsLastSibling();
        *bOpen = shop.bundle.popupShown();
        node->SetActive(*bOpen);
        // Returns with the last item's texts still in place, which does no harm because the node
        // has just been hidden.
        if (!shop.bundle.popupShown() || !shop.battle) return;
        const auto& g = shop.bundle.grants[shop.bundle.shown];
        const auto& content = shop.battle->content;
        // The colour is optional, and a grant without one hides the disc. SetActive receives both
        // outcomes, so the disc comes back for a later grant that has a colour.
        const auto circle = idle::BundleCircleColor(g);
        bdisc.node().SetActive(circle.has_value());
        if (circle) bdisc.SetColor(*circle);
        // The first field within range decides what is shown, in the order hero, artifact, boost.
        // A grant of an artifact must therefore carry a hero number outside the table: -1 becomes
        // a huge size_t, fails here and lets the artifact through.
        if (size_t(g.hero) < content.heroes.size()) {
            bglyph.SetText(content.heroes[size_t(g.hero)].emoji);
            bname.SetText(content.heroes[size_t(g.hero)].name);
        } else if (size_t(g.artifact) < content.artifacts.size()) {
            bglyph.SetText(content.artifacts[size_t(g.artifact)].emoji);
            bname.SetText(content.artifacts[size_t(g.artifact)].name);
        } else if (g.boost >= 0 && g.boost < 4) {
            bglyph.SetText(kBoosts[g.boost].emoji);
            bname.SetText(idle::BoostPopupLine(shop.boostShop, idle::Boost(g.boost),
                                               kit::Tr(shop, kBoosts[g.boost].key), kit::Tr(shop, "Idle_Coins_ID")));
        }
        // The slot number is printed as it is stored, so a 2 reads 2/3. It does not count grants,
        // whose number may differ from three.
        counter.SetText(std::to_string(g.slot) + "/3");
    };

    // A bought artifact.
    auto artifact =
        kit::PopupFrame(*idle.popups, "artifact", Tk(shop, "Idle_Tab_Artifacts_ID"), kit::Tone::Gold, {760, 760});
    Text& aglyph = kit::Glyph(Box(*artifact.body, "picture", {0.5f, 1}, {0, -160}, {260, 260}), "glyph", "", 170);
    Text& aname = kit::Label(Place(*artifact.body, "name", {0, 1}, {1, 1}, {20, -390}, {-20, -310}), "text", "",
                             kit::sizes::Heading, kit::colors::Ink);
    Chunky(Box(*artifact.body, "collect", {0.5f, 0}, {0, 90}, {420, kit::sizes::Button}), "button",
           Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop)] {
               if (s) s->CloseArtifact();
           });
    artifact.node->SetActive(false);
    auto& artifactRedraw = idle.popups->Add<ShopRedraw>();
    artifactRedraw.shop = shop;
    // Here the open state is a plain flag and not a position in a list, so an outside close simply
    // clears it.
    artifactRedraw.redraw = [&shop, aOpen = std::make_shared<bool>(false), node = Ref<Node>(*artifact.node), &aglyph,
                             &aname] {
        if (!node) return;
        // The back key closed it: what it showed was granted already.
        if (*aOpen && !node->activeSelf()) shop.artifacts.popupShown = false;
        if (!*aOpen && shop.artifacts.popupShown) node->SetAsLastSibling();
        *aOpen = shop.artifacts.popupShown;
        node->SetActive(*aOpen);
        const int i = shop.artifacts.CollectCountButtonReference;
        // The order of the tests matters: the battle pointer is checked before its content is
        // read, and the size_t cast also rejects a negative index.
        if (shop.artifacts.popupShown && shop.battle && size_t(i) < shop.battle->content.artifacts.size()) {
            aglyph.SetText(shop.battle->content.artifacts[size_t(i)].emoji);
            aname.SetText(shop.battle->content.artifacts[size_t(i)].name);
        }
    };
}

}  // namespace zirra::shop_ui
