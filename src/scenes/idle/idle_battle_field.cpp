// The battle view: the biome's backdrop, the wave and the enemy with its health and countdown, the team and the
// main hero who bob and lunge and throw, the projectiles that hit when they touch the enemy, sparks and damage
// numbers that rise, the four skills with their effects, and the team's slot cards below.

#include <fmt/core.h>

#include <cmath>

#include "engine/draw/stock_art.h"
#include "engine/text/utf8.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/heroes.h"
#include "idle/battle/skills.h"
#include "idle/battle/talents.h"
#include "idle/economy/large_value.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_battle_art.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_words.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {

namespace {

using battle_ui::Box;
using battle_ui::Place;

constexpr float kTop = 190;     // the wallet bar above the views
constexpr float kBottom = 200;  // the navigation below them
constexpr float kSheet = 430;   // the slot cards' sheet
constexpr float kSkills = 170;  // the skill buttons' row

// Where the team stands on the field, as fractions of it; the main hero stands behind them.
constexpr std::array<Vec2, idle::kSlotCount> kHeroSpots{
    {{0.15f, 0.44f}, {0.35f, 0.50f}, {0.19f, 0.20f}, {0.39f, 0.26f}}};
constexpr Vec2 kMainHeroSpot{0.08f, 0.34f};
constexpr Vec2 kEnemySpot{0.76f, 0.36f};
// Where the biome's scenery stands on its ground.
constexpr std::array<Vec2, 3> kScenerySpots{{{0.10f, 0.62f}, {0.58f, 0.58f}, {0.93f, 0.14f}}};
constexpr float kHeroSize = 150;
constexpr float kBackdropAspect = 1000.f / 1080;  // the biome art's height over its width
constexpr float kProjectileSpeed = 1700;          // canvas units a second
constexpr float kLunge = 0.22f;                   // seconds of a lunge
constexpr float kRise = 0.9f;                     // seconds a damage number rises

// In the order of the skill index, which `effectTime` and `kEffectSeconds` share: 0 lightning, 1
// meteors, 2 ice, 3 scream. `DrawSkills` addresses the effects by these numbers.
constexpr std::array<const char*, idle::kSkillCount> kSkillGlyphs{"⚡", "☄️", "❄️", "😱"};

// The pictures of a run of emoji: each with the selectors, tones and joined parts that follow it.
std::vector<std::string> Pictures(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    // Set after a zero-width joiner, so that the next code point stays with the same picture. A
    // man, a joiner and a sheaf of rice come out as one entry, not three.
    bool joined = false;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        const bool continues = c == 0xFE0F || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) || joined;
        joined = c == 0x200D;
        // A selector or tone at the very start has nothing to attach to and opens an entry of its
        // own, which keeps `out.back()` from being called on an empty list.
        if (continues && !out.empty())
            out.back() += text.substr(start, pos - start);
        else
            out.push_back(text.substr(start, pos - start));
    }
    return out;
}

// A soft shadow on the ground under someone who stands there.
void GroundShadow(Node& spot, float width) {
    // The shadow is sized from the width alone: 300 gives an ellipse 300 by 66 whose centre lies
    // 126 below the spot's.
    Node& shadow = Box(spot, "shadow", {0.5f, 0.5f}, {0, -width * 0.42f}, {width, width * 0.22f});
    Image& image = shadow.Add<Image>(art::Circle());
    image.SetColor(kit::colors::Ink.WithAlpha(0.28f));
    image.SetRaycastTarget(false);
}

// One thing that flies, rises or bursts on the field, drawn from a fixed pool so that nothing is made while the
// battle runs.
struct Flyer {
    // The node and its text are made once by `MakeFlyer` and reused. `age` times numbers and
    // sparks; a projectile ignores it and flies until it touches the enemy.
    Ref<Node> node;
    Text* text = nullptr;
    bool busy = false;
    float age = 0;
    // Both ends in the field's space. Only numbers use `to`, since a projectile looks up the
    // enemy's place anew each frame.
    Vec2 from, to;
    int slot = 0;  // the thrower, -1 the main hero
    Color color;
};

