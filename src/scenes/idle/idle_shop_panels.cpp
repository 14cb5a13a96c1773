// The village's side buttons and their panels: both achievement lists, the 30-day calendar, the inbox and the
// settings. Each button carries a dot while something waits there.

#include <fmt/format.h>

#include "app/app_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_shop_shell.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/tab_control.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::shop_ui {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// Builds four hidden popups and the rail of buttons that opens them. A tap on a reward or a
// settings switch goes to an `IdleShop` method; the panels change none of the shop's state
// themselves. What they show comes back through `OnChange` redraws, which read the shop again
// after its version or the gems move and set texts, dots and which buttons can be pressed. The
// popups must exist before the rail, which finds them by name.
std::string SlotName(const Component& from, int slot) {
    return Tk(from, "Idle_Ach_" + std::to_string(slot) + "_ID");
}

// A popup over the scene with a close button on its ribbon.
kit::PopupParts Panel(IdleScene& idle, const std::string& name, const std::string& title, kit::Tone tone,
                      Vec2 size = {960, 1500}) {
    auto frame = kit::PopupFrame(*idle.popups, name, title, tone, size);
    Node& closeAt = Box(*frame.card, "close", {1, 1}, {-60, -60}, {110, 110});
    // Closing hides the popup and keeps its nodes, so the rows and their redraws are there for the
    // next opening.
    kit::RoundButton(closeAt, "button", "✖️", kit::Tone::Pink, [n = Ref<Node>(*frame.node)] {
        if (n) n->SetActive(false);
    });
    frame.node->SetActive(false);
    return frame;
}

// Plain pointers to parts of one row. The redraws copy this struct and sit on a node inside the
// same row, so the pointers are used while that row exists.
struct AchievementRow {
    Text* progress;
    Text* reward;
    kit::ButtonParts collect;
};

