// Puts the shop's state into the idle scene and builds its views over the frame, the village and the battle.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesize_notes.h"
#include "engine/data/folders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_shop_shell.h"
#include "scenes/idle/idle_state.h"

namespace zirra {

namespace {

// Reads the audio tables, hangs one `IdleShop` under the managers node and hands it to the view
// builders, then fills the callbacks through which the shop looks at the views and steers them.
// The builders run first because the code after them finds nodes by path and copies callbacks that
// must already be set. A missing content folder or table leaves its audio refs in the shop unset,
// and the rest is still built. The callbacks hold `Ref`s to the views and test them at each call.
std::optional<nlohmann::json> ReadTable(World& world, const char* name, std::filesystem::path& file) {
    const ContentFolder* content = world.services().Get<ContentFolder>();
    if (!content || content->path.empty()) return std::nullopt;
    // Set before the read, so the caller can name the path in its own log lines; without a content
    // folder it stays as the caller passed it.
    file = content->path / "idle" / name;
    auto text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    // With exceptions off, bad syntax gives a discarded value, which is not an object either, so
    // the one check below catches both broken text and a table whose top level is, say, a list.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        LogError("{}: not a JSON object", file.string());
        return std::nullopt;
    }
    return json;
}

// A source under `managers` playing the notes of `entry`; none when they do not play.
AudioSource* AddVoice(Node& managers, const std::string& name, const nlohmann::json& entry, bool loop,
                      const std::filesystem::path& file) {
    // `entry` has to be a JSON object, since `value` throws on other types. Absent keys fall back
    // to a sine wave, volume 0.15 and no notes, and an unknown wave name is also played as a sine.
    SynthVoice voice;
    const std::string wave = entry.value("wave", "sine");
    voice.wave = wave == "triangle" ? Waveform::Triangle : wave == "square" ? Waveform::Square : Waveform::Sine;
    voice.volume = entry.value("volume", 0.15f);
    auto clip = SynthesizeNotes(entry.value("notes", ""), voice);
    // The clip is made before the child node, so an entry that does not play leaves no empty node
    // behind.
    if (!clip) {
        LogError("{}: {} has no playable notes", file.string(), name);
        return nullptr;
    }
    AudioSource& source = managers.AddChild(name).Add<AudioSource>();
    source.SetClip(std::make_shared<const SoundClip>(std::move(*clip)));
    source.loop = loop;
    return &source;
}

// The two music loops from content/idle/music.json, and the sound effects from sounds.json.
void AddAudio(Node& managers, IdleShop& shop) {
    std::filesystem::path file;
    // An empty object stands in for a missing track, so `AddVoice` works from its defaults. One
    // track may fail without the other: its slot in `tracks` just stays unset.
    if (auto json = ReadTable(managers.world(), "music.json", file)) {
        const char* names[] = {"village", "battle"};
        for (int i = 0; i < 2; ++i)
            if (AudioSource* source = AddVoice(managers, std::string("music_") + names[i],
                                               json->value(names[i], nlohmann::json::object()), true, file)) {
                // Both tracks loop from the start of their setup at opposite volumes: index 0, the
                // village's, at full and index 1, the battle's, at zero.
                source->SetVolume(i == 0 ? 1 : 0);
                shop.tracks[i] = *source;
            }
    }
    if (auto json = ReadTable(managers.world(), "sounds.json", file)) {
        const auto& list = json->value("sounds", nlohmann::json::array());
        // A wrong count is logged but the usable entries still load: with four listed, sounds 0 to
        // 3 are filled and 4 and 5 stay unset.
        if (!list.is_array() || list.size() != size_t(kIdleSounds))
            LogError("{}: \"sounds\" must list {} sounds", file.string(), kIdleSounds);
        // The position in the list is the `IdleSound` value. An entry that is skipped or does not
        // play leaves its own index unset and does not shift the later ones.
        for (size_t i = 0; list.is_array() && i < list.size() && i < size_t(kIdleSounds); ++i) {
            if (!list[i].is_object()) continue;
            if (AudioSource* source =
                    AddVoice(managers, "sound_" + list[i].value("name", std::to_string(i)), list[i], false, file))
                shop.sounds[i] = *source;
        }
    }
}

// The small view components over the views the battle built: the talent zoom, the team's background after the
// battle's, the roster opening at its top, and the letterbox of the scene's cameras.
void BuildShell(IdleScene& idle) {
    // Each addition below is tied to a node found by its path, and is skipped when that node is
    // absent, so renaming one of those nodes silently drops the feature.
    idle.managers->Add<Letterbox>();
    if (Node* card = idle.team->Find("pages/talents/tree card")) {
        // A zoomed tree stays inside its card, under the points and the chosen page.
        card->Add<RectMask>();
        if (Node* page = card->Find("page")) {
            Image& back = kit::Panel(*page, "back", kit::colors::White, 30);
            back.node().SetAsFirstSibling();
            // Moving `page` last and then `points` last puts the points above the page and both
            // above the tree; swapping the two steps would let the page cover the points.
            page->SetAsLastSibling();
        }
        if (Node* points = card->Find("points")) points->SetAsLastSibling();
        auto& zoom = card->Add<Talent_Size_Change>();
        if (Node* tree = card->Find("tree")) zoom.targetObject = *tree;
        // The two buttons keep a `Ref` to the zoom and test it on each tap.
        Ref<Talent_Size_Change> z = zoom;
        kit::RoundButton(battle_ui::Box(*card, "zoom out", {1, 1}, {-190, -55}, {96, 96}), "button", "➖",
                         kit::Tone::Violet, [z] {
                             if (z) z->ScaleDown();
                         });
        kit::RoundButton(battle_ui::Box(*card, "zoom in", {1, 1}, {-80, -55}, {96, 96}), "button", "➕",
                         kit::Tone::Violet, [z] {
                             if (z) z->ScaleUp();
                         });
    }
    if (Node* backdrop = idle.battle->Find("field/backdrop")) {
        Node& back = idle.team->AddChild("background");
        // First among the siblings, so that the picture lies behind the team's pages; it also
        // takes no raycasts, so taps are left to the controls.
        back.SetAsFirstSibling();
        back.Stretch();
        Image& picture = back.Add<Image>();
        picture.SetRaycastTarget(false);
        picture.SetPreserveAspect(true);
        picture.SetColor(Color{1, 1, 1, 0.3f});
        auto& copy = idle.team->Add<ChangeBackgroundTeam>();
        // The backdrop node has to carry an `Image`, because it is dereferenced here as the source
        // to copy from.
        copy.gameplayBackground = *backdrop->Get<Image>();
        copy.teamBackground = picture;
    }
    if (Node* roster = idle.team->Find("pages/heroes/roster/list")) roster->Add<FixScrollActiveTeam>();
}

// Asks for the whole chain of parents, not the node's own flag: an items page left switched on
// inside a closed shop counts as not showing. A null root or an unknown path gives false.
bool Shows(Node* root, const char* path) {
    Node* node = root ? root->Find(path) : nullptr;
    return node && node->activeInHierarchy();
}

}  // namespace