// Draws the fight and plays its effects, but keeps no rules: each frame it reads the battle
// through `state` and poses the nodes to match. `BuildBattleField` fills in the nodes and pointers
// below and routes the battle's callbacks to `Throw`, `Kill`, `Banner` and `SkillEnded`. `Update`
// checks only `state` and `field`, so the rest must be set before it first runs.
class BattleField final : public Component {
public:
    Ref<IdleBattle> state;
    Ref<Node> field, enemy, enemyFrost, banner, flash, screamRing;
    Image* backdrop = nullptr;
    Text *enemyText = nullptr, *title = nullptr, *timer = nullptr, *nextWave = nullptr, *bannerText = nullptr;
    kit::BarParts health;
    // The movable picture inside each slot's fixed spot, so offset zero means standing at home.
    std::array<Ref<Node>, idle::kSlotCount> heroes;
    std::array<Text*, idle::kSlotCount> heroTexts{};
    // Seconds left of each slot's lunge: set to `kLunge` by a throw and run down to 0 by
    // `DrawTeam`.
    std::array<float, idle::kSlotCount> lunges{};
    Ref<Node> mainHero;
    float mainLunge = 0;
    std::vector<Flyer> projectiles, numbers, sparks;
    std::array<Ref<Node>, 6> meteors, crystals;
    Ref<Node> bolt;
    std::array<kit::ButtonParts, idle::kSkillCount> skillButtons;
    std::array<Image*, idle::kSkillCount> skillShades{};
    std::array<Text*, idle::kSkillCount> skillTimes{};
    std::array<Ref<Node>, idle::kSkillCount> skillLocks;
    // The biome last drawn; -1 matches no valid biome, so the first frame draws one.
    int shownBiome = -1;
    std::string shownEnemy;
    // Seconds left of the enemy's flinch and of the banner.
    float enemyPunch = 0, bannerTime = 0;
    // One backdrop for each biome, drawn the first time the biome is reached and kept after that.
    std::vector<Sprite> biomeArt;
    std::array<Text*, kScenerySpots.size()> scenery{};
    Image* sky = nullptr;
    Ref<Node> art;
    // The field size the backdrop was last fitted to. No real size is negative, so the first frame
    // fits it.
    Vec2 artFor{-1, -1};
    int lane_ = 0;
    Text* frameRate = nullptr;
    Ref<Node> noTeam;

    // A node's place in the field's own space, where everything that flies moves.
    Vec2 InField(const Node& node) const { return Apply(field->WorldToLocal(), node.WorldPosition()); }

    // Starts a projectile from a slot's hero, or from the main hero for slot -1. The damage is not
    // dealt here but in `Land`, when the projectile arrives.
    void Throw(int slot) {
        Node* from = slot < 0 ? mainHero.get() : heroes[size_t(slot)].get();
        if (!from || !field || !enemy) return;
        Flyer* p = Take(projectiles);
        if (!p) {
            // Every projectile is in the air: this one lands at once.
            if (slot >= 0) Land(slot, enemy->localPosition());
            // A throw by the main hero is simply dropped here, since it carries no damage to lose.
            return;
        }
        if (slot < 0) {
            mainLunge = kLunge;
            p->text->SetText("✨");
        } else {
            lunges[size_t(slot)] = kLunge;
            // The slot holds a hero's index in the content table. An index outside the table gets
            // the same sparkle as the main hero.
            const int hero = state->battle.heroes.UnEquipActiveHeroID[size_t(slot)];
            const auto& infos = state->content.heroes;
            p->text->SetText(hero >= 0 && hero < int(infos.size()) ? infos[size_t(hero)].projectile : "✨");
        }
        p->slot = slot;
        // The offset starts the projectile at the hero's upper right, on the side that faces the
        // enemy. Position is set on each throw because a reused node still stands where its last
        // flight ended.
        p->from = InField(*from) + Vec2{60, 20};
        p->node->SetAnchoredPosition(p->from);
    }

    // A projectile touched the enemy.
    void Land(int slot, Vec2 at) {
        // The main hero's hit deals nothing; a freed slot's projectile vanishes without a touch.
        const idle::Hit hit = slot >= 0 && state ? state->Hit(slot) : idle::Hit{};
        // A hit that did not land leaves no trace: no spark, no flinch and no number.
        if (!hit.landed) return;
        Spark(at);
        enemyPunch = 0.12f;
        if (slot < 0 || !state) return;
        const idle::Heroes& h = state->battle.heroes;
        // A miss has still landed in this sense, so the spark and the flinch have already been
        // started and only the number is replaced by the word.
        if (hit.missed) {
            Number(IdleWords(node(), "Miss"), Color::Hex(0x000000));
        } else if (hit.critical) {
            // The figures are the slot's current damage values, read after the hit. Where the
            // formatter gives no text, no number is shown.
            auto text = idle::FormatInBand(h.CriticalDamage[size_t(slot)], h.AttackDamage[size_t(slot)]);
            if (text) Number(*text, Color::Hex(0xFF0000));
        } else if (auto text = idle::FormatLargeValue(h.AttackDamage[size_t(slot)])) {
            Number(*text, kit::colors::White);
        }
    }

    // With every spark in use the new one is skipped; it is only decoration.
    void Spark(Vec2 at) {
        if (Flyer* s = Take(sparks)) {
            s->from = at;
            s->node->SetAnchoredPosition(at);
        }
    }

    // Sends a text rising from above the enemy. It only sets the start, end and colour; `Rise`
    // moves and fades it. When all the numbers are in use, the text is dropped.
    void Number(const std::string& text, Color color, float size = 1) {
        Flyer* n = Take(numbers);
        if (!n || !enemy) return;
        n->text->SetText(text);
        n->color = color;
        // Numbers that land together rise in lanes side by side.
        static constexpr std::array<float, 5> kLanes{-160, 80, -40, 160, 0};
        // The lane advances before it is used, so the first number starts 80 to the right and 140
        // up, the second 40 to the left and 80 up. Odd lanes start 60 higher, which keeps most
        // neighbours from overlapping.
        lane_ = (lane_ + 1) % int(kLanes.size());
        n->from = enemy->localPosition() + Vec2{kLanes[size_t(lane_)], 80 + float(lane_ % 2) * 60};
        n->to = n->from + Vec2{0, 170};
        // Set each time, because the pool's nodes are shared by numbers of different sizes, such
        // as 1.1 for gold and 0.9 for a drop.
        n->node->SetScale(size);
        n->node->SetAnchoredPosition(n->from);
    }

