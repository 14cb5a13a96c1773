// The village's panels: a building's status (name and level, picture, next milestone, cycle, base price and
// incomes), the village's own details, and the button that collects what was earned while away.

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_away.h"
#include "idle/economy/village_texts.h"
#include "platform/log.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/idle_village.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

// Top and bottom are fractions of the parent's height measured from its lower edge, with top given
// first. Band(body, "picture", 1, 0.62) therefore covers the upper 38 percent. Zero offsets make
// the node fill exactly that strip, 88 percent of the parent's width.
Node& Band(Node& parent, std::string name, float top, float bottom) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors({0.06f, bottom}, {0.94f, top});
    node.SetOffsets({0, 0}, {0, 0});
    return node;
}

// Starts empty, because the panel that owns the line writes its text on opening. The text sits on
// a "label" node inside the band and wraps at the band's width.
Text& Line(Node& parent, std::string name, float top, float bottom, float size, Color color = kit::colors::Ink) {
    Node& band = Band(parent, std::move(name), top, bottom);
    Text& text = kit::Label(band, "label", "", size, color);
    text.SetWrap(true);
    return text;
}

void CloseButton(Node& card, Node& popup) {
    // The press comes long after this function returns, so the handler holds a Ref and tests it
    // before use. Closing only deactivates the popup; the same nodes are filled again at the next
    // opening.
    Ref<Node> target = popup;
    auto close = kit::RoundButton(card, "close", kit::icons::Close, kit::Tone::Pink, [target] {
        if (target) target->SetActive(false);
    });
    close.node->SetAnchors({1, 1}, {1, 1});
    close.node->SetAnchoredPosition({-20, -20});
    close.node->SetSize({110, 110});
}

// Fills the status panel from the village at the moment it opens; later purchases wait for the next opening.
class StatusPanel final : public Component {
public:
    // BuildVillagePanels must set all of these before the first Show, which tests state alone and
    // uses the others directly.
    Ref<IdleState> state;
    Ref<Text> name, line, milestone, cycle, cost, income;
    Ref<Node> picture;

    int shown = 0;  // the building it shows

    // An index outside 0 to kBuildingCount - 1 is ignored and leaves the panel as it was.
    void Show(int b) {
        if (!state || b < 0 || b >= idle::kBuildingCount) return;
        shown = b;
        // The content list may hold fewer entries than kBuildingCount. A building without an entry
        // still opens, with its stem as the name, no description and a house for its picture.
        const idle::BuildingInfo* info = b < int(state->buildings.size()) ? &state->buildings[b] : nullptr;
        std::string shownName = info ? BuildingName(node(), *info, b) : std::string(idle::kBuildingStems[b]);
        idle::MarketStatus status = idle::MarketStatusDisplayText(state->village, b, shownName);
        name->SetText(status.name);
        line->SetText(info ? BuildingDescription(node(), *info, b) : "");
        // The first 15 characters are dropped and the translated caption takes their place. The
        // text must be at least that long, since substr throws when it starts past the end, and a
        // reworded text needs this count changed with it.
        milestone->SetText(kit::Tr(*this, "Idle_NEXT_MILESTONE_ID") + status.milestone.substr(15));
        cycle->SetText(fmt::format("⏳ {}s  ➜  {}s", status.currentTime, status.nextTime));
        // The same exchange of captions as for the milestone, here with 6 characters dropped.
        cost->SetText(kit::Tr(*this, "Idle_COST_ID") + status.cost.substr(6));
        income->SetText(fmt::format("🪙 {}  ➜  {}", status.currentIncome, status.nextIncome));
        // The panel is reused, so without this each opening would lay another picture over the
        // last one.
        for (auto& child : picture->children()) node().world().Destroy(*child);
        Node& art = picture->AddChild("art");
        art.Stretch();
        StagePicture(art, info ? info->emoji : "🏠", status.picture, 300, false);
        // Activated last, once every text and the picture belong to the new building.
        node().SetActive(true);
    }
};

// One building's own page: its title, its picture and what it is, in the player's language. The tables hold the
// content's own texts by building; the panel shows the index it was opened for.
class BuildingDetails final : public Component {
public:
    int buildingIndex = 0;
    // Parallel tables, one entry per building in the same order. The titles decide which indices
    // are valid; the other two are checked against their own sizes, so they may be shorter.
    std::vector<std::string> buildingTitles, buildingImages, buildingDescriptions;
    Ref<Text> titleText, descriptionText;
    Ref<Node> buildingImage, buildingInfoPanel;

    void ChangeIndexAndOpenPanel(int newIndex) {
        buildingIndex = newIndex;
        if (Node* panel = buildingInfoPanel.get()) {
            // Both building popups hang under the same parent. Moving this one to the end of the
            // children puts it in front of the status panel it is opened from.
            panel->SetAsLastSibling();
            panel->SetActive(true);
        }
        UpdateBuildingInfo();
    }

