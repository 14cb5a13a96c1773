// Puts the shop's state into the idle scene and builds its views over the frame, the village and the battle.

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesize_notes.h"
#include "engine/data/folders.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_state.h"

namespace zirra {

namespace {

// The two music loops from content/idle/music.json.
void AddMusic(Node& managers, IdleShop& shop) {
    const ContentFolder* content = managers.world().services().Get<ContentFolder>();
    if (!content || content->path.empty()) return;
    const auto file = content->path / "idle" / "music.json";
    auto text = ReadWholeFile(file);
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        LogError("{}: not a JSON object", file.string());
        return;
    }
    const char* names[] = {"village", "battle"};
    for (int i = 0; i < 2; ++i) {
        const auto& entry = json.value(names[i], nlohmann::json::object());
        SynthVoice voice;
        const std::string wave = entry.value("wave", "sine");
        voice.wave = wave == "triangle" ? Waveform::Triangle : wave == "square" ? Waveform::Square : Waveform::Sine;
        voice.volume = entry.value("volume", 0.15f);
        auto clip = SynthesizeNotes(entry.value("notes", ""), voice);
        if (!clip) {
            LogError("{}: {} has no playable notes", file.string(), names[i]);
            continue;
        }
        Node& node = managers.AddChild(std::string("music_") + names[i]);
        AudioSource& source = node.Add<AudioSource>();
        source.SetClip(std::make_shared<const SoundClip>(std::move(*clip)));
        source.loop = true;
        source.SetVolume(i == 0 ? 1 : 0);
        shop.tracks[i] = source;
    }
}

bool Shows(Node* root, const char* path) {
    Node* node = root ? root->Find(path) : nullptr;
    return node && node->activeInHierarchy();
}

}  // namespace

void BuildIdleShop(IdleScene& idle) {
    Node& node = idle.managers->AddChild("shop");
    IdleShop& shop = node.Add<IdleShop>();
    shop.state = *idle.state;
    if (Node* b = idle.managers->Find("battle"))
        if (IdleBattle* battle = b->Get<IdleBattle>()) shop.battle = *battle;
    if (shop.battle) idle::BuildRarityLists(shop.summons, shop.battle->content.heroes);
    AddMusic(*idle.managers, shop);

    shop_ui::BuildShopView(idle, shop);
    shop_ui::BuildShopPopups(idle, shop);
    shop_ui::BuildSidePanels(idle, shop);
    shop_ui::BuildProfile(idle, shop);
    shop_ui::BuildTutorial(idle, shop);

    Ref<Node> canvas = *idle.canvas;
    Ref<Node> battleView = *idle.battle, teamView = *idle.team, shopView = *idle.shop;
    shop.battleTab = [battleView, teamView] {
        return (battleView && battleView->activeSelf()) || (teamView && teamView->activeSelf());
    };
    shop.seen = [canvas, &shop] {
        idle::TutorialSeen s;
        Node* c = canvas.get();
        if (!c || !shop.state) return s;
        s.firstBuildingPanel = Shows(c, "popups/building_status");
        s.shop = Shows(c, "shop");
        s.itemsTab = Shows(c, "shop/pages/items");
        s.battle = Shows(c, "battle");
        s.team = Shows(c, "team");
        s.equipment = Shows(c, "team/pages/main hero");
        s.selectHero = Shows(c, "popups/hero card");
        s.artifacts = Shows(c, "team/pages/artifacts");
        s.talents = Shows(c, "team/pages/talents");
        s.profile = Shows(c, "popups/profile");
        const IdleState& st = *shop.state;
        s.villageIncome = st.village.TotalIncomeValue;
        s.gold = st.wallet.GoldWalletValue;
        s.firstBuildingLevel = st.village.VillageUpgradeLevel.empty() ? 0 : st.village.VillageUpgradeLevel[0];
        if (idle::Battle* b = shop.fight()) {
            for (bool owned : b->heroes.SubHeroActive) s.heroOwned = s.heroOwned || owned;
            for (bool owned : b->artifacts.ArtifactActiveCollection) s.artifactOwned = s.artifactOwned || owned;
            for (float level : b->talents.TalentCollectionValue) s.talentLevel = s.talentLevel || level >= 1;
        }
        return s;
    };
    auto show = idle.show;
    auto showTab = shop.showShopTab;
    shop.open = [canvas, show, showTab](idle::TutorialView view) {
        using V = idle::TutorialView;
        switch (view) {
            case V::ShopBoosts:
                if (showTab) showTab(false);
                break;
            case V::ShopItems:
                if (showTab) showTab(true);
                break;
            case V::Battle:
                if (show) show(IdleView::Battle);
                break;
            case V::TeamEquipment:
            case V::Team:
            case V::TeamArtifacts:
            case V::TeamTalents:
                if (show) show(IdleView::Team);
                break;
            case V::Profile:
                if (Node* p = canvas ? canvas->Find("popups/profile") : nullptr) p->SetActive(true);
                break;
            default:
                break;
        }
    };
}

}  // namespace zirra