    // A new text replaces the one on show and starts its 2.5 seconds again; banners do not queue.
    void Banner(const std::string& text) {
        if (!banner) return;
        bannerText->SetText(text);
        banner->SetActive(true);
        bannerTime = 2.5f;
    }

    // One kill can show up to three things at once: the gold, the dropped item and a banner for a
    // new biome. Each is skipped by itself when it does not apply.
    void Kill(const idle::Kill& kill) {
        if (kill.gold > 0)
            if (auto gold = idle::FormatLargeValue(kill.gold)) Number("+" + *gold + " 🪙", kit::colors::Gold, 1.1f);
        const auto& items = state->content.items;
        // The drop is optional, and its index is checked before it is used on the item table.
        if (kill.drop && *kill.drop >= 0 && *kill.drop < int(items.size()))
            Number(items[size_t(*kill.drop)].emoji + " " + ItemName(node(), items[size_t(*kill.drop)], *kill.drop),
                   kit::colors::Paper, 0.9f);
        if (kill.biomeChanged) {
            const int biome = state->battle.enemies.ImageBackgroundIDCount;
            const auto& biomes = state->content.biomes;
            if (biome >= 0 && biome < int(biomes.size()))
                Banner("🌍 " + kit::Tr(*this, "Idle_New_Biome_ID") + ": " +
                       BiomeName(node(), biomes[size_t(biome)].name, biome));
        }
    }

    // Shows the damage as a plain whole number, without the shortening used for hits. A skill that
    // dealt none, as one that only slows or frightens would, shows nothing.
    void SkillEnded(idle::Skill skill, float damage) {
        if (damage <= 0) return;
        Number(fmt::format("{:.0f}", damage),
               skill == idle::Skill::LightningStrike ? kit::colors::Gold : kit::colors::Orange, 1.3f);
    }

protected:
    // While this flag is set, the battle's attack events throw through `Throw` instead of hitting
    // at once.
    void OnEnable() override {
        if (state) state->fieldShown = true;
    }
    void OnDisable() override {
        if (!state) return;
        state->fieldShown = false;
        // What is in the air lands now: no thrown damage is lost behind another view.
        for (Flyer& p : projectiles)
            if (p.busy) {
                // Freed before the hit, so that the projectile cannot land a second time when the
                // view returns. The battle's `Hit` is called directly, without `Land`, since
                // sparks and numbers would not be seen.
                p.busy = false;
                if (Node* n = p.node.get()) n->SetActive(false);
                if (p.slot >= 0) state->Hit(p.slot);
            }
    }

    // The order matters: `DrawEnemy` places and scales the enemy that `Fly` aims at, and `Fly`
    // comes before `Rise` and `Burst`, so that a number or spark born from a landing gets its
    // colour, place and scale in the same frame.
    void Update() override {
        IdleBattle* s = state.get();
        if (!s || !field) return;
        const float dt = time().deltaTime;
        const float t = float(time().time);
        DrawBiome(*s);
        DrawEnemy(*s, dt, t);
        DrawTeam(*s, dt, t);
        Fly(dt);
        Rise(dt);
        Burst(dt);
        DrawSkills(*s, t);
        // The time is counted down inside the test, so the banner is hidden once, in the frame its
        // time runs out.
        if (bannerTime > 0 && (bannerTime -= dt) <= 0) banner->SetActive(false);
        noTeam->SetActive(s->refused() || idle::PlayerActiveCountInField(s->battle.heroes) == 0);
        // An empty text means that the frame rate is not to be shown, so the label is hidden with
        // it.
        const std::string fps = idle::FrameRateText(s->battle.skills);
        frameRate->node().SetActive(!fps.empty());
        frameRate->SetText(fps);
    }

private:
    // Hands out the first free entry, shown and with its age at 0, or null when all are busy.
    // Text, colour, scale and position are left from the last use and are the caller's to set. The
    // pointer holds because the pools do not grow after the field is built.
    static Flyer* Take(std::vector<Flyer>& pool) {
        for (Flyer& f : pool)
            if (!f.busy) {
                f.busy = true;
                f.age = 0;
                f.node->SetActive(true);
                return &f;
            }
        return nullptr;
    }
    // Only hides the entry; its slot and text stay readable, which `Fly` relies on.
    static void Free(Flyer& f) {
        f.busy = false;
        f.node->SetActive(false);
    }

