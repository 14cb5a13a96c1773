// The first-run tutorial's overlay: 21 hint panels above the navigation, an arrow that points at the control the
// shown hint means, the skip button and the finish. It also shows only the navigation buttons the tutorial has
// unlocked so far.

#include <cmath>

#include "engine/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra::shop_ui {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// What each hint panel points at: a navigation button, or a path under the scene's canvas.
struct Target {
    int nav = -1;
    const char* path = nullptr;
};
constexpr Target kTargets[idle::kTutorialPanels] = {
    {-1, "village/shop/list/rows/Market/icon"},
    {-1, "village/shop/list/rows/Market/buy"},
    {-1, "popups/building_status"},
    {4, nullptr},
    {-1, "shop/pages/boosts/list/content/boost_0/card/buy"},
    {-1, "shop/tabs"},
    {-1, "shop/pages/items/list/content/summon_single/card/buy"},
    {-1, "shop/pages/items/list/content/artifact_0/card/buy"},
    {-1, "village/shop/list/rows/Market/buy"},
    {2, nullptr},
    {2, nullptr},
    {-1, "team/tabs"},
    {-1, "team/tabs"},
    {-1, "team/pages/heroes/roster"},
    {-1, "popups/hero card/card/body/equip/button"},
    {-1, "team/tabs"},
    {-1, "team/tabs"},
    {-1, "team/tabs"},
    {-1, "team/pages/talents/tree card/page/buy/button"},
    {-1, "wallet/avatar"},
    {-1, "popups/profile"},
};

// The hint card's height, and its margin from the bar it stands by.
constexpr float kCardHeight = 210;
constexpr float kCardMargin = 10;

// Moves the arrow to the target of the hint that shows, and hides it when the target does not show. The card
// stands in the half of the screen away from the target, so it never covers the control it asks for.
class HintArrow final : public Component {
public:
    Ref<IdleShop> shop;
    Ref<Node> canvas, nav, arrow, overlay, popups;
    Ref<Text> glyph;

protected:
    void LateUpdate() override {
        IdleShop* s = shop.get();
        Node* a = arrow.get();
        if (!s || !a || !canvas) return;
        const int panel = s->tutorial.panel;
        Node* target = nullptr;
        if (s->tutorial.overlayShown && panel >= 0 && panel < idle::kTutorialPanels) {
            const Target& t = kTargets[panel];
            if (t.nav >= 0 && nav && size_t(t.nav + 1) < nav->childCount())
                target = &nav->child(size_t(t.nav + 1));
            else if (t.path)
                target = canvas->Find(t.path);
        }
        const bool shown = target && target->activeInHierarchy();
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
            const auto whole = canvas->WorldCorners();
            const float middle = (std::min(whole[0].y, whole[1].y) + std::max(whole[0].y, whole[1].y)) / 2;
            high = (bottom + top) / 2 < middle;
            // Above a control low on the screen, pointing down; below one high up, pointing up.
            const float x = (corners[1].x + corners[2].x) / 2, bob = 12 * std::sin(bob_ * 6);
            a->SetWorldPosition(high ? Vec2{x, top + 40 + bob} : Vec2{x, bottom - 40 - bob});
            if (Text* g = glyph.get()) g->SetText(high ? "👇" : "👆");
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
    float bob_ = 0;
};

}  // namespace

void BuildTutorial(IdleScene& idle, IdleShop& shop) {
    Node& overlay = Place(*idle.canvas, "tutorial", {0, 0}, {1, 0}, {20, kIdleNavBar + kCardMargin},
                          {-20, kIdleNavBar + kCardMargin + kCardHeight});
    overlay.SetSiblingIndex(idle.popups->SiblingIndex());
    Node& card = kit::Card(overlay, "card", 40);
    card.Stretch();
    std::vector<Node*> panels;
    for (int k = 0; k < idle::kTutorialPanels; ++k) {
        Node& panel = Place(card, "hint_" + std::to_string(k), {0, 0}, {1, 1}, {170, 20}, {-230, -20});
        Text& text = kit::Label(panel, "text", kit::Tr(shop, "Idle_Tut_" + std::to_string(k) + "_ID"),
                                kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);
        text.SetWrap(true);
        panel.SetActive(false);
        panels.push_back(&panel);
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

    OnChange(*idle.canvas, shop,
             [&shop, o = Ref<Node>(overlay), panels, skip, finish, nav = nav ? Ref<Node>(*nav) : Ref<Node>()] {
                 const idle::Tutorial& t = shop.tutorial;
                 if (o) o->SetActive(t.overlayShown);
                 for (int k = 0; k < idle::kTutorialPanels; ++k) panels[size_t(k)]->SetActive(k == t.panel);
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
