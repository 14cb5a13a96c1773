/*
 * Builds the idle scene: a canvas with four full-window views, a wallet bar, a navigation bar and
 * a popup layer, tied together by one IdleScene value that goes from builder to builder. The order
 * of the steps matters, because later builders use pointers that earlier ones filled in. Once
 * running, the wallet bar copies amounts from the shared IdleState into its texts each frame. The
 * navigation buttons and the back key go through the same show function, so a view changes in one
 * way whoever asks.
 */
#include "scenes/idle/idle_scene.h"

#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/wallet.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_state.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"

namespace zirra {

namespace {

Node& View(Node& canvas, const char* name) {
    Node& view = canvas.AddChild(name);
    view.Stretch();
    return view;
}

// Keeps the wallet bar's three amounts true: it reads the wallet after every frame's changes, whoever made them,
// and re-checks the buy buttons that depend on the amounts, as every wallet refresh does.
class WalletBar final : public Component {
public:
    Ref<IdleState> state;
    Ref<Text> gold, gems, dps;

protected:
    void LateUpdate() override {
        if (!state) return;
        // An empty label leaves its text as it was, so the bar keeps the previous amount.
        idle::WalletLabels labels = idle::RefreshWallet(state->wallet);
        if (gold && !labels.gold.empty()) gold->SetText(labels.gold);
        if (gems && !labels.gems.empty()) gems->SetText(labels.gems);
        if (dps && !labels.dps.empty()) dps->SetText(labels.dps);
        state->CheckSubHeroLevelPurchase();
    }
};

// The back key closes the popup on top, then goes back to the village, then leaves for the home screen.
class IdleBack final : public Component {
public:
    Ref<Node> popups, village;
    std::function<void(IdleView)> show;

protected:
    void Awake() override {
        if (EventSystem* events = EventSystem::Of(world()))
            events->backHandlers().Add(*this, [this] { return Back(); });
    }

private:
    bool Back() {
        if (!isActiveAndEnabled()) return false;
        // Counts down from the last child, so of several open popups the one added last closes
        // first, and one press closes one popup. With 3 children i takes 2, 1 and 0; with none the
        // loop ends at once and the unsigned index is never used.
        if (popups)
            for (size_t i = popups->childCount(); i-- > 0;)
                if (popups->child(i).activeSelf()) {
                    popups->child(i).SetActive(false);
                    return true;
                }
        // From the village the target is Games, which loads the main scene; from the battle, team
        // or shop view it is the village.
        if (show) show(village && village->activeSelf() ? IdleView::Games : IdleView::Village);
        return true;
    }
};

void BuildWalletBar(IdleScene& idle) {
    Node& bar = idle.canvas->AddChild("wallet");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({0, -kIdleTopBar}, {0, 0});
    bar.Add<Image>().SetColor(Color::Hex(0x231B45));
    Node& avatar = bar.AddChild("avatar");
    avatar.SetAnchors({0, 0.5f}, {0, 0.5f});
    avatar.SetAnchoredPosition({80, 0});
    avatar.SetSize({112, 112});
    kit::Panel(avatar, "disc", kit::colors::Violet, 56).SetRaycastTarget(false);
    // front() needs AvatarCollection to hold at least one entry by the time the bar is built.
    kit::Glyph(avatar, "glyph", idle.state->profile.AvatarCollection.front(), 72);

    Node& amountsRow = bar.AddChild("amounts");
    amountsRow.Stretch({150, 0}, {0, 0});
    auto& labels = bar.Add<WalletBar>();
    labels.state = *idle.state;
    struct Amount {
        const char* name;
        const char* emoji;
        Ref<Text> WalletBar::*label;
    };
    const Amount amounts[] = {
        {"gold", "🪙", &WalletBar::gold}, {"gems", "💎", &WalletBar::gems}, {"dps", "⚔️", &WalletBar::dps}};
    for (int i = 0; i < 3; ++i) {
        auto pill = kit::Pill(amountsRow, amounts[i].name, amounts[i].emoji, "0");
        // The three share the width beside the avatar, whatever the window's shape.
        const float share = 1.f / 3;
        // Pill 1 spans the row from 1/3 to 2/3; the right offset of -16 leaves a gap before the
        // next pill.
        pill.node->SetAnchors({share * float(i), 0.5f}, {share * float(i + 1), 0.5f});
        pill.node->SetOffsets({0, -50}, {-16, 50});
        labels.*amounts[i].label = *pill.value;
    }
}

// Needs the four views to exist, since their pointers are copied here. The items, views and keys
// all follow the order of IdleView, because its value is used as the index.
void BuildNavigation(IdleScene& idle) {
    std::vector<kit::NavItem> items{{"🏘️", ""}, {"🎮", ""}, {"⚔️", ""}, {"🧙", ""}, {"💎", ""}};
    Node* views[] = {idle.village, nullptr, idle.battle, idle.team, idle.shop};
    World& world = idle.canvas->world();
    kit::TabsParts* nav = kit::NavBar(*idle.canvas, "nav", items, {});
    const char* keys[] = {"Idle_VILLAGE_ID", "Idle_GAMES_ID", "Idle_BATTLE_ID", "Idle_TEAM_ID", "Idle_SHOP_ID"};
    for (int i = 0; i < 5; ++i) kit::Localize(*nav->labels[i], keys[i]);
    // The empty reference at index 1 stands for Games, which has no view, and keeps the other
    // positions equal to their IdleView values.
    std::vector<Ref<Node>> shown;
    for (Node* view : views) shown.push_back(view ? Ref<Node>(*view) : Ref<Node>());
    idle.show = [nav, shown, &world](IdleView view) {
        if (view == IdleView::Games) return world.LoadScene(kMainScene);
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]) shown[i]->SetActive(int(i) == int(view));
        nav->Select(int(view), false);
    };
    // Copied so that the button handler does not refer to `idle`, a local of BuildIdle that is
    // gone once the scene is built.
    auto show = idle.show;
    nav->onSelect = [show](int index) { show(IdleView(index)); };
    idle.show(IdleView::Village);
}

