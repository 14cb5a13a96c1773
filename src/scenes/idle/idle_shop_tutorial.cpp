// The first-run tutorial's overlay: 21 hint panels above the navigation, an arrow that points at the control the
// shown hint means, the skip button and the finish. It also shows only the navigation buttons the tutorial has
// unlocked so far.

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "idle/battle/talents.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::shop_ui {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// What each hint panel points at: a navigation button, or a path under the scene's canvas. A few hints point at
// what the player stands before in their step (HintTarget).
enum class Side { Auto, Right };
struct Target {
    int nav = -1;
    const char* path = nullptr;
    Side side = Side::Auto;
    const char* tab = nullptr;  // the tab to open first, while `path` is on another of its view's pages
};
constexpr Target kTargets[idle::kTutorialPanels] = {
    {-1, "village/shop/list/rows/Market/icon", Side::Right},  // clear of the list's header
    {-1, "village/shop/list/rows/Market/buy"},
    {-1, "popups/building_status/card/close"},
    {4, nullptr},
    {0, nullptr},  // back to the village to build, then the shop with the gold
    {-1, "shop/tabs/tabs/tab_1"},
    {-1, "shop/pages/items/list/content/summon_single/card/buy", Side::Auto, "shop/tabs/tabs/tab_1"},
    {-1, "shop/pages/items/list/content/artifact_0/card/buy", Side::Auto, "shop/tabs/tabs/tab_1"},
    {-1, "village/shop/list/rows/Market/buy"},
    {2, nullptr},
    {3, nullptr},
    {-1, "team/tabs/tabs/tab_1"},
    {-1, "team/tabs/tabs/tab_0"},
    {-1, "team/pages/heroes/roster"},
    {-1, "popups/hero card/card/close"},
    {-1, "team/tabs/tabs/tab_3"},
    {-1, "team/tabs/tabs/tab_3"},
    {-1, "team/tabs/tabs/tab_2"},
    {-1, "team/pages/talents/tree card/page/buy/button", Side::Auto, "team/tabs/tabs/tab_2"},
    {-1, "wallet/avatar"},
    {-1, "tutorial/card/finish/button"},
};

// The navigation button of each view a path may lie in, by the view's name.
constexpr std::pair<std::string_view, int> kViewNav[] = {{"village/", 0}, {"battle/", 2}, {"team/", 3}, {"shop/", 4}};

Node* Shown(Node* node) {
    return node && node->activeInHierarchy() ? node : nullptr;
}

// The hint card's height, and its margin from the bar it stands by.
constexpr float kCardHeight = 210;
constexpr float kCardMargin = 10;

// Moves the arrow to the target of the hint that shows, and hides it when the target does not show. The card
// stands in the half of the screen away from the target, so it never covers the control it asks for. It also keeps
// the controls the tutorial unlocks hidden until their step, and shows a hint's own button where the hint has one.
class HintArrow final : public Component {
public:
    Ref<IdleShop> shop;
    Ref<Node> canvas, nav, arrow, overlay, popups, next;
    Ref<Text> glyph;
    // Each unlockable control, with what shows it.
    std::vector<std::pair<Ref<Node>, std::function<bool(const IdleShop&)>>> gates;

protected:
    void LateUpdate() override {
        IdleShop* s = shop.get();
        Node* a = arrow.get();
        if (!s || !a || !canvas) return;
        const idle::Tutorial& tut = s->tutorial;
        for (auto& [node, shows] : gates)
            if (Node* n = node.get()) n->SetActive(shows(*s));
        const int panel = tut.panel;
        Side side = Side::Auto;
        Node* target =
            tut.overlayShown && panel >= 0 && panel < idle::kTutorialPanels ? TargetOf(*s, panel, side) : nullptr;
        if (Node* n = next.get())
            n->SetActive(tut.overlayShown && ((panel == 10 && tut.gameplayNext && Shown(canvas->Find("battle"))) ||
                                              (panel == 19 && tut.talentsNext)));
        const bool shown = target != nullptr;
        a->SetActive(shown);
        // With its control out of sight the card stands clear of the village's list and the battle's team, which
        // fill the bottom of their views; elsewhere it keeps to the bottom, below the tabs.
        Node* village = canvas->Find("village");
        Node* battle = canvas->Find("battle");
        bool high = (village && village->activeSelf()) || (battle && battle->activeSelf());
        if (shown) {
            bob_ += time().unscaledDeltaTime;
            const auto corners = target->WorldCorners();
            const float bottom = std::min(corners[0].y, corners[1].y), top = std::max(corners[1].y, corners[2].y);
            const float left = std::min(corners[0].x, corners[1].x), right = std::max(corners[2].x, corners[3].x);
            const auto whole = canvas->WorldCorners();
            const float middle = (std::min(whole[0].y, whole[1].y) + std::max(whole[0].y, whole[1].y)) / 2;
            // A button on the card itself leaves the card where the view puts it: following it would move the
            // card, and the button with it, every frame.
            bool onCard = false;
            for (Node* n = target; n && !onCard; n = n->parent()) onCard = n == overlay.get();
            if (!onCard) high = (bottom + top) / 2 < middle;
            const float bob = 12 * std::sin(bob_ * 6);
            if (side == Side::Right) {
                // Beside the control, pointing at it from its right.
                a->SetWorldPosition(Vec2{right + 45 + bob, (bottom + top) / 2});
                if (Text* g = glyph.get()) g->SetText("👈");
            } else {
                // Above a control low on the screen, pointing down; below one high up, pointing up.
                const float x = (left + right) / 2;
                a->SetWorldPosition(high ? Vec2{x, top + 40 + bob} : Vec2{x, bottom - 40 - bob});
                if (Text* g = glyph.get()) g->SetText(high ? "👇" : "👆");
            }
        }
        if (Node* o = overlay.get()) {
            // The last hint is read, and finished, over the profile's pop-up; the others stay under the pop-ups.
            if (Node* p = popups.get()) {
                const bool last = panel == idle::kTutorialPanels - 1;
                if (last && p->SiblingIndex() > o->SiblingIndex()) p->SetSiblingIndex(o->SiblingIndex());
                if (!last && p->SiblingIndex() < o->SiblingIndex()) p->SetSiblingIndex(a->SiblingIndex());
            }
            const float y = high ? 1.f : 0.f;
            const float edge = high ? -kIdleTopBar - kCardMargin - kCardHeight : kIdleNavBar + kCardMargin;
            o->SetAnchors({0, y}, {1, y});
            o->SetOffsets({20, edge}, {-20, edge + kCardHeight});
        }
    }

private:
    Node* NavButton(int i) const {
        Node* n = nav.get();
        return n && size_t(i + 1) < n->childCount() ? Shown(&n->child(size_t(i + 1))) : nullptr;
    }

