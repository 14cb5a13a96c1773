// The talent tree, drawn from the pages each purchase opens, with the chosen page's text and its buy or reset
// button; and the nine artifacts with the chosen one's text and its evolve.

#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/battle/artifacts.h"
#include "idle/battle/talents.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_team.h"
#include "scenes/idle/idle_village.h"
#include "scenes/idle/idle_words.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {

namespace {

using battle_ui::Box;
using battle_ui::Place;

// The disc's side in canvas units; the ring around it is sized from this too.
constexpr float kTalentSize = 124;

// Where each page stands in the tree, as fractions of the tree's area: the reset page on top, each page that
// opens others over them, leaves side by side.
std::vector<Vec2> TreeSpots(const std::vector<idle::TalentPageInfo>& pages, std::vector<int>& parentOf) {
    const int n = int(pages.size());
    // The lowest-numbered page that unlocks a child becomes its parent; later claims, self-links
    // and ids out of range are skipped. -1 marks a page that no other opens.
    parentOf.assign(size_t(n), -1);
    for (int p = 0; p < n; ++p)
        for (int child : pages[size_t(p)].unlocks)
            if (child >= 0 && child < n && child != p && parentOf[size_t(child)] < 0) parentOf[size_t(child)] = p;
    std::vector<int> depth(size_t(n), 0);
    // Starting at 1 gives the area at least two rows, even when page 0 stands alone.
    int deepest = 1;
    for (int p = 1; p < n; ++p) {
        int d = 1;
        // Counts the steps up the parent chain, so a page without a parent gets depth 1, one row
        // from page 0, which keeps depth 0. With 1 opening 2 and 2 opening 3, the depths are 1, 2
        // and 3. The guard ends the walk after n steps should the links form a loop.
        for (int q = parentOf[size_t(p)], guard = 0; q >= 0 && guard < n; q = parentOf[size_t(q)], ++guard) ++d;
        depth[size_t(p)] = d;
        deepest = std::max(deepest, d);
    }
    // Leaves take consecutive columns in tree order; a parent stands over the middle of its children.
    std::vector<float> column(size_t(n), 0);
    int leaves = 0;
    // A std::function, because the lambda has to call itself. It returns the column it gave to p.
    // As a page has at most one parent and the walk starts from parentless pages, no page is
    // placed twice.
    std::function<float(int)> place = [&](int p) {
        std::vector<int> children;
        for (int c = 1; c < n; ++c)
            if (parentOf[size_t(c)] == p) children.push_back(c);
        // A leaf takes the next free column. A parent over leaves in columns 0, 1 and 2 then gets
        // their mean, column 1.
        if (children.empty()) return column[size_t(p)] = float(leaves++);
        float sum = 0;
        for (int c : children) sum += place(c);
        return column[size_t(p)] = sum / float(children.size());
    };
    for (int p = 1; p < n; ++p)
        if (parentOf[size_t(p)] < 0) place(p);
    std::vector<Vec2> spots(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        // Half a column is added to centre the page in its share of the width: column 1 of 4
        // leaves stands at 1.5 / 4 = 0.375. The max keeps the divisor from being zero when no leaf
        // was placed.
        const float x = p == 0 ? 0.5f : (column[size_t(p)] + 0.5f) / float(std::max(leaves, 1));
        // Heights count up from the bottom, so depth is taken from 1. With a deepest page of 3
        // there are four rows: depth 0 stands at 0.875 and depth 3 at 0.125.
        spots[size_t(p)] = {x, 1 - (float(depth[size_t(p)]) + 0.5f) / float(deepest + 1)};
    }
    return spots;
}

// Keeps the tree's branches drawn between the pages they join as the tree's area changes size.
class TreeLines final : public Component {
public:
    // Filled in step with `lines`: entry i here holds the two ends of line i. Both must be
    // complete before the first LateUpdate, since a pair added later stays unplaced until the
    // area's size changes.
    std::vector<std::pair<Vec2, Vec2>> ends;  // fractions of the area
    std::vector<Ref<Node>> lines;

protected:
    void LateUpdate() override {
        const Vec2 size = node().size();
        // The layout depends on nothing but the area's size, so an unchanged size means there is
        // nothing to move.
        if (size == seen_) return;
        seen_ = size;
        for (size_t i = 0; i < lines.size() && i < ends.size(); ++i) {
            Node* line = lines[i].get();
            if (!line) continue;
            // The fractions run from the lower left corner, while the lines are anchored to the
            // area's middle; taking off 0.5 moves the origin. A fraction of 0.25 across 800 units
            // becomes -200.
            const Vec2 a{(ends[i].first.x - 0.5f) * size.x, (ends[i].first.y - 0.5f) * size.y};
            const Vec2 b{(ends[i].second.x - 0.5f) * size.x, (ends[i].second.y - 0.5f) * size.y};
            const Vec2 d = b - a;
            // A line is a flat bar, centred halfway between its ends, as long as their distance
            // and turned to their slope in degrees. Ends 30 across and 40 up from each other give
            // a length of 50 and about 53 degrees.
            line->SetAnchoredPosition((a + b) * 0.5f);
            line->SetSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), 12});
            line->SetRotation(std::atan2(d.y, d.x) * 180 / 3.14159265f);
        }
    }