    void DrawBiome(const IdleBattle& s) {
        // The backdrop keeps its proportions, standing on the field's bottom; the sky's colour fills above it.
        if (const Vec2 size = field->size(); size != artFor) {
            // The backdrop spans the field's width by its anchors, so only its height is set: a
            // field 1080 wide gets a picture 1000 high.
            artFor = size;
            art->SetSizeDelta({0, size.x * kBackdropAspect});
        }
        const int biome = s.battle.enemies.ImageBackgroundIDCount;
        if (biome == shownBiome) return;
        // Recorded before the range check, so an index outside the table leaves the last biome on
        // show and is not tried again every frame.
        shownBiome = biome;
        const auto& biomes = s.content.biomes;
        if (biome < 0 || biome >= int(biomes.size())) return;
        if (biomeArt.size() != biomes.size()) biomeArt.assign(biomes.size(), Sprite{});
        if (!biomeArt[size_t(biome)]) biomeArt[size_t(biome)] = battle_art::BiomeBackdrop(biomes[size_t(biome)], biome);
        backdrop->SetSprite(biomeArt[size_t(biome)]);
        sky->SetColor(battle_art::SkyTop(biomes[size_t(biome)]));
        const std::vector<std::string> things = Pictures(biomes[size_t(biome)].scenery);
        // Spots beyond the list are emptied, so that nothing of the last biome is left standing.
        for (size_t i = 0; i < scenery.size(); ++i) scenery[i]->SetText(i < things.size() ? things[i] : "");
    }

    void DrawEnemy(const IdleBattle& s, float dt, float t) {
        const idle::Enemies& e = s.battle.enemies;
        // The rules name the enemy by its table's English name; its place in the table finds its translation.
        const std::string& enemyName = idle::EnemyName(e);
        // When no name matches, the search ends with the index equal to the table's size, one past
        // the last entry.
        int enemyIndex = 0;
        while (enemyIndex < int(s.content.enemies.size()) && s.content.enemies[size_t(enemyIndex)].name != enemyName)
            ++enemyIndex;
        title->SetText(fmt::format("{}  ·  {}", IdleWords(node(), idle::WaveText(e.WaveMinCountValue)),
                                   EnemyNameText(node(), enemyName, enemyIndex)));
        timer->SetText(idle::WaveTimerText(e));
        nextWave->SetText(IdleWords(node(), idle::WaveText(e.WaveMaxCountValue)));
        // The last hit can take health below zero; the label then reads 0.
        auto left = idle::EnemyHealthText(std::max(e.EnemyHealthValue, 0.f));
        auto full = idle::EnemyMaxHealthText(e.EnemyMaxHealthValue);
        // The bar changes only when both numbers have a text; otherwise it keeps what it showed. A
        // maximum of 0 draws an empty bar instead of dividing by it.
        if (left && full)
            health.Set(e.EnemyMaxHealthValue > 0 ? std::clamp(e.EnemyHealthValue / e.EnemyMaxHealthValue, 0.f, 1.f) : 0,
                       *left + "/" + *full);
        const std::string& picture = idle::EnemyPicture(e);
        // A new picture means a new enemy or form. It enters with a flinch of 0.3 seconds, longer
        // than the 0.12 of a hit.
        if (picture != shownEnemy) {
            shownEnemy = picture;
            enemyText->SetText(picture);
            enemyPunch = 0.3f;
        }
        // Each evolution stands larger; it breathes, and flinches at a hit.
        enemyPunch = std::max(0.f, enemyPunch - dt);
        // A scale of 0.3 is drawn at full size, and each further 0.1 adds a fifth: 0.5 gives 1.4.
        const float stage = 1 + (e.scale - 0.3f) * 2.f;
        const float breathe = 1 + 0.03f * std::sin(t * 2.4f);
        // A fresh hit, 0.12, shrinks the enemy by about 10% and the next line pushes it 7 units
        // back; both ease off as the time runs down.
        enemy->SetScale(stage * breathe * (1 - enemyPunch * 0.8f));
        enemy->SetAnchoredPosition({enemyPunch * 60, 0});
        // The frost shows from the first moment of the effect and stays for as long as the skill's
        // own flag is up, whichever lasts longer.
        const bool icy = s.battle.talents.IceSpikeSkillActivate || s.effectTime[2] >= 0;
        enemyFrost->SetActive(icy);
        if (icy) enemyFrost->SetScale(1 + 0.05f * std::sin(t * 5));
    }

    void DrawTeam(const IdleBattle& s, float dt, float t) {
        const idle::Heroes& h = s.battle.heroes;
        const bool screaming = s.battle.talents.ScaryScreamSkillActivate;
        for (int i = 0; i < idle::kSlotCount; ++i) {
            Node& hero = *heroes[size_t(i)];
            const bool used = h.SubHeroActiveHeroConditionCollection[size_t(i)];
            hero.SetActive(used);
            if (!used) continue;
            const int id = h.UnEquipActiveHeroID[size_t(i)];
            if (id >= 0 && id < int(s.content.heroes.size()))
                heroTexts[size_t(i)]->SetText(s.content.heroes[size_t(id)].emoji);
            float& lunge = lunges[size_t(i)];
            lunge = std::max(0.f, lunge - dt);
            // The time left runs from 1 to 0 as a share of the lunge, so the half sine goes out
            // and back: 50 units at 0.11 seconds and 0 at both ends. With no lunge it stays 0 and
            // only the bob is left.
            const float reach = std::sin(lunge / kLunge * 3.14159f) * 50;
            // The slot's number shifts the phase, so the heroes do not bob in step.
            hero.SetAnchoredPosition({reach, 10 * std::sin(t * 3.1f + float(i) * 1.7f)});
            hero.SetScale(screaming ? 1.08f + 0.05f * std::sin(t * 12) : 1);
        }
        mainLunge = std::max(0.f, mainLunge - dt);
        mainHero->SetAnchoredPosition({std::sin(mainLunge / kLunge * 3.14159f) * 40, 8 * std::sin(t * 2.6f)});
    }

