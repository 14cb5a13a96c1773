#include "framework/pack/ui/pack_level_complete_popup.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/ui/ui_line.h"
#include "services/localization.h"

namespace zirra {

namespace {

template <class T>
T Item(const PopupData& data, size_t index, T fallback) {
    if (data.size() <= index) return fallback;
    const T* value = std::any_cast<T>(&data[index]);
    return value ? *value : fallback;
}

// "{0}: Lvl {1}" with the category's name and the level's number, in the player's language when the texts have
// the line.
std::string LevelLine(const Component& from, const std::string& category, int number) {
    const Localization* texts = from.world().services().Get<Localization>();
    std::string line = texts ? texts->Text(PackLevelCompletePopup::kLevelLineKey) : "";
    if (line.find("{0}") == std::string::npos || line.find("{1}") == std::string::npos) line = "{0}: Lvl {1}";
    line.replace(line.find("{1}"), 3, std::to_string(number));
    line.replace(line.find("{0}"), 3, category);
    return line;
}

// Waits out the bar, then pays the debt and flies the coins in from the popup, if it still stands.
Routine PayLevelUp(OwedLedger& ledger, OwedId debt, int amount, Ref<PackLevelCompletePopup> popup, float wait) {
    co_await Seconds(wait);
    CurrencyManager* store = CurrencyManager::Instance();
    const int from = store ? store->GetAmount("coins") : 0;
    if (!ledger.Settle(debt)) co_return;
    CoinAnimationManager* coins = CoinAnimationManager::Exists() ? CoinAnimationManager::Instance() : nullptr;
    if (coins && popup && popup->coinsFromMarker)
        coins->AnimateCoins(from, from + amount, *popup->coinsFromMarker, 100, 0);
}

}  // namespace

void PackLevelCompletePopup::OnNextLevelClicked() {
    Hide(false, PopupData{std::any(std::string("next-level"))});
}

void PackLevelCompletePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    data = Item(inData, 0, PackLevelCompleteData{});
    const int fromXp = Item(inData, 1, 0), toXp = Item(inData, 2, 0), needed = std::max(1, Item(inData, 3, 1));
    PuzzlePackGameManager* hub = PuzzlePackGameManager::Instance();
    if (!hub || data.packGameIndex < 0 || size_t(data.packGameIndex) >= hub->packGameInfos.size()) return;
    PackGameInfo& game = hub->packGameInfos[size_t(data.packGameIndex)];
    std::string category;
    if (IPackGameManager* manager = game.GameManager()) {
        const auto categories = manager->GetPackCategories();
        if (data.categoryIndex >= 0 && size_t(data.categoryIndex) < categories.size())
            category = categories[size_t(data.categoryIndex)].name;
    }
    if (gameNameText) gameNameText->SetText(game.name);
    if (gameLevelText) gameLevelText->SetText(LevelLine(*this, category, data.levelIndex + 1));
    // Already raised when this completion levelled the player up.
    if (playerLevelText) playerLevelText->SetText(std::to_string(hub->PlayerLevel));
    if (playerLevelProgressBar) playerLevelProgressBar->SetProgress(float(fromXp) / float(needed));
    if (fromXp >= toXp) return;
    if (playerLevelProgressBar)
        // A level-up fills the bar to its end rather than past it, out of the card.
        playerLevelProgressBar->SetProgressAnimated(float(fromXp) / float(needed),
                                                    std::min(1.f, float(toXp) / float(needed)), kBarSeconds, kBarDelay);
    // The reward of the level just passed, owed by the hub since the level-up: paid here when the bar has run.
    const OwedId debt = Item(inData, 4, OwedId{0});
    if (toXp < needed || debt == 0) return;
    const int amount = hub->GetCoinsForLevel(hub->PlayerLevel - 1);
    OwedLedger& ledger = OwedLedger::Of(world());
    ledger.Detach(PayLevelUp(ledger, debt, amount, *this, kLevelUpWait));
}

}  // namespace zirra