private:
    // No laid out area has a negative size, so the first LateUpdate is sure to place the lines.
    Vec2 seen_{-1, -1};
};

}  // namespace

// The nodes are built once, with their changing texts empty. Clicks alter the battle and call
// Changed rather than touching the nodes; the redraw callback set at the end is what turns the
// battle's state into colours, texts and the ring.
void BuildTalentsTab(IdleScene&, Node& tab, IdleBattle& state) {
    // The callbacks below outlive this call, so they hold the Ref and test it before each use.
    Ref<IdleBattle> owner = state;
    const auto& pages = state.content.talents;
    Node& panel = Place(tab, "tree card", {0, 0}, {1, 1}, {20, 20}, {-20, -10});
    kit::Card(panel, "card", 44).Stretch();
    Node& points = Place(panel, "points", {0, 1}, {1, 1}, {30, -90}, {-30, -20});
    Text& pointsText = kit::Label(points, "text", "", kit::sizes::Body, kit::colors::Violet);

    Node& tree = Place(panel, "tree", {0, 0.34f}, {1, 1}, {20, 0}, {-20, -90});
    std::vector<int> parentOf;
    const std::vector<Vec2> spots = TreeSpots(pages, parentOf);
    auto& lines = tree.Add<TreeLines>();
    // Branches go in before the pages, so the discs are drawn over the line ends. Page 0 has no
    // branch of its own; each page without a parent is joined to it.
    for (size_t p = 1; p < pages.size(); ++p) {
        const int from = parentOf[p] < 0 ? 0 : parentOf[p];
        Node& line = tree.AddChild(fmt::format("branch {}", p));
        line.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        line.Add<Image>().SetColor(kit::colors::Track);
        line.Get<Image>()->SetRaycastTarget(false);
        lines.ends.push_back({spots[size_t(from)], spots[p]});
        lines.lines.push_back(line);
    }
    // The redraw callback's handles to one page. The disc and level are plain pointers, good only
    // while the tab's nodes stand; redraw tests its text Refs before it reaches them.
    struct Page {
        Image* disc = nullptr;
        Ref<Node> ring;
        Text* level = nullptr;
    };
    // Shared, because the redraw callback goes on using the list after this function has returned.
    auto shown = std::make_shared<std::vector<Page>>();
    for (size_t p = 0; p < pages.size(); ++p) {
        Node& at = Box(tree, fmt::format("page {}", p + 1), spots[p], {0, 0}, {kTalentSize, kTalentSize});
        Page page;
        // The ring is 26 units wider than the disc and is added before the face, so it lies behind
        // and shows as a 13-unit rim.
        Node& ring = Box(at, "ring", {0.5f, 0.5f}, {0, 0}, {kTalentSize + 26, kTalentSize + 26});
        ring.Add<Image>(art::Circle()).SetColor(kit::colors::Pink);
        ring.Get<Image>()->SetRaycastTarget(false);
        page.ring = ring;
        Node& face = Place(at, "face", {0, 0}, {1, 1});
        page.disc = &face.Add<Image>(art::Circle());
        kit::Glyph(face, "glyph", pages[p].emoji, 72);
        Node& badge = Box(at, "level", {0.5f, 0}, {0, -6}, {96, 46});
        kit::Panel(badge, "back", kit::colors::Ink, 23);
        page.level = &kit::Label(badge, "text", "", kit::sizes::Tiny, kit::colors::White);
        at.Add<Button>().onClick.Subscribe([owner, p] {
            if (!owner) return;
            // TalentPageCount holds the index of the chosen page, not a number of pages; redraw
            // reads it for the ring and the text.
            owner->battle.talents.TalentPageCount = int(p);
            owner->Changed();
        });
        shown->push_back(page);
    }

    // The chosen page.
    Node& detail = Place(panel, "page", {0, 0}, {1, 0.34f}, {40, 30}, {-40, 0});
    Text& name = kit::Label(Place(detail, "name", {0, 1}, {1, 1}, {0, -80}, {0, 0}), "text", "", kit::sizes::Heading,
                            kit::colors::Ink);
    Text& text = kit::Label(Place(detail, "text", {0, 0}, {1, 1}, {0, 160}, {0, -80}), "text", "", kit::sizes::Small,
                            kit::colors::Ink);
    text.SetWrap(true);
    Node& buyAt = Box(detail, "buy", {0.5f, 0}, {0, 70}, {520, kit::sizes::Button});
    // Changed(true) follows only when ButtonPurchase returns true; choosing a page calls Changed
    // without the flag.
    auto buy = kit::ChunkyButton(buyAt, "button", "", kit::Tone::Violet, [owner] {
        if (!owner) return;
        if (idle::ButtonPurchase(owner->battle)) owner->Changed(true);
    });
    buy.node->Stretch();

    auto& redraw = tab.Add<BattleRedraw>();
    redraw.state = state;
    redraw.redraw = [owner, shown, pointsRef = Ref<Text>(pointsText), nameRef = Ref<Text>(name),
                     textRef = Ref<Text>(text), buy] {
        if (!owner || !pointsRef || !nameRef || !textRef) return;
        const idle::Battle& b = owner->battle;
        const idle::Talents& t = b.talents;
        const auto& pages = owner->content.talents;
        pointsRef->SetText(IdleWords(pointsRef->node(), idle::TalentPointsText(t)));
        for (size_t p = 0; p < shown->size(); ++p) {
            Page& page = (*shown)[p];
            // Page 0 counts as open whatever its unlock flag says. Both collections are indexed by
            // page, so they need an entry for each page in the table.
            const bool open = p == 0 || t.TalentCollectionUnlockCondition[p];
            const bool bought = t.TalentCollectionValue[p] > 0;
            // The order of the tests matters: page 0 keeps its own colour, and a bought page turns
            // gold before the open test could make it violet.
            page.disc->SetColor(p == 0   ? kit::colors::Pink
                                : bought ? kit::colors::Gold
                                : open   ? kit::colors::Violet
                                         : kit::colors::Grey);
            page.level->SetText(p == 0 ? "↺" : open ? fmt::format("{:.0f}", t.TalentCollectionValue[p]) : "🔒");
            page.ring->SetActive(int(p) == t.TalentPageCount);
        }
        const int p = t.TalentPageCount;
        // The tree is already repainted here. An index outside the table leaves the last name,
        // text and button as they were.
        if (p < 0 || p >= int(pages.size())) return;
        nameRef->SetText(TalentName(nameRef->node(), pages[size_t(p)].name, p));
        // A copy, so that the translated description does not overwrite the content table's own.
        idle::TalentPageInfo page = pages[size_t(p)];
        const Node& at = textRef->node();
        page.description = TextOr(at, fmt::format("Idle_TALENT_{}_LINE_ID", p), page.description);
        // The default-built words serve as the fallback for each key. The list below is positional
        // and must follow the order of TalentWords' members.
        const idle::TalentWords english;
        const idle::TalentWords words{TextOr(at, "Idle_Talent_Of_Boss_Health_ID", english.ofBossHealth),
                                      TextOr(at, "Idle_Talent_Of_Boss_Health_Over_ID", english.ofBossHealthOver),
                                      TextOr(at, "Idle_Talent_Seconds_Duration_ID", english.secondsDuration),
                                      TextOr(at, "Idle_Talent_For_ID", english.forWord),
                                      TextOr(at, "Idle_Talent_Seconds_ID", english.seconds),
                                      TextOr(at, "Idle_Talent_More_Damage_For_ID", english.moreDamageFor)};
        textRef->SetText(idle::TalentPageText(b, page, p, words));
        const idle::TalentButton state = idle::TalentButtonState(b, p);
        buy.label->SetText(IdleWords(at, state.text));
        buy.button->SetInteractable(state.interactable);
    };
}