    // Projectiles home in: the enemy's place is read each frame, so one thrown before a flinch
    // still arrives.
    void Fly(float dt) {
        const Vec2 target = enemy->localPosition();
        // The enemy's touch radius, 96 at scale 1, grows with the scale. With 30 for the
        // projectile itself, a touch happens within 126 units of the centre.
        const float radius = 0.32f * 300 * enemy->scale().x;
        for (Flyer& p : projectiles) {
            if (!p.busy) continue;
            Vec2 at = p.node->anchoredPosition();
            Vec2 to = target - at;
            const float distance = std::sqrt(to.x * to.x + to.y * to.y);
            const float step = kProjectileSpeed * dt;
            // A step longer than what is left stops at the target. This prevents overshoot on a
            // slow frame, and a distance of 0 never reaches the division.
            at = distance <= step ? target : at + to * (step / distance);
            p.node->SetAnchoredPosition(at);
            const Vec2 d = target - at;
            // The trigger: the projectile's circle touches the enemy's.
            if (std::sqrt(d.x * d.x + d.y * d.y) <= radius + 30) {
                Free(p);
                Land(p.slot, at);
            }
        }
    }

    void Rise(float dt) {
        for (Flyer& n : numbers) {
            if (!n.busy) continue;
            n.age += dt;
            const float k = std::min(1.f, n.age / kRise);
            // Fast at first, then slowing: at half its time a number has risen three quarters of
            // the way, 127.5 of its 170 units.
            n.node->SetAnchoredPosition(n.from + (n.to - n.from) * (1 - (1 - k) * (1 - k)));
            // Full colour for the first 60% of the time, then a fade to nothing: at 80% the alpha
            // is one half.
            n.text->SetColor(n.color.WithAlpha(k < 0.6f ? 1 : 1 - (k - 0.6f) / 0.4f));
            if (k >= 1) Free(n);
        }
    }

    void Burst(float dt) {
        for (Flyer& p : sparks) {
            if (!p.busy) continue;
            p.age += dt;
            // A spark lives 0.35 seconds, growing from half to one and a half times its size while
            // it fades.
            const float k = std::min(1.f, p.age / 0.35f);
            p.node->SetScale(0.5f + k);
            p.text->SetColor(kit::colors::White.WithAlpha(1 - k));
            if (k >= 1) Free(p);
        }
    }

    // Shows each skill's button as ready, cooling down or locked, then poses the four effects from
    // their times. An effect time below 0 means that it is not playing and its nodes are hidden.
    void DrawSkills(const IdleBattle& s, float t) {
        const idle::Skills& sk = s.battle.skills;
        for (int i = 0; i < idle::kSkillCount; ++i) {
            const bool owned = idle::SkillAvailable(s.battle.talents, idle::Skill(i));
            const bool ready = idle::SkillReady(sk, idle::Skill(i));
            skillButtons[size_t(i)].button->SetInteractable(owned && ready);
            skillShades[size_t(i)]->node().SetActive(!ready || !owned);
            // A skill not yet bought is shaded whole; an owned one shows the share of its
            // cooldown.
            skillShades[size_t(i)]->SetFillAmount(owned ? idle::CooldownFill(sk, idle::Skill(i)) : 1);
            skillLocks[size_t(i)]->SetActive(!owned);
            skillTimes[size_t(i)]->SetText(owned && !ready ? idle::CooldownText(sk, idle::Skill(i)) : "");
        }
        const Vec2 target = enemy->localPosition();
        const Vec2 size = field->size();
        // Lightning: a bolt drops onto the enemy and the field flashes.
        const float lt = s.effectTime[0] / IdleBattle::kEffectSeconds[0];
        bolt->SetActive(lt >= 0);
        // The flash starts at half the effect, 0.4 seconds in, which is when the bolt has reached
        // the enemy.
        flash->SetActive(lt >= 0.5f);
        if (lt >= 0) {
            const float fall = std::min(1.f, lt / 0.5f);
            // Positions count from the field's centre, so half its height is the top edge, where
            // the bolt starts.
            bolt->SetAnchoredPosition({target.x, size.y * 0.5f + (target.y - size.y * 0.5f) * fall});
            bolt->SetScale(1 + 0.3f * std::sin(t * 40));
            if (Image* img = flash->Get<Image>()) img->SetColor(kit::colors::White.WithAlpha(0.55f * (1 - lt)));
        }
        // Meteors: five fall in turn from the upper left.
        const float mt = s.effectTime[1];
        for (size_t m = 0; m < meteors.size(); ++m) {
            // Each meteor starts 0.12 seconds after the one before and falls for 0.55. The sixth
            // starts at 0.6 and lands at 1.15, just inside the effect's 1.2 seconds.
            const float k = mt < 0 ? -1 : (mt - float(m) * 0.12f) / 0.55f;
            meteors[m]->SetActive(k >= 0 && k <= 1);
            if (k < 0 || k > 1) continue;
            const Vec2 from{target.x - 520 + float(m) * 60, size.y * 0.55f};
            // The landing points spread from 80 left of the enemy to 120 right. The index is made
            // an `int` before 2 is taken off, since an unsigned 0 would wrap round.
            const Vec2 land = target + Vec2{float(int(m) - 2) * 40, -30};
            meteors[m]->SetAnchoredPosition(from + (land - from) * k);
        }
        // Ice: crystals close in around the enemy; its frost lasts while the skill does.
        const float it = s.effectTime[2] / IdleBattle::kEffectSeconds[2];
        for (size_t c = 0; c < crystals.size(); ++c) {
            crystals[c]->SetActive(it >= 0);
            if (it < 0) continue;
            // Six crystals stand 60 degrees apart and turn by 2 radians over the effect, while the
            // next line draws them in from 260 to 130 units. The flattened height makes the ring
            // look as if it lies on the ground.
            const float angle = float(c) / float(crystals.size()) * 6.2832f + it * 2;
            const float r = 260 * (1 - 0.5f * it);
            crystals[c]->SetAnchoredPosition(target + Vec2{std::cos(angle) * r, std::sin(angle) * r * 0.7f});
        }
        // Scream: a ring spreads from the team.
        const float st = s.effectTime[3] / IdleBattle::kEffectSeconds[3];
        screamRing->SetActive(st >= 0);
        if (st >= 0) {
            // The ring grows from 0.3 to 2.5 times its size as its colour fades out.
            screamRing->SetScale(0.3f + st * 2.2f);
            if (Image* img = screamRing->Get<Image>()) img->SetColor(kit::colors::Pink.WithAlpha(0.6f * (1 - st)));
        }
    }
};