// `top` is the distance down from the top of the content, and a row is 200 high: with `top` 230 it
// spans 230 to 430. The texts stop 260 short of the right edge, because the collect button takes
// 15 to 235 from that edge.
AchievementRow Row(Node& content, IdleShop& shop, int slot, float top, std::function<void()> onCollect) {
    Node& at = Place(content, "slot_" + std::to_string(slot), {0, 1}, {1, 1}, {10, -top - 200}, {-10, -top});
    kit::Panel(at, "back", kit::colors::Paper, 30);
    kit::Label(Place(at, "name", {0, 0.5f}, {1, 1}, {30, 0}, {-260, -10}), "text", SlotName(shop, slot),
               kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    AchievementRow r;
    r.progress = &kit::Label(Place(at, "progress", {0, 0}, {0.5f, 0.5f}, {30, 10}, {0, 0}), "text", "",
                             kit::sizes::Small, kit::colors::Violet, HorizontalAlign::Left);
    r.reward = &kit::Label(Place(at, "reward", {0.45f, 0}, {1, 0.5f}, {0, 10}, {-260, 0}), "text", "",
                           kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);
    r.collect = Chunky(Box(at, "collect", {1, 0.5f}, {-125, 0}, {220, 130}), "button", Tk(shop, "Idle_Collect_ID"),
                       kit::Tone::Green, std::move(onCollect));
    return r;
}

// Makes one list for the slots that grow by progress and one for those reached once. Both walk all
// the slots and keep their own kind, so a slot's number stays its index in the shop's collections
// whatever row it lands on.
void BuildAchievements(IdleScene& idle, IdleShop& shop) {
    auto frame = Panel(idle, "achievements", Tk(shop, "Idle_Achievements_ID"), kit::Tone::Gold);
    Node& tabsAt = Place(*frame.body, "tabs", {0, 1}, {1, 1}, {20, -130}, {-20, -10});
    // The two pages share the same area under the tabs, so one of them must be hidden; the second
    // is switched off below to match the first tab.
    Node& progress = Place(*frame.body, "progress", {0, 0}, {1, 1}, {10, 10}, {-10, -140});
    Node& milestones = Place(*frame.body, "milestones", {0, 0}, {1, 1}, {10, 10}, {-10, -140});
    kit::Tabs(tabsAt, "tabs", {Tk(shop, "Idle_Ach_Progress_ID"), Tk(shop, "Idle_Ach_Once_ID")},
              SwitchPages(*frame.body, {progress, milestones}))
        ->node->Stretch();
    milestones.SetActive(false);

    Node& list = battle_ui::ScrollList(progress, "list");
    float top = 10;
    for (int slot = 0; slot < idle::kAchievementSlots; ++slot) {
        // Skipped slots do not advance `top`, so the list has no gaps.
        if (!idle::ProgressDriven(idle::AchievementSlot(slot))) continue;
        auto row = Row(list, shop, slot, top, [s = Ref<IdleShop>(shop), slot] {
            if (s) s->CollectProgress(slot);
        });
        top += 220;
        // The redraw hangs on the label's parent, not on the label, because the redraw itself may
        // hide the label: a hidden node would stop redrawing and could not show the text again.
        OnChange(*row.progress->node().parent(), shop, [&shop, row, slot]() mutable {
            const auto& r = shop.achievements.record;
            const size_t i = size_t(slot);
            // A slot marked as a single task shows no counter, just its reward and button.
            row.progress->node().SetActive(!shop.achievements.AchievementSingleTask[i]);
            // The general form, every digit shown: "1500 / 2000".
            row.progress->SetText(idle::GeneralNumber(r.CurrentAchievementPointsValueCollection[i]) + " / " +
                                  idle::GeneralNumber(r.MaxAchievementPointsValueCollection[i]));
            const bool complete = idle::Complete(shop.achievements, slot);
            row.reward->SetText(complete ? kit::Tr(shop, "Idle_Completed_ID")
                                         : "💎 " + idle::GeneralNumber(r.AchievementGemPointsCollection[i]));
            // Completion and collectability are asked separately: the first picks the text of the
            // reward, the second decides whether the button responds.
            row.collect.button->SetInteractable(idle::Collectable(shop.achievements, slot));
        });
    }
    // Ends 20 below the last row: three rows start at 10, 230 and 450, the last ends at 650, and
    // the height is 670.
    list.SetHeight(top);

    Node& once = battle_ui::ScrollList(milestones, "list");
    // The second list counts its rows from the top again.
    top = 10;
    for (int slot = 0; slot < idle::kAchievementSlots; ++slot) {
        if (!idle::OneShotDriven(idle::AchievementSlot(slot))) continue;
        auto row = Row(once, shop, slot, top, [s = Ref<IdleShop>(shop), slot] {
            if (s) s->CollectOneShot(slot);
        });
        top += 220;
        OnChange(*row.progress->node().parent(), shop, [&shop, row, slot]() mutable {
            const auto& a = shop.achievements;
            const size_t i = size_t(slot);
            row.progress->SetText(std::to_string(a.achievmentCollectionValue[i]) + " / 1");
            row.reward->SetText(a.collectedAchievment[i] ? kit::Tr(shop, "Idle_Collected_ID")
                                                         : "💎 " + std::to_string(a.rewardCollectionAchievment[i]));
            // Both flags are needed: a reward that has been collected keeps its button off even if
            // the flag that allows collecting is still set.
            row.collect.button->SetInteractable(a.canCollectAchievment[i] && !a.collectedAchievment[i]);
        });
    }
    once.SetHeight(top);
}

// Lays out one button per day and redraws them all together. Days are numbered from 1 while the
// lists and `collected` count from 0, hence the `n - 1` in each lookup.
void BuildCalendar(IdleScene& idle, IdleShop& shop) {
    auto frame = Panel(idle, "calendar", Tk(shop, "Idle_Calendar_ID"), kit::Tone::Blue, {960, 1560});
    Text& caption = kit::Label(Place(*frame.body, "day", {0, 1}, {1, 1}, {20, -110}, {-20, -10}), "text", "",
                               kit::sizes::Heading, kit::colors::Ink);
    Node& grid = Place(*frame.body, "days", {0, 0}, {1, 1}, {20, 20}, {-20, -120});
    std::vector<kit::ButtonParts> days;
    std::vector<Ref<Node>> outlines;
    for (int n = 1; n <= idle::kCalendarDays; ++n) {
        // Five columns by six rows, filled from the top left. Anchors run upwards, so the row is
        // subtracted from 1: day 7 has column 1 and row 1, and spans 0.2 to 0.4 across and about
        // 0.67 to 0.83 up. Thirty days fill the grid exactly; more would fall below it.
        const int col = (n - 1) % 5, row = (n - 1) / 5;
        Node& cell = Place(grid, "day_" + std::to_string(n), {col / 5.f, 1 - (row + 1) / 6.f},
                           {(col + 1) / 5.f, 1 - row / 6.f}, {8, 8}, {-8, -8});
        // Today's day pulses a gold outline behind it.
        Node& outline = Place(cell, "outline", {0, 0}, {1, 1}, {-8, -8}, {8, 8});
        auto& pulse = outline.Add<PulsateOutline>();
        pulse.outlinedSpriteRenderer = kit::Panel(outline, "ring", kit::colors::Gold, 40);
        pulse.pulseSpeed = 4;
        outlines.push_back(outline);
        days.push_back(Chunky(cell, "button", "", kit::Tone::Violet, [s = Ref<IdleShop>(shop), n] {
            if (s) s->CollectCalendarDay(n);
        }));
        days.back().label->SetWrap(true);
    }
    OnChange(grid, shop, [&shop, &caption, days, outlines]() mutable {
        caption.SetText(kit::Tr(shop, "Idle_Day_Caption_ID") + " " + std::to_string(shop.calendar.currentDay));
        for (int n = 1; n <= idle::kCalendarDays; ++n) {
            auto& b = days[size_t(n - 1)];
            const bool collected = shop.calendar.collected[size_t(n - 1)];
            // Just the current day can be pressed, and until it is collected; an earlier day that
            // was missed stays disabled.
            const bool today = n == shop.calendar.currentDay && !collected;
            b.button->SetInteractable(today);
            if (Node* outline = outlines[size_t(n - 1)].get()) outline->SetActive(today);
            const idle::DayReward& r = idle::RewardOfDay(n);
            // Points are tested first, so a day with both points and a purchase shows the star;
            // the gem is for days with neither.
            const std::string what = r.points > 0 ? "⭐" : r.purchase == idle::DayPurchase::None ? "💎" : "🎁";
            // Today's button names its day in full; the others show only their number.
            const std::string number =
                today ? kit::Tr(shop, "Idle_Day_Button_ID") + " " + std::to_string(n) : std::to_string(n);
            // Collecting today also ends `today`: day 7 goes from its icon over the full day name
            // to a tick over a plain "7", and its outline goes off.
            b.label->SetText((collected ? std::string("✔️") : what) + "\n" + number);
        }
    });
}

// The reward's index ties everything together: it picks the emoji, the text key, the entry in
// `collected` and the type passed to `GiveInboxReward`, so these must keep one order.
void BuildInbox(IdleScene& idle, IdleShop& shop) {
    auto frame = Panel(idle, "inbox", Tk(shop, "Idle_Inbox_ID"), kit::Tone::Green, {960, 1300});
    // Needs an entry for each of the `kInboxRewards` types, as the loop below indexes it without a
    // check.
    const char* emoji[] = {"💎", "💰", "🏘️", "⏳"};
    std::vector<kit::ButtonParts> buttons;
    std::vector<Node*> dots;
    for (int i = 0; i < idle::kInboxRewards; ++i) {
        // Rows are 210 high in steps of 230: the first spans 50 to 260 down from the top, the
        // second 280 to 490.
        Node& at = Place(*frame.body, "reward_" + std::to_string(i), {0, 1}, {1, 1}, {20, -30 - (i + 1) * 230.f},
                         {-20, -30 - i * 230.f - 20});
        kit::Panel(at, "back", kit::colors::Paper, 30);
        kit::Glyph(Box(at, "icon", {0, 0.5f}, {90, 0}, {130, 130}), "glyph", emoji[i], 90);
        Text& line = kit::Label(Place(at, "line", {0, 0}, {1, 1}, {180, 10}, {-300, -10}), "text",
                                Tk(shop, "Idle_Inbox_" + std::to_string(i) + "_ID"), kit::sizes::Small,
                                kit::colors::Ink, HorizontalAlign::Left);
        line.SetWrap(true);
        buttons.push_back(Chunky(Box(at, "collect", {1, 0.5f}, {-125, 0}, {220, 130}), "button",
                                 Tk(shop, "Idle_Collect_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop), i] {
                                     if (s) s->GiveInboxReward(i);
                                 }));
        Node& dot = Box(at, "dot", {1, 1}, {-20, -20}, {36, 36});
        kit::Panel(dot, "disc", kit::colors::Pink, 18);
        dots.push_back(&dot);
    }
    auto all = Chunky(Box(*frame.body, "collect_all", {0.5f, 0}, {0, 90}, {460, kit::sizes::Button}), "button",
                      Tk(shop, "Idle_Collect_All_ID"), kit::Tone::Gold, [s = Ref<IdleShop>(shop)] {
                          if (s) s->CollectAllInbox();
                      });
    OnChange(*frame.body, shop, [&shop, buttons, dots, all]() mutable {
        for (int i = 0; i < idle::kInboxRewards; ++i) {
            buttons[size_t(i)].button->SetInteractable(!shop.inbox.collected[size_t(i)]);
            dots[size_t(i)]->SetActive(!shop.inbox.collected[size_t(i)]);
        }
        // The button to collect everything goes away once no reward is open. The redraw sits on
        // the body above it, so it keeps running and can bring the button back.
        all.node->SetActive(idle::InboxAnyOpen(shop.inbox));
    });
}

// Each index from 0 up to this count needs a text under its own `Idle_Tip_` key.
constexpr int kTips = 4;

// A mute switch takes its face from `muted` in every state but disabled; it sinks when pressed as every chunky
// button does, and its lip and words stay readable on white and on red. What it returns recolours it now.
std::function<void()> MuteColors(kit::ButtonParts parts, std::function<bool()> muted) {
    // `paint` keeps these parts as `Ref`s and does nothing once one of them is gone.
    Ref<Node> face = *parts.face;
    Ref<Image> faceImage = *parts.face->Get<Image>();
    Ref<Image> lip = *parts.node->Find("lip")->Get<Image>();
    Ref<Text> label = *parts.label;
    auto paint = [=](SelectionState state) {
        if (!face || !faceImage || !lip || !label) return;
        const bool pressed = state == SelectionState::Pressed;
        // Both edges move by the same amount, so the face keeps its height: at rest it stands a
        // lip's height above the bottom, and pressed it drops by that much and covers the lip.
        face->SetOffsets({0, pressed ? 0.f : kit::sizes::Lip}, {0, pressed ? -kit::sizes::Lip : 0.f});
        if (state == SelectionState::Disabled) {
            const kit::ToneColors grey = kit::Colors(kit::Tone::Grey);
            faceImage->SetColor(grey.face);
            lip->SetColor(grey.lip);
            label->SetColor(grey.text);
            return;
        }
        // Read at each paint, not once at the build, so the colours follow the switch.
        const bool off = muted();
        faceImage->SetColor(idle::MuteButtonColor(off));
        lip->SetColor(off ? Color::Hex(0xB00000) : Color::Hex(0xCFC8E3));
        label->SetColor(off ? kit::colors::White : kit::colors::Ink);
    };
    parts.button->SetStateCallback(paint);
    // Flipping the mute flag does not by itself change the button's selection state, so the state
    // callback alone could leave old colours. The redraw calls this function instead, and it
    // passes the present state, so a button still held down keeps its pressed look.
    return [paint, button = Ref<Button>(*parts.button)] {
        if (button) paint(button->state());
    };
}

// The rows have fixed numbers, so leaving out the rating or the community button leaves its place
// empty and moves nothing else.
void BuildSettings(IdleScene& idle, IdleShop& shop) {
    auto frame = Panel(idle, "settings", Tk(shop, "Idle_Settings_ID"), kit::Tone::Violet, {900, 1500});
    Node& body = *frame.body;
    // A row is 160 high in steps of 190: row 0 spans 70 to 230 down from the top, row 1 260 to
    // 420.
    auto line = [&](const char* name, int row) -> Node& {
        return Place(body, name, {0, 1}, {1, 1}, {40, -40 - (row + 1) * 190.f}, {-40, -40 - row * 190.f - 30});
    };
    // The label starts empty because its words depend on the mute state; the redraw at the end of
    // this function fills it in.
    auto music = Chunky(line("music", 0), "button", "", kit::Tone::White, [s = Ref<IdleShop>(shop)] {
        if (s) s->ToggleMusic();
    });
    auto sounds = Chunky(line("sounds", 1), "button", "", kit::Tone::White, [s = Ref<IdleShop>(shop)] {
        if (s) s->ToggleSounds();
    });
    Node& languages = line("languages", 2);
    // The language names are written out and not looked up by key, so each stays readable to its
    // own speakers whichever language is set.
    Chunky(Place(languages, "en", {0, 0}, {0.5f, 1}, {0, 0}, {-10, 0}), "button", "English", kit::Tone::Blue,
           [s = Ref<IdleShop>(shop)] {
               if (s) s->SetLanguage("en");
           });
    Chunky(Place(languages, "es", {0.5f, 0}, {1, 1}, {10, 0}, {0, 0}), "button", "Español", kit::Tone::Blue,
           [s = Ref<IdleShop>(shop)] {
               if (s) s->SetLanguage("es");
           });
    // A button whose address is not set is not shown.
    const AppSettings* links = shop.world().services().Get<AppSettings>();
    // Without the settings service the links are empty and neither button is built. One usable
    // address, app or web, is enough for the rating button.
    const idle::StoreLinks store =
        links ? idle::StoreLinksFor(links->storePackageId, links->storeAppLink, links->storeWebAddress)
              : idle::StoreLinks{};
    if (!(store.app.empty() && store.web.empty()))
        Chunky(line("rate", 3), "button", Tk(shop, "Idle_Rate_ID"), kit::Tone::Gold, [s = Ref<IdleShop>(shop)] {
            if (s) s->OpenStore();
        });
    if (links && !links->communityUrl.empty())
        Chunky(line("community", 4), "button", Tk(shop, "Idle_Community_ID"), kit::Tone::Violet,
               [s = Ref<IdleShop>(shop)] {
                   if (s) s->OpenCommunity();
               });
    // Tips, a page at a time.
    Node& tips = Place(body, "tips", {0, 0}, {1, 0}, {40, 30}, {-40, 290});
    kit::Panel(tips, "back", kit::colors::Paper, 30);
    auto& pages = tips.Add<TextManager>();
    for (int i = 0; i < kTips; ++i) {
        // All tips occupy the same box, inset by 130 at each side to clear the round buttons,
        // which reach from 15 to 115.
        Node& page = Place(tips, "tip_" + std::to_string(i), {0, 0}, {1, 1}, {130, 10}, {-130, -10});
        kit::Label(page, "text", Tk(shop, "Idle_Tip_" + std::to_string(i) + "_ID"), kit::sizes::Small, kit::colors::Ink)
            .SetWrap(true);
        // The order of insertion is the order of paging.
        pages.textObjects.push_back(page);
    }
    Ref<TextManager> pager = pages;
    kit::RoundButton(Box(tips, "previous", {0, 0.5f}, {65, 0}, {100, 100}), "button", "◀️", kit::Tone::Violet,
                     [pager] {
                         if (pager) pager->ActivatePreviousText();
                     });
    kit::RoundButton(Box(tips, "next", {1, 0.5f}, {-65, 0}, {100, 100}), "button", "▶️", kit::Tone::Violet,
                     [pager] {
                         if (pager) pager->ActivateNextText();
                     });

    auto musicColors = MuteColors(music, [&shop] { return shop.mute.isMuted; });
    auto soundsColors = MuteColors(sounds, [&shop] { return shop.mute.isMutedSounds; });
    // The colour functions are captured by the redraw, so words and colours change in the same
    // pass and cannot disagree about what is muted.
    OnChange(body, shop, [&shop, music, sounds, musicColors, soundsColors]() mutable {
        // White while playing, red while muted; the words say it too.
        music.label->SetText(kit::Tr(shop, shop.mute.isMuted ? "Idle_Music_Off_ID" : "Idle_Music_On_ID"));
        sounds.label->SetText(kit::Tr(shop, shop.mute.isMutedSounds ? "Idle_Sounds_Off_ID" : "Idle_Sounds_On_ID"));
        musicColors();
        soundsColors();
    });
}

}  // namespace

