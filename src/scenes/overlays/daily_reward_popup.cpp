// The daily-reward calendar: seven days of coins, today's lit, with the time until the next one. Day seven's
// reward goes through the reward popup: the first week's as reward 7, every later week's as the larger reward 8.

#include <fmt/core.h>

#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/daily_reward_owed.h"
#include "scenes/overlays/dialog.h"
#include "scenes/overlays/service_overlays.h"
#include "services/daily_reward_calendar.h"

namespace zirra {

namespace {

constexpr const char* kWeeksKey = "daily_reward_weeks";  // weeks whose seventh day was claimed

std::string ClockText(std::chrono::seconds left) {
    const int64_t total = left.count();
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

// Claims today's reward and pays it; false when it is not yet time or there is no currency store to pay into.
// Day seven is owed from its claim on, written in the same save, and handed to the reward popup.
bool ClaimDay(World& world, DailyRewardCalendar& calendar) {
    CurrencyManager* currencies = CurrencyManager::Exists() ? CurrencyManager::Instance() : nullptr;
    Preferences* store = world.services().Get<Preferences>();
    if (!currencies || !calendar.TimeExpired()) return false;
    const int day = calendar.CurrentDay();
    if (day < DailyRewardCalendar::kDays - 1 || !store) {
        if (!calendar.Claim()) return false;
        currencies->Give("coins", DailyRewardCalendar::kCoins[day]);
        return true;
    }
    const int weeks = store->GetInt(kWeeksKey, 0);
    store->SetInt(kWeeksKey, weeks + 1);
    overlays::OweDaySeven(*store, weeks == 0 ? 7 : 8);
    calendar.Claim();  // saves the store: the claim, the week and the debt together
    overlays::OfferDaySeven(world);
    return true;
}

}  // namespace

void ServiceOverlays::PresentDailyReward() {
    if (calendar_) return;
    DailyRewardCalendar* calendar = world().services().Get<DailyRewardCalendar>();
    if (!calendar) return;
    calendar->Initialize();
    // The back key closes it, as its close button does.
    auto closing = std::make_shared<Ref<Node>>();
    overlays::Dialog dialog = overlays::OpenDialog(node(), "daily reward", {980, 1320}, [this, closing] {
        if (Node* popup = closing->get()) world().Destroy(*popup);
    });
    *closing = *dialog.root;
    calendar_ = *dialog.root;
    Node& title = overlays::Row(*dialog.card, "title", 50, {860, 100});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Daily_Reward_Title_ID");

    const int today = calendar->CurrentDay();
    for (int day = 0; day < DailyRewardCalendar::kDays; ++day) {
        // Four tiles on the first row, three on the second; the seventh is the chest.
        const int row = day < 4 ? 0 : 1;
        const int column = row == 0 ? day : day - 4;
        const float width = 200, gap = 20;
        const float rowWidth = row == 0 ? 4 * width + 3 * gap : 3 * width + 2 * gap;
        Node& tile = dialog.card->AddChild(fmt::format("day {}", day + 1));
        tile.SetAnchors({0.5f, 1}, {0.5f, 1});
        tile.SetPivot({0, 1});
        tile.SetSize({width, 300});
        tile.SetAnchoredPosition({-rowWidth / 2 + column * (width + gap), -190.f - row * 330.f});
        const bool claimed = day < today;
        const bool current = day == today;
        kit::Panel(tile, "face", current ? kit::colors::Gold : claimed ? kit::colors::Track : kit::colors::Paper);
        Node& name = tile.AddChild("name");
        name.SetAnchors({0, 1}, {1, 1});
        name.SetPivot({0.5f, 1});
        name.SetOffsets({8, -70}, {-8, -10});
        kit::Localize(kit::Label(name, "text", "", kit::sizes::Tiny, kit::colors::Ink), "Daily_Day_ID",
                      [day](const std::string& text) {
                          std::string out = text;
                          if (auto at = out.find("{0}"); at != std::string::npos)
                              out.replace(at, 3, std::to_string(day + 1));
                          return out;
                      });
        Node& picture = tile.AddChild("picture");
        picture.SetAnchors({0, 0.5f}, {1, 0.5f});
        picture.SetOffsets({10, -60}, {-10, 60});
        kit::Glyph(picture, "glyph", claimed ? "✅" : day == DailyRewardCalendar::kDays - 1 ? "🎁" : "🪙", 90);
        Node& amount = tile.AddChild("coins");
        amount.SetAnchors({0, 0}, {1, 0});
        amount.SetPivot({0.5f, 0});
        amount.SetOffsets({8, 14}, {-8, 74});
        kit::Label(amount, "text", std::to_string(DailyRewardCalendar::kCoins[day]), kit::sizes::Small,
                   kit::colors::Ink);
    }

    Node& timer = overlays::Row(*dialog.card, "timer", 880, {860, 70});
    Text& timerText = kit::Label(timer, "text", "", kit::sizes::Body, kit::colors::Violet);
    kit::Localized& timerLabel = kit::Localize(timerText, "Daily_Next_ID", [calendar](const std::string& text) {
        std::string out = text;
        if (auto at = out.find("{0}"); at != std::string::npos)
            out.replace(at, 3, ClockText(calendar->RemainingTime()));
        return out;
    });

    Ref<Node> root = *dialog.root;
    Node& claim = overlays::Row(*dialog.card, "claim", 980, {560, kit::sizes::Button});
    auto claimButton = kit::ChunkyButton(claim, "button", "", kit::Tone::Green, [this, root, calendar] {
        if (!ClaimDay(world(), *calendar)) return;
        if (Node* popup = root.get()) world().Destroy(*popup);
    });
    claimButton.node->Stretch();
    kit::Localize(*claimButton.label, "Button_CLAIM_ID");
    Node& close = overlays::Row(*dialog.card, "close", 1140, {400, 120});
    auto closeButton = kit::ChunkyButton(close, "button", "", kit::Tone::Grey, [this, root] {
        if (Node* popup = root.get()) world().Destroy(*popup);
    });
    closeButton.node->Stretch();
    kit::Localize(*closeButton.label, "Button_CLOSE_ID");

    Ref<kit::Localized> label = timerLabel;
    Ref<Button> claimRef = *claimButton.button;
    const bool payable = CurrencyManager::Exists();
    Detach([](DailyRewardCalendar* calendar, Ref<Node> root, Ref<kit::Localized> label, Ref<Button> claim,
              bool payable) -> Routine {
        while (root) {
            const bool ready = calendar->TimeExpired();
            if (kit::Localized* timer = label.get()) {
                timer->key = ready ? "Daily_Ready_ID" : "Daily_Next_ID";
                timer->Refresh();
            }
            if (Button* button = claim.get()) button->SetInteractable(ready && payable);
            co_await RealSeconds(0.25);
        }
    }(calendar, root, label, claimRef, payable));
}

}  // namespace zirra