// Makes one hidden pool entry. It is anchored at the field's centre, so that its anchored position
// can be compared directly with the enemy's local position in `Fly`.
Flyer MakeFlyer(Node& parent, std::string name, float size) {
    Flyer f;
    Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size * 4, size * 1.4f});
    f.text = &kit::Glyph(node, "text", "", size);
    // Names and numbers are shown as they are, with no part of them read as markup.
    f.text->SetRichText(false);
    f.text->SetShadow({0, -4}, kit::colors::Ink.WithAlpha(0.5f));
    node.SetActive(false);
    f.node = node;
    return f;
}

}  // namespace

// Builds the view from back to front, as later children draw over earlier ones, then connects it
// to the battle. The battle must be prepared first: whether its tables were refused is read once
// here, to choose the hint's text.
void BuildBattleField(IdleScene& idle, IdleBattle& state) {
    Node& view = *idle.battle;
    // The field starts 740 above the bottom and ends 150 below the top, so it runs 60 units under
    // the skill row and 40 under the wallet bar, leaving no gap at either.
    Node& field = Place(view, "field", {0, 0}, {1, 1}, {0, kBottom + kSheet + kSkills - 60}, {0, -kTop + 40});
    auto& fieldView = field.Add<BattleField>();
    fieldView.state = state;
    fieldView.field = field;
    // Cuts off what moves past the field's edges, such as the meteors that start above its top.
    field.Add<RectMask>();
    Node& sky = Place(field, "sky", {0, 0}, {1, 1});
    fieldView.sky = &sky.Add<Image>();
    fieldView.sky->SetRaycastTarget(false);
    Node& backdrop = Place(field, "backdrop", {0, 0}, {1, 0});
    // With the pivot at the bottom, the height that `DrawBiome` sets grows upward from the field's
    // lower edge.
    backdrop.SetPivot({0.5f, 0});
    fieldView.art = backdrop;
    fieldView.backdrop = &backdrop.Add<Image>();
    fieldView.backdrop->SetRaycastTarget(false);

    for (size_t i = 0; i < kScenerySpots.size(); ++i)
        fieldView.scenery[i] =
            &kit::Glyph(Box(field, fmt::format("scenery {}", i + 1), kScenerySpots[i], {0, 0}, {120, 120}), "glyph", "",
                        i == 1 ? 80 : 110);

    // The wave, the enemy's name, its health and the countdown.
    Node& head = Place(field, "head", {0, 1}, {1, 1}, {40, -300}, {-40, -20});
    fieldView.title = &kit::Label(Place(head, "title", {0, 1}, {1, 1}, {0, -100}, {0, 0}), "text", "",
                                  kit::sizes::Heading, kit::colors::White);
    fieldView.title->SetShadow({0, -4}, kit::colors::Ink.WithAlpha(0.5f));
    Node& bar = Place(head, "health", {0.12f, 1}, {0.88f, 1}, {0, -170}, {0, -112});
    fieldView.health =
        kit::ProgressBar(bar, "bar", Color::Hex(0xE8455A), kit::colors::Ink.WithAlpha(0.55f), kit::colors::White);
    fieldView.health.node->Stretch();
    Node& timer = Box(head, "timer", {0.5f, 1}, {0, -222}, {190, 76});
    kit::Panel(timer, "back", kit::colors::Glass, 38);
    fieldView.timer = &kit::Label(timer, "text", "", kit::sizes::Small, kit::colors::White);
    // The wave that comes after this one, beside the countdown.
    Node& next = Box(head, "next wave", {0.5f, 1}, {230, -222}, {230, 60});
    kit::Panel(next, "back", kit::colors::Ink.WithAlpha(0.35f), 30);
    kit::Glyph(Box(next, "arrow", {0, 0.5f}, {30, 0}, {40, 40}), "glyph", "⏭️", 34);
    fieldView.nextWave = &kit::Label(Place(next, "text", {0, 0}, {1, 1}, {52, 0}, {-12, 0}), "text", "",
                                     kit::sizes::Tiny, kit::colors::White);
    fieldView.nextWave->SetAutoSize(kit::sizes::Tiny * 0.6f, kit::sizes::Tiny);

    // The enemy, with its frost behind it while the ice holds it.
    Node& spot = Box(field, "enemy spot", kEnemySpot, {0, 0}, {10, 10});
    // Shadow, frost and picture are all children of the spot, so they grow and flinch together
    // when it is scaled or moved.
    GroundShadow(spot, 300);
    Node& frost = Box(spot, "frost", {0.5f, 0.5f}, {0, 0}, {340, 340});
    frost.Add<Image>(art::Circle()).SetColor(Color::Hex(0x9FE3FF, 0.55f));
    frost.Get<Image>()->SetRaycastTarget(false);
    fieldView.enemyFrost = frost;
    Node& enemy = Box(spot, "enemy", {0.5f, 0.5f}, {0, 0}, {340, 340});
    fieldView.enemyText = &kit::Glyph(enemy, "picture", "", 320);
    // Projectiles aim at the spot, which breathes, grows with each evolution and flinches at a hit.
    spot.SetTag("Enemy Target");
    fieldView.enemy = spot;

    // The team and the main hero.
    for (int s = 0; s < idle::kSlotCount; ++s) {
        // The spot stays still and holds the shadow; only the hero inside it bobs and lunges, so
        // the shadow keeps to the ground.
        Node& at = Box(field, fmt::format("spot {}", s + 1), kHeroSpots[size_t(s)], {0, 0}, {10, 10});
        GroundShadow(at, kHeroSize);
        Node& hero = Box(at, "hero", {0.5f, 0.5f}, {0, 0}, {kHeroSize, kHeroSize});
        fieldView.heroTexts[size_t(s)] = &kit::Glyph(hero, "picture", "", kHeroSize);
        fieldView.heroes[size_t(s)] = hero;
    }
    Node& mainAt = Box(field, "main spot", kMainHeroSpot, {0, 0}, {10, 10});
    GroundShadow(mainAt, 130);
    Node& mainHero = Box(mainAt, "main hero", {0.5f, 0.5f}, {0, 0}, {130, 130});
    kit::Glyph(mainHero, "picture", "🤴", 120);
    fieldView.mainHero = mainHero;

    // Effects over the field.
    Node& bolt = Box(field, "lightning", {0.5f, 0.5f}, {0, 0}, {320, 320});
    kit::Glyph(bolt, "glyph", "⚡", 300);
    bolt.SetActive(false);
    fieldView.bolt = bolt;
    for (size_t m = 0; m < fieldView.meteors.size(); ++m) {
        Node& meteor = Box(field, fmt::format("meteor {}", m + 1), {0.5f, 0.5f}, {0, 0}, {170, 170});
        kit::Glyph(meteor, "glyph", "☄️", 150);
        meteor.SetRotation(-20);
        meteor.SetActive(false);
        fieldView.meteors[m] = meteor;
    }
    for (size_t c = 0; c < fieldView.crystals.size(); ++c) {
        Node& crystal = Box(field, fmt::format("ice {}", c + 1), {0.5f, 0.5f}, {0, 0}, {110, 110});
        kit::Glyph(crystal, "glyph", c % 2 ? "🧊" : "❄️", 100);
        crystal.SetActive(false);
        fieldView.crystals[c] = crystal;
    }
    Node& ring = Box(Place(field, "scream", kHeroSpots[1], kHeroSpots[1]), "ring", {0.5f, 0.5f}, {0, 0}, {600, 600});
    ring.Add<Image>(art::Circle()).SetRaycastTarget(false);
    ring.SetActive(false);
    fieldView.screamRing = ring;
    // These sizes are the limits on what can be in the air at once. Beyond them a slot's
    // projectile lands at once, while sparks and numbers are skipped.
    for (int i = 0; i < 24; ++i)
        fieldView.projectiles.push_back(MakeFlyer(field, fmt::format("projectile {}", i + 1), 70));
    for (int i = 0; i < 12; ++i) fieldView.sparks.push_back(MakeFlyer(field, fmt::format("spark {}", i + 1), 90));
    for (int i = 0; i < 16; ++i) fieldView.numbers.push_back(MakeFlyer(field, fmt::format("number {}", i + 1), 58));
    // The sparks' picture does not change, so it is set once here and not on each use.
    for (Flyer& s : fieldView.sparks) s.text->SetText("💥");
    Node& flash = Place(field, "flash", {0, 0}, {1, 1});
    flash.Add<Image>().SetRaycastTarget(false);
    flash.SetActive(false);
    fieldView.flash = flash;
    Node& banner = Box(field, "banner", {0.5f, 0.62f}, {0, 0}, {900, 120});
    kit::Panel(banner, "back", kit::colors::Ink.WithAlpha(0.7f), 60);
    fieldView.bannerText = &kit::Label(banner, "text", "", kit::sizes::Body, kit::colors::Gold);
    banner.SetActive(false);
    fieldView.banner = banner;

    Node& hint = Box(field, "no team", {0.5f, 0.62f}, {0, 0}, {760, 130});
    kit::Panel(hint, "back", kit::colors::Ink.WithAlpha(0.62f), 40);
    Text& hintText = kit::Label(Place(hint, "text", {0, 0}, {1, 1}, {24, 10}, {-24, -10}), "label", "",
                                kit::sizes::Small, kit::colors::White);
    hintText.SetWrap(true);
    // Tables that could not be read leave the field still, and the hint says why instead.
    kit::Localize(hintText, state.refused() ? "Idle_Battle_Refused_ID" : "Idle_No_Team_ID");
    fieldView.noTeam = hint;
    fieldView.frameRate = &kit::Label(Box(field, "frame rate", {1, 1}, {-90, -30}, {160, 50}), "text", "",
                                      kit::sizes::Tiny, kit::colors::White);

    // The four skills.
    Node& skills = Place(view, "skills", {0, 0}, {1, 0}, {0, kBottom + kSheet}, {0, kBottom + kSheet + kSkills});
    // The button handlers keep their own `Ref` and test it at the press, as they run long after
    // this function has returned.
    Ref<IdleBattle> owner = state;
    // The cells stand 180 apart around the row's middle, at -270, -90, 90 and 270.
    for (int i = 0; i < idle::kSkillCount; ++i) {
        Node& cell =
            Box(skills, fmt::format("skill {}", i + 1), {0.5f, 0.5f}, {(float(i) - 1.5f) * 180, 0}, {140, 140});
        auto parts = kit::RoundButton(cell, "button", kSkillGlyphs[size_t(i)], kit::Tone::Glass, [owner, i] {
            if (owner) owner->UseSkill(i);
        });
        parts.node->Stretch();
        Node& shade = Place(*parts.face, "shade", {0, 0}, {1, 1});
        Image& shadeImage = shade.Add<Image>(art::Circle(), Image::Type::Filled);
        shadeImage.SetFillMethod(FillMethod::Radial360);
        shadeImage.SetFillOrigin(int(RadialOrigin::Top));
        shadeImage.SetColor(kit::colors::Ink.WithAlpha(0.6f));
        shadeImage.SetRaycastTarget(false);
        fieldView.skillShades[size_t(i)] = &shadeImage;
        // The time is a child of the shade, so it disappears with it when the skill is ready.
        fieldView.skillTimes[size_t(i)] = &kit::Label(shade, "time", "", kit::sizes::Small, kit::colors::White);
        Node& lock = Box(cell, "lock", {1, 0}, {-14, 14}, {60, 60});
        kit::Panel(lock, "back", kit::colors::Ink, 30);
        kit::Glyph(lock, "glyph", kit::icons::Lock, 40);
        fieldView.skillLocks[size_t(i)] = lock;
        fieldView.skillButtons[size_t(i)] = parts;
    }

    // The team's sheet: buy modes over the four slot cards.
    Node& sheet = Place(view, "team", {0, 0}, {1, 0}, {0, kBottom - 40}, {0, kBottom + kSheet});
    kit::Panel(sheet, "back", kit::colors::Paper, 56);
    Node& modes = Place(sheet, "buy", {0.3f, 1}, {1, 1}, {0, -104}, {-28, -20});
    battle_ui::BuildBuyModes(modes, state);
    // The sheet's lowest 40 units lie under the navigation, so the cards start 56 up and keep a
    // margin of 16 above it.
    Node& cards = Place(sheet, "slots", {0, 0}, {1, 1}, {18, 56}, {-18, -120});
    battle_ui::BuildSlotCards(cards, state, [owner](int slot) {
        // The team view sets `openSlot` and is built after this one, so it is looked up at the
        // press and not captured here.
        if (owner && owner->openSlot) owner->openSlot(slot);
    });

    // Each callback below holds one listener, so these assignments replace whatever was set
    // before. Testing the `Ref` keeps the battle from calling into a field that is gone.
    Ref<BattleField> fieldRef = fieldView;
    state.onThrow = [fieldRef](int slot) {
        if (fieldRef) fieldRef->Throw(slot);
    };
    state.onKill = [fieldRef](const idle::Kill& kill) {
        if (fieldRef) fieldRef->Kill(kill);
    };
    state.onWaveLost = [fieldRef] {
        if (fieldRef) fieldRef->Banner("⏳ " + kit::Tr(*fieldRef, "Idle_Wave_Lost_ID"));
    };
    state.onSkillEnd = [fieldRef](idle::Skill skill, float damage) {
        if (fieldRef) fieldRef->SkillEnded(skill, damage);
    };
    // `OnEnable` leaves the flag alone while `state` is unset, as it is when the component has
    // just been added, so the starting value is taken from the view here.
    state.fieldShown = view.activeInHierarchy();
}

}  // namespace zirra