// Builds a cell for each artifact in the table, owned or not, so that redraw only has to show,
// hide and move cells. A cell's index is the artifact's index in the click handler and in redraw
// alike.
void BuildArtifactsTab(IdleScene&, Node& tab, IdleBattle& state) {
    Ref<IdleBattle> owner = state;
    const auto& infos = state.content.artifacts;
    Node& grid = Place(tab, "grid", {0, 0.38f}, {1, 1}, {20, 0}, {-20, -10});
    struct Cell {
        Ref<Node> node;
        Text* count = nullptr;
        Ref<Node> ring;
    };
    auto cells = std::make_shared<std::vector<Cell>>();
    for (size_t i = 0; i < infos.size(); ++i) {
        // Three columns, with rows counted from the top while anchors count from the bottom. Index
        // 4 is column 1, row 1: a third to two thirds both across and up. Redraw sets new anchors
        // for the owned cells.
        const float col = float(i % 3), row = float(i / 3);
        Node& at = Place(grid, fmt::format("artifact {}", i + 1), {col / 3, 1 - (row + 1) / 3},
                         {(col + 1) / 3, 1 - row / 3}, {10, 10}, {-10, -10});
        Cell c;
        c.node = at;
        // Reaches 8 units past the cell on each side and is added before the card, so only its rim
        // is seen.
        Node& ring = Place(at, "ring", {0, 0}, {1, 1}, {-8, -8}, {8, 8});
        kit::Panel(ring, "face", kit::colors::Pink, 44);
        c.ring = ring;
        kit::Card(at, "card", 36).Stretch();
        Node& pic = Place(at, "picture", {0, 0.3f}, {1, 1}, {10, 0}, {-10, -10});
        kit::Panel(pic, "back", Color::Hex(0xFFE7A3), 28);
        kit::Glyph(pic, "glyph", infos[i].emoji, 110);
        kit::Label(Place(at, "name", {0, 0.15f}, {1, 0.3f}, {6, 0}, {-6, 0}), "text", infos[i].name, kit::sizes::Tiny,
                   kit::colors::Ink);
        c.count = &kit::Label(Place(at, "count", {0, 0}, {1, 0.15f}, {6, 4}, {-6, 0}), "text", "", kit::sizes::Tiny,
                              kit::colors::Violet);
        at.Add<Button>().onClick.Subscribe([owner, i] {
            if (!owner) return;
            // ArtifactButtonID is the chosen artifact's index. It is compared with the cell index
            // for the ring and picks the entry shown below the grid.
            owner->battle.artifacts.ArtifactButtonID = int(i);
            owner->Changed();
        });
        cells->push_back(c);
    }
    Node& detail = Place(tab, "detail", {0, 0}, {1, 0.38f}, {20, 20}, {-20, -20});
    kit::Card(detail, "card", 44).Stretch();
    Text& name = kit::Label(Place(detail, "name", {0, 1}, {1, 1}, {30, -90}, {-30, -20}), "text", "",
                            kit::sizes::Heading, kit::colors::Ink);
    Text& text = kit::Label(Place(detail, "text", {0, 0}, {1, 1}, {40, 190}, {-40, -95}), "text", "", kit::sizes::Small,
                            kit::colors::Ink);
    text.SetWrap(true);
    Node& evolveAt = Box(detail, "evolve", {0.5f, 0}, {0, 95}, {520, kit::sizes::Button});
    auto evolve = kit::ChunkyButton(evolveAt, "button", "", kit::Tone::Gold, [owner] {
        if (!owner) return;
        // The id is read at the moment of the click, so one button serves whichever artifact is
        // chosen by then.
        if (idle::EvolveArtifact(owner->battle, owner->battle.artifacts.ArtifactButtonID)) owner->Changed(true);
    });
    evolve.node->Stretch();

    auto& redraw = tab.Add<BattleRedraw>();
    redraw.state = state;
    redraw.redraw = [owner, cells, nameRef = Ref<Text>(name), textRef = Ref<Text>(text), evolve] {
        if (!owner || !nameRef || !textRef) return;
        const idle::Artifacts& a = owner->battle.artifacts;
        const auto& infos = owner->content.artifacts;
        // Only an owned artifact has its button on the panel; the owned ones fill the grid in order.
        int shown = 0;
        for (size_t i = 0; i < cells->size(); ++i) {
            Cell& c = (*cells)[i];
            const bool owned = a.ArtifactActiveCollection[i];
            if (c.node->activeSelf() != owned) c.node->SetActive(owned);
            if (!owned) continue;
            const float col = float(shown % 3), row = float(shown / 3);
            ++shown;
            c.node->SetAnchors({col / 3, 1 - (row + 1) / 3}, {(col + 1) / 3, 1 - row / 3});
            c.count->SetText(IdleWords(c.count->node(), idle::ArtifactCountText(a, int(i))));
            c.ring->SetActive(int(i) == a.ArtifactButtonID);
        }
        const int i = a.ArtifactButtonID;
        // With no valid choice, the name line carries a hint instead, worded by whether anything
        // is owned. The evolve button is hidden here, so the path below has to switch it on again.
        if (i < 0 || i >= int(infos.size())) {
            nameRef->SetText(kit::Tr(*owner, shown > 0 ? "Idle_Artifacts_Hint_ID" : "Idle_No_Artifacts_ID"));
            textRef->SetText("");
            evolve.node->SetActive(false);
            return;
        }
        nameRef->SetText(infos[size_t(i)].emoji + " " + infos[size_t(i)].name);
        // Copied for the same reason as a talent page: only this copy takes the translation.
        idle::ArtifactInfo info = infos[size_t(i)];
        info.description = TextOr(textRef->node(), fmt::format("Idle_ARTIFACT_{}_LINE_ID", i), info.description);
        textRef->SetText(idle::ArtifactDescription(
            a, info, i, TextOr(textRef->node(), "Idle_Artifact_Boss_Drop_ID", " BOSS DROP:")));
        evolve.node->SetActive(true);
        evolve.label->SetText(IdleWords(evolve.label->node(), idle::ArtifactCountText(a, i)));
        evolve.button->SetInteractable(idle::CanEvolveArtifact(a, i));
    };
}

}  // namespace zirra
