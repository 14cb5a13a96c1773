#pragma once

// A game the puzzle pack hosts in the framework's tests: categories named "Theme 0", "Theme 1"... with the given
// level counts. It records the levels it was asked to begin and reports each as started, as a real game does.

#include <string>
#include <utility>
#include <vector>

#include "framework/pack/pack_game.h"

namespace zirra {
namespace {

struct FakeGame final : PackGameManager<FakeGame> {
    std::vector<int> levelCounts;
    std::vector<std::pair<int, int>> begun;

    std::vector<PackCategoryInfo> GetPackCategories() override {
        std::vector<PackCategoryInfo> categories;
        for (size_t i = 0; i < levelCounts.size(); ++i) categories.push_back({"Theme " + std::to_string(i)});
        return categories;
    }
    std::vector<PackCategoryLevelInfo> GetPackCategoryLevels(int c) override {
        return std::vector<PackCategoryLevelInfo>(size_t(levelCounts.at(size_t(c))));
    }
    void BeginLevel(int c, int l) override {
        begun.emplace_back(c, l);
        ReportPackLevelStarted();
    }
    void Complete(int c, int l) { ReportPackLevelComplete(c, l); }
};

}  // namespace
}  // namespace zirra