    // Works from buildingIndex alone, so the index must be set first, as ChangeIndexAndOpenPanel
    // does. An index without a title is logged and changes nothing on the page.
    void UpdateBuildingInfo() {
        const int b = buildingIndex;
        if (b < 0 || b >= int(buildingTitles.size())) {
            LogError("Invalid building index: {}", b);
            return;
        }
        // The stem is the middle part of both translation keys, so a building's title and line are
        // found by its stem and not by its number.
        const std::string stem = b < idle::kBuildingCount ? std::string(idle::kBuildingStems[b]) : "";
        if (titleText) titleText->SetText(TextOr(node(), "Idle_BUILDING_" + stem + "_ID", buildingTitles[size_t(b)]));
        if (descriptionText)
            descriptionText->SetText(
                TextOr(node(), "Idle_BUILDING_" + stem + "_LINE_ID",
                       size_t(b) < buildingDescriptions.size() ? buildingDescriptions[size_t(b)] : std::string()));
        // The picture only where the building has one.
        if (Node* picture = buildingImage.get()) {
            // The old picture goes even when no new one follows, so a building without a picture
            // can't show the previous one's.
            for (auto& child : picture->children()) node().world().Destroy(*child);
            const bool has = size_t(b) < buildingImages.size() && !buildingImages[size_t(b)].empty();
            picture->SetActive(has);
            if (has) {
                Node& art = picture->AddChild("art");
                art.Stretch();
                StagePicture(art, buildingImages[size_t(b)], 0, 300, false);
            }
        }
    }
};

// The village's details: what it earns, how much of it is owned, and how buildings grow.
class InfoPanel final : public Component {
public:
    Ref<IdleState> state;
    Ref<Text> income, owned;

    // Counts and formats once per opening; the figures stay as they are while the panel is open.
    void Show() {
        if (!state) return;
        idle::Village& v = state->village;
        int count = 0;
        for (int b = 0; b < idle::kBuildingCount; ++b) count += v.Owned(b) ? 1 : 0;
        // FormatLargeValue returns an optional; when it holds nothing, the caption stands without
        // a figure.
        income->SetText(kit::Tr(*this, "Idle_TOTAL_INCOME_ID") +
                        idle::FormatLargeValue(v.TotalIncomeValue).value_or(""));
        owned->SetText(fmt::format("🏘️ {} / {}", count, idle::kBuildingCount));
        node().SetActive(true);
    }
};

// Shows the collect button while gold from the time away waits, with its amount.
class OfflineCollect final : public Component {
public:
    Ref<IdleState> state;
    Ref<Text> amount;

protected:
    void LateUpdate() override {
        if (!state) return;
        // Less than one whole coin doesn't count as waiting: 0.6 keeps the button hidden, 1 shows
        // it.
        bool waiting = state->village.OfflineTotalCoinEarningsValue >= 1;
        // The collect button must stay the first child of this node, or another node would be
        // switched in its place. The component sits on the parent, which stays active while the
        // button comes and goes.
        Node& button = node().child(0);
        if (button.activeSelf() != waiting) button.SetActive(waiting);
        if (waiting && amount)
            amount->SetText(kit::Tr(*this, "Idle_COLLECT_ID") + "  🪙 " + idle::OfflineTotalText(state->village));
    }
};

}  // namespace