void BuildIdle(Scene& scene) {
    IdleScene idle;
    idle.managers = &scene.AddRoot("managers");
    idle.state = &idle.managers->AddChild("state").Add<IdleState>();
    idle.state->LoadContent(scene.world());
    idle.canvas = &scene.AddRoot(kIdleScene);
    idle.canvas->Add<Canvas>();
    kit::Background(*idle.canvas, "game");
    idle.village = &View(*idle.canvas, "village");
    idle.battle = &View(*idle.canvas, "battle");
    idle.team = &View(*idle.canvas, "team");
    idle.shop = &View(*idle.canvas, "shop");
    BuildWalletBar(idle);
    BuildNavigation(idle);
    // Added after both bars so that it lies over them.
    idle.popups = &View(*idle.canvas, "popups");
    auto& back = idle.canvas->Add<IdleBack>();
    back.popups = *idle.popups;
    back.village = *idle.village;
    back.show = idle.show;
    BuildIdleVillage(idle);
    // The battle pays into the village's wallet (above), reads the profile's points and the gold boost, and lends
    // the village what its talents and artifacts take off prices and add to payouts.
    BuildIdleBattle(idle);
    // A plain pointer into the battle component: BuildIdleBattle must have set battleState first,
    // and the battle must live as long as lendBonuses can be called.
    const idle::Battle* battle = &idle.battleState->battle;
    idle.state->lendBonuses = [battle](idle::VillageBonuses& bonuses) {
        bonuses.DeflationTotalValue = battle->artifacts.DeflationTotalValue;
        bonuses.GoldenSeedsTotalValue = battle->artifacts.GoldenSeedsTotalValue;
        bonuses.TotalReduceUpgradeCost = battle->talents.TotalReduceUpgradeCost;
        bonuses.TotalAdditionalGoldValue = battle->talents.TotalAdditionalGoldValue;
    };
    BuildIdleShop(idle);
}

}  // namespace

void RegisterIdleScene(World& world) {
    world.RegisterScene(kIdleScene, BuildIdle);
}

}  // namespace zirra