    // The control the hint means now, as the player stands: a control on a page not open leads to its tab, and one
    // in a view not open to that view's navigation button.
    Node* TargetOf(const IdleShop& s, int panel, Side& side) const {
        Target target = kTargets[panel];
        const idle::TutorialSeen seen = s.seen ? s.seen() : idle::TutorialSeen{};
        switch (panel) {
            case 4:  // in the shop, back to the village; there, once the gold is held, to the shop
                if (!seen.shop) target = seen.gold >= 45000 ? Target{4} : Target{};
                break;
            case 6:  // the hero first, then the artifact
                if (seen.heroOwned) target = kTargets[7];
                break;
            case 8:  // level the Market to ten, then open its panel
                if (seen.firstBuildingLevel >= 10) target = kTargets[0];
                break;
            case 10:  // the battle first, then the team
                if (!s.tutorial.activeTutPanelSave[9]) target = Target{2};
                break;
            case 18: {  // a talent the points can buy, while the tree shows its reset or a page they cannot buy
                const idle::Battle* b = s.fight();
                const bool buyable = b && b->talents.TalentPageCount != idle::kResetPage &&
                                     idle::TalentButtonState(*b, b->talents.TalentPageCount).interactable;
                if (b && !buyable)
                    for (int p = 1; p < int(b->talents.TalentCollectionValue.size()); ++p)
                        if (idle::TalentButtonState(*b, p).interactable)
                            if (Node* page = Shown(
                                    canvas->Find("team/pages/talents/tree card/tree/page " + std::to_string(p + 1))))
                                return page;
                break;
            }
            case 13:  // the first hero of the roster
                if (Node* list = canvas->Find("team/pages/heroes/roster/list/content"))
                    for (size_t i = 0; i < list->childCount(); ++i)
                        if (Node* hero = Shown(&list->child(i))) return hero;
                break;
            default:
                break;
        }
        side = target.side;
        if (target.nav >= 0) return NavButton(target.nav);
        if (!target.path) return nullptr;
        if (Node* node = Shown(canvas->Find(target.path))) return node;
        const std::string_view path = target.path;
        for (const auto& [view, i] : kViewNav) {
            if (!path.starts_with(view)) continue;
            Node* v = canvas->Find(std::string(view.substr(0, view.size() - 1)));
            if (v && !v->activeSelf()) {
                side = Side::Auto;
                return NavButton(i);
            }
        }
        side = Side::Auto;
        return target.tab ? Shown(canvas->Find(target.tab)) : nullptr;
    }

    float bob_ = 0;
};

}  // namespace

void ActivateByIndex(const std::vector<Ref<Node>>& panels, int index) {
    if (index < 0 || size_t(index) >= panels.size()) {
        LogError("Index out of range: {}", index);
        return;
    }
    for (size_t k = 0; k < panels.size(); ++k)
        if (Node* panel = panels[k].get()) panel->SetActive(k == size_t(index));
}