// Builds all the popups hidden and leaves showStatus and showInfo in parts as the way to open
// them. The scene, its state, its popups node and its village node must exist already, since they
// are dereferenced here.
void BuildVillagePanels(VillageParts& parts) {
    IdleScene& idle = *parts.idle;

    auto status = kit::PopupFrame(*idle.popups, "building_status", "", kit::Tone::Violet, {900, 1200});
    auto& panel = status.node->Add<StatusPanel>();
    panel.state = *idle.state;
    panel.name = *status.title;
    // The bands below run down the body without overlapping: the picture ends at 0.62, where the
    // description line begins, and the last one ends at 0.04.
    Node& picture = Band(*status.body, "picture", 1, 0.62f);
    panel.picture = picture;
    panel.line = Line(*status.body, "line", 0.62f, 0.5f, kit::sizes::Small);
    panel.milestone = Line(*status.body, "milestone", 0.48f, 0.38f, kit::sizes::Body, kit::colors::Violet);
    panel.cycle = Line(*status.body, "cycle", 0.36f, 0.27f, kit::sizes::Body);
    panel.cost = Line(*status.body, "cost", 0.25f, 0.16f, kit::sizes::Body);
    panel.income = Line(*status.body, "income", 0.14f, 0.04f, kit::sizes::Body, kit::colors::Green);
    CloseButton(*status.card, *status.node);
    status.node->SetActive(false);

    // A building's own page, opened from its status panel: as tall as that panel, whose title would otherwise
    // show above it.
    auto about = kit::PopupFrame(*idle.popups, "building_info", "", kit::Tone::Blue, {900, 1200});
    auto& detailsPanel = about.node->Add<BuildingDetails>();
    // Every building gets an entry in each table, so the index is the building's number even where
    // content is lacking. These are copies taken now, while the status panel reads the state at
    // each opening.
    for (int b = 0; b < idle::kBuildingCount; ++b) {
        const idle::BuildingInfo* info = b < int(idle.state->buildings.size()) ? &idle.state->buildings[b] : nullptr;
        detailsPanel.buildingTitles.push_back(info ? info->name : std::string(idle::kBuildingStems[b]));
        detailsPanel.buildingImages.push_back(info ? info->emoji : std::string());
        detailsPanel.buildingDescriptions.push_back(info ? info->description : std::string());
    }
    detailsPanel.titleText = *about.title;
    detailsPanel.buildingImage = Band(*about.body, "picture", 0.97f, 0.55f);
    detailsPanel.descriptionText = Line(*about.body, "description", 0.52f, 0.08f, kit::sizes::Body);
    detailsPanel.buildingInfoPanel = *about.node;
    CloseButton(*about.card, *about.node);
    about.node->SetActive(false);

    Ref<StatusPanel> statusRef = panel;
    Ref<BuildingDetails> detailsRef = detailsPanel;
    // The building is read from the status panel at the press, so the page opens for whichever one
    // is shown then.
    auto more = kit::RoundButton(*status.card, "about", "ℹ️", kit::Tone::Blue, [statusRef, detailsRef] {
        if (statusRef && detailsRef) detailsRef->ChangeIndexAndOpenPanel(statusRef->shown);
    });
    more.node->SetAnchors({0, 1}, {0, 1});
    more.node->SetAnchoredPosition({20, -20});
    more.node->SetSize({110, 110});
    // The title keeps clear of the buttons at both ends of the ribbon.
    status.title->node().parent()->Stretch({120, 0}, {120, 0});
    // The shop's icons call this with their building's number. It holds a Ref, so a call after the
    // panel is gone does nothing.
    parts.showStatus = [statusRef](int b) {
        if (statusRef) statusRef->Show(b);
    };

    auto info = kit::PopupFrame(*idle.popups, "village_info", "", kit::Tone::Green, {900, 1100});
    kit::Localize(*info.title, "Idle_VILLAGE_ID");
    auto& details = info.node->Add<InfoPanel>();
    details.state = *idle.state;
    details.income = Line(*info.body, "income", 0.96f, 0.84f, kit::sizes::Body, kit::colors::Green);
    details.owned = Line(*info.body, "owned", 0.82f, 0.72f, kit::sizes::Body);
    const char* rules[] = {"Idle_RULE_COLLECT_ID", "Idle_RULE_AUTOMATIC_ID", "Idle_RULE_STAGES_ID",
                           "Idle_RULE_MODES_ID"};
    // Each rule is 0.15 high with a gap of 0.02. The tops are 0.68, 0.51, 0.34 and 0.17, and the
    // last rule ends at 0.02, so a fifth would fall below the body. The loop count must match the
    // array.
    for (int i = 0; i < 4; ++i) {
        float top = 0.68f - 0.17f * float(i);
        kit::Localize(Line(*info.body, "rule_" + std::to_string(i), top, top - 0.15f, kit::sizes::Small), rules[i]);
    }
    CloseButton(*info.card, *info.node);
    info.node->SetActive(false);
    Ref<InfoPanel> infoRef = details;
    parts.showInfo = [infoRef] {
        if (infoRef) infoRef->Show();
    };

    Node& offline = idle.village->AddChild("offline");
    offline.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot both at the top centre, the position is the gap from the top edge: 24
    // units more than kIdleTopBar.
    offline.SetPivot({0.5f, 1});
    offline.SetAnchoredPosition({0, -kIdleTopBar - 24});
    offline.SetSize({560, 150});
    auto& collect = offline.Add<OfflineCollect>();
    collect.state = *idle.state;
    Ref<IdleState> state = *idle.state;
    // The handler doesn't hide the button itself. OfflineCollect does that in LateUpdate, once the
    // waiting total is below 1.
    auto button = kit::ChunkyButton(offline, "collect", "", kit::Tone::Gold, [state] {
        if (state) state->CollectOffline();
    });
    button.node->Stretch();
    collect.amount = *button.label;
    button.node->SetActive(false);
}

}  // namespace zirra