void BuildIdleShop(IdleScene& idle) {
    Node& node = idle.managers->AddChild("shop");
    IdleShop& shop = node.Add<IdleShop>();
    shop.state = *idle.state;
    // Without a battle node, `shop.battle` stays unset and the rarity lists are not built, as they
    // are drawn from the battle's hero content.
    if (Node* b = idle.managers->Find("battle"))
        if (IdleBattle* battle = b->Get<IdleBattle>()) shop.battle = *battle;
    if (shop.battle) idle::BuildRarityLists(shop.summons, shop.battle->content.heroes);
    AddAudio(*idle.managers, shop);

    shop_ui::BuildShopView(idle, shop);
    shop_ui::BuildShopPopups(idle, shop);
    shop_ui::BuildSidePanels(idle, shop);
    shop_ui::BuildProfile(idle, shop);
    shop_ui::BuildTutorial(idle, shop);
    BuildShell(idle);
    // Only the shop's own views: the village's and the battle's labels keep their own texts.
    shop_ui::FollowLanguage(*idle.shop);
    for (const char* own : {"summon", "boost", "bundle", "artifact", "achievements", "calendar", "inbox", "settings",
                            "statistics", "profile", "prestige", "reset"})
        if (Node* popup = idle.popups->Find(own)) shop_ui::FollowLanguage(*popup);

    Ref<Node> canvas = *idle.canvas;
    Ref<Node> battleView = *idle.battle, teamView = *idle.team, shopView = *idle.shop;
    // The views' own active flags decide here, so either one being switched on is enough.
    shop.battleTab = [battleView, teamView] {
        return (battleView && battleView->activeSelf()) || (teamView && teamView->activeSelf());
    };
    // Capturing `shop` by reference works because the function is stored in that same shop and so
    // does not outlive it.
    shop.seen = [canvas, &shop] {
        idle::TutorialSeen s;
        Node* c = canvas.get();
        // With no canvas or state, the default-constructed answer goes back.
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
            // These loops fold with "or": one owned hero, one owned artifact or one talent at
            // level 1 or more is enough. Without a fight the three fields keep their defaults.
            for (bool owned : b->heroes.SubHeroActive) s.heroOwned = s.heroOwned || owned;
            for (bool owned : b->artifacts.ArtifactActiveCollection) s.artifactOwned = s.artifactOwned || owned;
            for (float level : b->talents.TalentCollectionValue) s.talentLevel = s.talentLevel || level >= 1;
        }
        return s;
    };
    auto show = idle.show;
    shop.closeTutorialViews = [canvas, show, teamView] {
        if (Node* c = canvas.get())
            if (Node* profile = c->Find("popups/profile")) profile->SetActive(false);
        // The team view gives way to the village, as the navigation's own tap would.
        if (teamView && teamView->activeSelf() && show) show(IdleView::Village);
    };
    // Copied by value, like `idle.show` above, so both must be assigned before this point; a
    // function assigned later would not reach the callbacks made here.
    auto showTab = shop.showShopTab;
    shop.open = [canvas, show, showTab](idle::TutorialView view) {
        using V = idle::TutorialView;
        Node* c = canvas.get();
        if (!c) return;
        // As the player's own tap on the control would.
        auto press = [c](const std::string& path) {
            // A path that leads to no node, or to a node without a button, does nothing.
            if (Node* node = c->Find(path))
                if (Button* button = node->Get<Button>()) button->Press();
        };
        // Brings up the team view and then presses its tab: `TeamTalents` calls `team(2)`, which
        // presses `team/tabs/tabs/tab_2`. The numbers must follow the order of those tabs.
        auto team = [&](int tab) {
            if (show) show(IdleView::Team);
            press("team/tabs/tabs/tab_" + std::to_string(tab));
        };
        switch (view) {
            case V::FirstBuilding:
                press("village/shop/list/rows/Market/icon/hit");
                break;
            case V::Shop:
                // The shop with neither page: the hint leads back to the village.
                if (showTab) showTab(false);
                // Hiding comes after the tab switch, so that a page the switch has just opened
                // does not stay on.
                for (const char* page : {"shop/pages/boosts", "shop/pages/items"})
                    if (Node* p = c->Find(page)) p->SetActive(false);
                break;
            case V::ShopBoosts:
                if (showTab) showTab(false);
                break;
            case V::ShopItems:
                if (showTab) showTab(true);
                break;
            case V::Battle:
                if (show) show(IdleView::Battle);
                break;
            case V::Team:
                team(0);
                break;
            case V::TeamEquipment:
                team(1);
                break;
            case V::TeamTalents:
                team(2);
                break;
            case V::TeamArtifacts:
                team(3);
                break;
            case V::Profile:
                if (Node* p = c->Find("popups/profile")) p->SetActive(true);
                break;
            // Views without a case leave the screen as it is.
            default:
                break;
        }
    };
}

}  // namespace zirra