void BuildTutorial(IdleScene& idle, IdleShop& shop) {
    Node& overlay = Place(*idle.canvas, "tutorial", {0, 0}, {1, 0}, {20, kIdleNavBar + kCardMargin},
                          {-20, kIdleNavBar + kCardMargin + kCardHeight});
    overlay.SetSiblingIndex(idle.popups->SiblingIndex());
    Node& card = kit::Card(overlay, "card", 40);
    card.Stretch();
    std::vector<Ref<Node>> panels;
    for (int k = 0; k < idle::kTutorialPanels; ++k) {
        Node& panel = Place(card, "hint_" + std::to_string(k), {0, 0}, {1, 1}, {170, 20}, {-230, -20});
        Text& text = kit::Label(panel, "text", kit::Tr(shop, "Idle_Tut_" + std::to_string(k) + "_ID"),
                                kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);
        text.SetWrap(true);
        panel.SetActive(false);
        panels.push_back(panel);
    }
    kit::Glyph(Box(card, "guide", {0, 0.5f}, {85, 0}, {140, 140}), "glyph", "🧙", 110);
    auto skip = Chunky(Box(card, "skip", {1, 0.5f}, {-115, 0}, {200, 130}), "button", kit::Tr(shop, "Idle_Skip_ID"),
                       kit::Tone::Grey, [s = Ref<IdleShop>(shop)] {
                           if (s) s->SkipTutorial();
                       });
    auto finish = Chunky(Box(card, "finish", {1, 0.5f}, {-115, 0}, {200, 130}), "button",
                         kit::Tr(shop, "Idle_Finish_ID"), kit::Tone::Green, [s = Ref<IdleShop>(shop)] {
                             if (s) s->CompleteTutorial();
                         });
    // The battle's hint leads on to the team, the talents' to the profile.
    auto next = Chunky(Box(card, "next", {1, 0.5f}, {-115, 0}, {200, 130}), "button", kit::Tr(shop, "Idle_Next_ID"),
                       kit::Tone::Blue, [show = idle.show, s = Ref<IdleShop>(shop), c = Ref<Node>(*idle.canvas)] {
                           if (!s || !c) return;
                           if (s->tutorial.panel == 10) {
                               if (show) show(IdleView::Team);
                           } else if (Node* avatar = c->Find("wallet/avatar/hit")) {
                               if (Button* b = avatar->Get<Button>()) b->Press();
                           }
                       });
    next.node->SetActive(false);
    Node& arrow = Box(*idle.canvas, "tutorial_arrow", {0.5f, 0.5f}, {0, 0}, {110, 110});
    arrow.SetSiblingIndex(idle.popups->SiblingIndex());
    Text& glyph = kit::Glyph(arrow, "glyph", "👇", 90);
    arrow.SetActive(false);

    Node* nav = idle.canvas->Find("nav");
    auto& pointer = idle.canvas->Add<HintArrow>();
    pointer.shop = shop;
    pointer.canvas = *idle.canvas;
    if (nav) pointer.nav = *nav;
    pointer.arrow = arrow;
    pointer.overlay = overlay;
    pointer.popups = *idle.popups;
    pointer.glyph = glyph;
    pointer.next = *next.node;
    auto flag = [](bool idle::Tutorial::*unlocked) {
        return [unlocked](const IdleShop& s) { return s.tutorial.*unlocked; };
    };
    const std::pair<const char*, std::function<bool(const IdleShop&)>> gates[] = {
        {"shop/tabs/tabs/tab_1", flag(&idle::Tutorial::itemsButton)},
        {"team/pages/heroes/roster", flag(&idle::Tutorial::teamButtons)},
        {"team/tabs/tabs/tab_3", flag(&idle::Tutorial::artifactsButton)},
        {"team/tabs/tabs/tab_2", flag(&idle::Tutorial::talentsButton)},
        // The prestige is taken in the profile, and the talent level a later step waits for is bought with its
        // points: the profile opens whenever a prestige is there to take.
        {"wallet/avatar", [](const IdleShop& s) { return s.tutorial.profileButton || s.prestigeEnabled; }},
        {"village/side", flag(&idle::Tutorial::disableGroupShown)},
    };
    for (const auto& [path, shows] : gates)
        if (Node* node = idle.canvas->Find(path)) pointer.gates.emplace_back(*node, shows);

    OnChange(*idle.canvas, shop,
             [&shop, o = Ref<Node>(overlay), panels, skip, finish, nav = nav ? Ref<Node>(*nav) : Ref<Node>()] {
                 const idle::Tutorial& t = shop.tutorial;
                 if (o) o->SetActive(t.overlayShown);
                 ActivateByIndex(panels, t.panel);
                 skip.node->SetActive(t.skipShown && t.panel != 20);
                 finish.node->SetActive(t.panel == 20);
                 // The navigation the tutorial has unlocked: village always; games only once all five show.
                 if (Node* n = nav.get()) {
                     const bool all = t.nav & idle::kNavAll;
                     const bool shown[5] = {true, all, all || (t.nav & idle::kNavBattle),
                                            all || (t.nav & idle::kNavTeam), all || (t.nav & idle::kNavShop)};
                     for (int i = 0; i < 5 && size_t(i + 1) < n->childCount(); ++i)
                         n->child(size_t(i + 1)).SetActive(shown[i]);
                 }
             });
}

}  // namespace zirra::shop_ui
