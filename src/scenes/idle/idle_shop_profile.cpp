// The profile panel, opened from the avatar: name, id, avatar chooser, prestige points with the prestige accept
// and its pop-up, the statistics, the settings and the data reset behind a question.

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/idle_village.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::shop_ui {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// Adds a close button at the card's top right corner and returns the pop-up hidden, so a caller
// opens it later with SetActive(true) on the returned node. The button keeps a Ref to the node and
// tests it first, so a press after the node is gone does nothing.
kit::PopupParts Frame(IdleScene& idle, const std::string& name, const std::string& title, kit::Tone tone, Vec2 size) {
    auto frame = kit::PopupFrame(*idle.popups, name, title, tone, size);
    kit::RoundButton(Box(*frame.card, "close", {1, 1}, {-60, -60}, {110, 110}), "button", "✖️", kit::Tone::Pink,
                     [n = Ref<Node>(*frame.node)] {
                         if (n) n->SetActive(false);
                     });
    frame.node->SetActive(false);
    return frame;
}

// The inner braces take their precision from the second argument, so F(2.5f, 2) gives "2.50" and
// F(2.5f, 0) has no decimal point.
std::string F(float v, int decimals) {
    return fmt::format("{:.{}f}", v, decimals);
}

// Lays out empty labels once, then lets a ShopRedraw on the same body fill them from the running
// fight.
void BuildStatistics(IdleScene& idle, IdleShop& shop) {
    // As tall as the profile it opens over, so that the profile's title does not show above its own.
    auto frame = Frame(idle, "statistics", Tk(shop, "Idle_Statistics_ID"), kit::Tone::Blue, {960, 1640});
    constexpr int kLines = 12;
    // The village's three lines, then the heroes' four and the leader's five, each under a heading.
    constexpr float kLine = 88, kHeading = 90;
    auto top = [](int i) { return 30 + i * kLine + (i >= 3 ? kHeading : 0) + (i >= 7 ? kHeading : 0); };
    kit::Label(Place(*frame.body, "heroes", {0, 1}, {1, 1}, {40, -top(3)}, {-40, -top(3) + kHeading}), "text",
               Tk(shop, "Idle_Tab_Heroes_ID"), kit::sizes::Body, kit::colors::Violet, HorizontalAlign::Left);
    kit::Label(Place(*frame.body, "leader", {0, 1}, {1, 1}, {40, -top(7)}, {-40, -top(7) + kHeading}), "text",
               Tk(shop, "Idle_Tab_Main_ID"), kit::sizes::Body, kit::colors::Violet, HorizontalAlign::Left);
    std::vector<Text*> lines;
    for (int i = 0; i < kLines; ++i)
        lines.push_back(&kit::Label(
            Place(*frame.body, "line_" + std::to_string(i), {0, 1}, {1, 1}, {40, -top(i) - kLine}, {-40, -top(i)}),
            "text", "", kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left));
    auto& tick = frame.body->Add<ShopRedraw>();
    tick.shop = shop;
    tick.always = true;
    tick.redraw = [&shop, lines] {
        idle::Battle* b = shop.fight();
        // Without a fight or a state the labels keep their last text, which is empty at first.
        if (!b || !shop.state) return;
        const auto& art = b->artifacts;
        const auto& t = b->talents;
        // The collection may still be empty, and then the speed reads as 0 instead of indexing
        // past its end.
        const float speed =
            b->heroes.SubHeroAttackSpeedCollection.empty() ? 0 : b->heroes.SubHeroAttackSpeedCollection[0];
        // Values pair with kKeys by position, and top decides which heading they fall under: 0 to
        // 2 village, 3 to 6 heroes, 7 to 11 leader. The extra attack is the talents' share plus
        // damage times the sword artifact's value, so 50 from talents, 20 damage and a value of
        // 1.5 make 80.
        const std::string values[kLines] = {
            F(shop.state->village.TotalIncomeValue, 0),
            F(b->enemies.CurrentGoldCoinEnemyDropValue, 0),
            F(b->enemies.ItemChanceDropMaxValue, 2),
            F(b->heroes.CriticalDamage[0], 0),
            F(art.InevitableVictoryTotalValue, 1),
            F(speed, 2),
            fmt::format("{}", t.TotalAttackValueSubHero + b->heroes.AttackDamage[0] * art.TrippleSwordTotalValue),
            F(b->mainHero.MainHeroDPSMaxDamageValue, 0),
            F(t.TotalCriticalDamage, 0),
            F(art.InevitableVictoryTotalValue, 1),
            F(b->mainHero.AttackSpeedValue, 2),
            fmt::format("{}", t.TotalAttackValue + b->mainHero.MainHeroDPSMaxDamageValue * art.TrippleSwordTotalValue),
        };
        // Four keys appear twice, once for the heroes and once for the leader; only the heading
        // above tells such lines apart.
        static const char* kKeys[kLines] = {"Idle_Stat_Income_ID", "Idle_Stat_Boss_ID",   "Idle_Stat_Drop_ID",
                                            "Idle_Stat_Crit_ID",   "Idle_Stat_Chance_ID", "Idle_Stat_Speed_ID",
                                            "Idle_Stat_Extra_ID",  "Idle_Stat_DPS_ID",    "Idle_Stat_Crit_ID",
                                            "Idle_Stat_Chance_ID", "Idle_Stat_Speed_ID",  "Idle_Stat_Extra_ID"};
        for (int i = 0; i < kLines; ++i) lines[size_t(i)]->SetText(kit::Tr(shop, kKeys[i]) + " " + values[i]);
    };
}

}  // namespace

