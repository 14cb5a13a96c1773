/*
 * Adapts the word-blocks manager to the pack shell's interface by forwarding calls through `game`
 * and converting between the two sides' types. Level starts and completions travel the other way,
 * through callbacks installed on the manager. The pack info and copies of both callbacks are kept
 * here, while the game index lives only in the manager. With no manager set, queries give zero or
 * empty lists and commands do nothing.
 */
#pragma once

// The word-blocks game as the shell sees it: the game's manager keeps its own hosting hooks (a pack per category),
// and this component, beside it on the same node, speaks the shell's contract for it.

#include "framework/pack/pack_game.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra {

class BlocksPackGame final : public Component, public IPackGameManager {
public:
    // Set this before using the setters below. They write to the manager only at the moment of the
    // call, so an index or callback given earlier does not reach a manager assigned later.
    Ref<wordblocks::WordBlocksGameManager> game;

    int PackGameIndex() const override { return game ? game->PackGameIndex : 0; }
    void SetPackGameIndex(int index) override {
        if (game) game->PackGameIndex = index;
    }
    const std::optional<PackGameInfo>& GetPackGameInfo() const override { return info_; }
    void SetPackGameInfo(std::optional<PackGameInfo> info) override { info_ = std::move(info); }
    const PackLevelComplete& OnPackLevelComplete() const override { return complete_; }
    // The manager reports three plain integers, while the shell expects one PackLevelCompleteData,
    // so a small wrapper joins them: a report of (2, 0, 4) arrives as game 2, pack 0, level 4. The
    // wrapper holds its own copy of the callback, so changing `complete_` alone would not change
    // what the manager calls.
    void SetOnPackLevelComplete(PackLevelComplete callback) override {
        complete_ = std::move(callback);
        if (!game) return;
        // An empty callback must clear the hook. Wrapped in the lambda it would look set, and the
        // manager would end up calling nothing.
        if (!complete_) {
            game->OnPackLevelComplete = nullptr;
            return;
        }
        game->OnPackLevelComplete = [report = complete_](int gameIndex, int pack, int level) {
            report(PackLevelCompleteData{gameIndex, pack, level});
        };
    }
    const std::function<void()>& OnPackLevelStarted() const override { return started_; }
    void SetOnPackLevelStarted(std::function<void()> callback) override {
        started_ = std::move(callback);
        if (game) game->OnPackLevelStarted = started_;
    }

    std::vector<PackCategoryInfo> GetPackCategories() override {
        std::vector<PackCategoryInfo> categories;
        if (game)
            for (std::string& name : game->GetPackCategories()) categories.push_back({std::move(name)});
        return categories;
    }
    std::vector<PackCategoryLevelInfo> GetPackCategoryLevels(int categoryIndex) override {
        // Only the length of the list carries information: 12 levels give 12 default entries. The
        // manager's count must not be negative, as the cast would turn it into a huge size.
        return std::vector<PackCategoryLevelInfo>(game ? size_t(game->GetPackCategoryLevels(categoryIndex)) : 0);
    }
    void BeginLevel(int categoryIndex, int levelIndex) override {
        if (game) game->BeginLevel(categoryIndex, levelIndex);
    }

private:
    std::optional<PackGameInfo> info_;
    PackLevelComplete complete_;
    std::function<void()> started_;
};

}  // namespace zirra