// The panels come first because the rail dereferences the result of each `Find`: a panel name in
// `kSides` that no builder has used would be a null pointer there.
void BuildSidePanels(IdleScene& idle, IdleShop& shop) {
    BuildAchievements(idle, shop);
    BuildCalendar(idle, shop);
    BuildInbox(idle, shop);
    BuildSettings(idle, shop);

    // The village's side buttons, under the wallet bar at the right.
    struct Side {
        const char* name;
        const char* emoji;
        const char* panel;
    };
    // The order matters to the redraw below, which addresses the first three dots by index.
    constexpr Side kSides[] = {{"achievements", "🏆", "achievements"},
                               {"calendar", "📅", "calendar"},
                               {"inbox", "📬", "inbox"},
                               {"settings", "⚙️", "settings"}};
    // Four steps of 150 give the rail its height; the buttons are 126 high, centred 65, 215, 365
    // and 515 below its top.
    Node& rail =
        Place(*idle.village, "side", {1, 1}, {1, 1}, {-150, -kIdleTopBar - 4 * 150.f - 30}, {-20, -kIdleTopBar - 30});
    std::vector<Node*> dots;
    for (int i = 0; i < 4; ++i) {
        Node& at = Box(rail, kSides[i].name, {0.5f, 1}, {0, -65 - i * 150.f}, {126, 126});
        Ref<Node> panel = *idle.popups->Find(kSides[i].panel);
        kit::RoundButton(at, "button", kSides[i].emoji, kit::Tone::Glass, [panel] {
            if (!panel) return;
            // Moved to the end of its siblings before it shows, so it opens above any popup that
            // is already up.
            panel->SetAsLastSibling();
            panel->SetActive(true);
        });
        Node& dot = Box(at, "dot", {1, 1}, {-14, -14}, {38, 38});
        kit::Panel(dot, "disc", kit::colors::Pink, 19);
        // Dots start hidden and the redraw turns them on. The fourth, on the settings button, is
        // not touched by it and stays off.
        dot.SetActive(false);
        dots.push_back(&dot);
    }
    // The village's navigation button carries a dot while any of the three does, seen from every view.
    Node* global = nullptr;
    // If the navigation has no such tab, `global` stays null and the redraw leaves it out.
    if (Node* village = idle.canvas->Find("nav/tab_0")) {
        global = &Box(*village, "dot", {1, 1}, {-34, -30}, {34, 34});
        // The disc takes no raycasts, so a tap on the dot still reaches the navigation button
        // under it.
        kit::Panel(*global, "disc", kit::colors::Pink, 17).SetRaycastTarget(false);
        global->SetActive(false);
    }
    // Placed on the canvas and not on the rail: a redraw runs while its node shows, and the rail
    // is hidden with the village, when the navigation dot must still be kept up to date.
    OnChange(*idle.canvas, shop, [&shop, dots, global] {
        dots[0]->SetActive(idle::ProgressAnyOpen(shop.achievements) || idle::OneShotAnyOpen(shop.achievements));
        dots[1]->SetActive(idle::TodayOpen(shop.calendar));
        dots[2]->SetActive(idle::InboxAnyOpen(shop.inbox));
        // Reads the dots' own flags, since they sit inside the village view: asked through their
        // parents, they would count as hidden whenever another view is open, and the navigation
        // dot would go out.
        if (global) global->SetActive(dots[0]->activeSelf() || dots[1]->activeSelf() || dots[2]->activeSelf());
    });
}

}  // namespace zirra::shop_ui