void BuildProfile(IdleScene& idle, IdleShop& shop) {
    // Must run before the lookup of "statistics" further down, which dereferences what it finds.
    // The "settings" pop-up is not built here, so it has to exist before BuildProfile is called.
    BuildStatistics(idle, shop);
    IdleState& state = *idle.state;
    auto frame = Frame(idle, "profile", Tk(shop, "Idle_Profile_ID"), kit::Tone::Violet, {960, 1640});
    Node& body = *frame.body;

    Node& avatarAt = Box(body, "avatar", {0.5f, 1}, {0, -130}, {200, 200});
    kit::Panel(avatarAt, "disc", kit::colors::Violet, 100).SetRaycastTarget(false);
    Text& avatar = kit::Glyph(avatarAt, "glyph", "", 130);
    Node& chooser = Place(body, "avatars", {0, 1}, {1, 1}, {30, -400}, {-30, -250});
    const auto& avatars = state.profile.AvatarCollection;
    for (size_t i = 0; i < avatars.size(); ++i) {
        // Each avatar gets an equal share of the row's width: with five, the share is 0.2 and the
        // third spans 0.4 to 0.6. An empty collection skips the loop, so the division never sees
        // zero.
        const float share = 1.f / float(avatars.size());
        Node& at = Place(chooser, "avatar_" + std::to_string(i), {share * float(i), 0}, {share * float(i + 1), 1},
                         {6, 10}, {-6, -10});
        kit::RoundButton(at, "button", avatars[i], kit::Tone::Glass, [s = Ref<IdleShop>(shop), i] {
            if (s) s->SetAvatar(int(i));
        });
    }

    Node& nameAt = Place(body, "name", {0, 1}, {1, 1}, {60, -540}, {-60, -420});
    kit::Panel(nameAt, "back", kit::colors::Paper, 30);
    Node& fieldAt = Place(nameAt, "field", {0, 0}, {1, 1}, {20, 0}, {-20, 0});
    // A colourless image gives the field an area to press without painting over the paper behind
    // it.
    fieldAt.Add<Image>().SetColor(colors::Clear);
    TextField& field = fieldAt.Add<TextField>();
    field.SetCharacterLimit(20);
    field.SetPlaceholder(kit::Tr(shop, "Idle_Name_ID"));
    field.onSubmit = [s = Ref<IdleShop>(shop)](const std::string& text) {
        if (s) s->SetName(text);
    };
    // Edits go to the shop as they are typed, not just on submit, so a name is kept even if the
    // player closes the panel without confirming it.
    field.onChanged = field.onSubmit;
    Text& id = kit::Label(Place(body, "id", {0, 1}, {1, 1}, {30, -610}, {-30, -550}), "text", "", kit::sizes::Tiny,
                          kit::colors::Ink);
    Text& points = kit::Label(Place(body, "points", {0, 1}, {1, 1}, {30, -700}, {-30, -620}), "text", "",
                              kit::sizes::Body, kit::colors::Violet);
    Text& collected = kit::Label(Place(body, "collected", {0, 1}, {1, 1}, {30, -770}, {-30, -705}), "text", "",
                                 kit::sizes::Small, kit::colors::Ink);

    // Built before the accept button, whose handler captures both this pop-up's node and its
    // points label.
    auto prestige = Frame(idle, "prestige", Tk(shop, "Idle_Prestige_ID"), kit::Tone::Gold, {760, 700});
    kit::Glyph(Box(*prestige.body, "picture", {0.5f, 1}, {0, -150}, {220, 220}), "glyph", "⭐", 150);
    Text& granted = kit::Label(Place(*prestige.body, "points", {0, 1}, {1, 1}, {20, -370}, {-20, -290}), "text", "",
                               kit::sizes::Heading, kit::colors::Ink);
    // Collecting only closes the pop-up; the prestige was already taken when the accept button was
    // pressed.
    Chunky(Box(*prestige.body, "collect", {0.5f, 0}, {0, 90}, {420, kit::sizes::Button}), "button",
           Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [n = Ref<Node>(*prestige.node)] {
               if (n) n->SetActive(false);
           });
    auto accept = Chunky(
        Place(body, "prestige", {0, 1}, {1, 1}, {60, -940}, {-60, -800}), "button", Tk(shop, "Idle_Prestige_Accept_ID"),
        kit::Tone::Gold, [s = Ref<IdleShop>(shop), n = Ref<Node>(*prestige.node), &granted] {
            if (!s) return;
            // The grant is read after AcceptPrestige has run, and the pop-up is shown last, with
            // its text already in place.
            s->AcceptPrestige();
            granted.SetText(kit::Tr(*s, "Idle_Points_ID") + " " + fmt::format("{}", s->prestigeGranted));
            if (n) n->SetActive(true);
        });

    Ref<Node> stats = *idle.popups->Find("statistics");
    Ref<Node> settings = *idle.popups->Find("settings");
    Chunky(Place(body, "statistics", {0, 1}, {0.5f, 1}, {60, -1110}, {-10, -970}), "button",
           Tk(shop, "Idle_Statistics_ID"), kit::Tone::Blue, [stats] {
               if (!stats) return;
               stats->SetAsLastSibling();  // over the profile
               stats->SetActive(true);
           });
    Chunky(Place(body, "settings", {0.5f, 1}, {1, 1}, {10, -1110}, {-60, -970}), "button", Tk(shop, "Idle_Settings_ID"),
           kit::Tone::Violet, [settings] {
               if (!settings) return;
               settings->SetAsLastSibling();
               settings->SetActive(true);
           });

    // The reset asks first, and says what else it clears.
    auto confirm = Frame(idle, "reset", Tk(shop, "Idle_Reset_ID"), kit::Tone::Pink, {820, 900});
    // The text stops 260 above the body's bottom edge; the two answers reach up to 180, which
    // leaves a gap of 80.
    Text& warning = kit::Label(Place(*confirm.body, "line", {0, 0}, {1, 1}, {40, 260}, {-40, -40}), "text",
                               Tk(shop, "Idle_Reset_LINE_ID"), kit::sizes::Body, kit::colors::Ink);
    warning.SetWrap(true);
    Chunky(Place(*confirm.body, "yes", {0, 0}, {0.5f, 0}, {40, 40}, {-10, 180}), "button",
           Tk(shop, "Idle_Reset_Yes_ID"), kit::Tone::Pink, [s = Ref<IdleShop>(shop)] {
               if (s) s->ResetData();
           });
    Chunky(Place(*confirm.body, "no", {0.5f, 0}, {1, 0}, {10, 40}, {-40, 180}), "button", Tk(shop, "Idle_Reset_No_ID"),
           kit::Tone::Green, [n = Ref<Node>(*confirm.node)] {
               if (n) n->SetActive(false);
           });
    // Opens the question and changes no data; ResetData is reached from its "yes" button.
    Chunky(Place(body, "reset", {0, 0}, {1, 0}, {160, 40}, {-160, 170}), "button", Tk(shop, "Idle_Reset_ID"),
           kit::Tone::Pink, [n = Ref<Node>(*confirm.node)] {
               if (n) n->SetActive(true);
           });

    // The avatar on the wallet bar opens the panel and shows the same picture.
    Text* barAvatar = nullptr;
    if (Node* bar = idle.canvas->Find("wallet/avatar")) {
        // The tutorial's next button finds this node by the path "wallet/avatar/hit" and presses
        // its Button, so the name and the Button must stay together.
        Node& hit = bar->AddChild("hit");
        hit.Stretch();
        hit.Add<Image>().SetColor(colors::Clear);
        hit.Add<Button>().onClick.Subscribe(shop, [n = Ref<Node>(*frame.node)] {
            if (n) n->SetActive(true);
        });
        if (Node* glyph = bar->Find("glyph")) barAvatar = glyph->Get<Text>();
    }
    // One redraw for all that the panel shows. The captured references point at components in the
    // panel and at the scene's state, not at locals of this function, so they remain usable after
    // it returns.
    OnChange(body, shop, [&shop, &state, &avatar, barAvatar, &field, &id, &points, &collected, accept]() mutable {
        const auto& p = state.profile;
        // The remainder keeps the index inside the collection, so a count of 7 with five avatars
        // picks entry 2. The collection must hold at least one picture.
        const std::string& picture = p.AvatarCollection[size_t(p.PlayerAvatarCount) % p.AvatarCollection.size()];
        avatar.SetText(picture);
        if (barAvatar) barAvatar->SetText(picture);
        // The rules' stand-in for a name never given reads in the player's language; a given name as it is.
        const std::string name = p.PlayerNameStringValue == "NO NAME"
                                     ? TextOr(field.node(), "Idle_Word_No_Name_ID", p.PlayerNameStringValue)
                                     : p.PlayerNameStringValue;
        // A focused field is left alone, since a redraw set off by the player's own typing could
        // otherwise replace the text being edited. An equal text is not written again.
        if (!field.focused() && field.text() != name) field.SetText(name);
        id.SetText(p.GUIDValue);
        points.SetText(kit::Tr(shop, "Idle_Points_ID") + " " + fmt::format("{}", p.PointsValue));
        // With no fight running, the points collected towards the next prestige read as 0.
        const float temp = shop.fight() ? shop.fight()->enemies.TempPointsCount : 0;
        collected.SetText(kit::Tr(shop, "Idle_Points_Next_ID") + " " + fmt::format("{}", temp));
        accept.button->SetInteractable(shop.prestigeEnabled);
    });
    // The wallet bar's avatar follows even while the panel is closed.
    if (barAvatar)
        OnChange(*barAvatar->node().parent(), shop, [&state, barAvatar] {
            const auto& p = state.profile;
            // Must choose the picture just as the panel's redraw does, because both write to this
            // same label.
            barAvatar->SetText(p.AvatarCollection[size_t(p.PlayerAvatarCount) % p.AvatarCollection.size()]);
        });
}

}  // namespace zirra::shop_ui
