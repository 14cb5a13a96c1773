// Word-blocks boards for every shipped level, as a level's first board is asked for: how long the median and
// the slowest board take, and how large the tiles come out. The board area assumed is the game screen's
// 1000 x 820 canvas units between the letters strip and the hint buttons, with tiles of at most 150 units.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "wordblocks/board_creator.h"
#include "wordblocks/grid_rules.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {
namespace {

constexpr Vec2 kBoardArea{1000, 820};
constexpr Vec2 kLargestTile{150, 150};

struct Figures {
    std::vector<double> ms;
    float smallestTile = kLargestTile.x;
    int failed = 0;

    void Time(const std::vector<std::string>& words, BoardSize size, unsigned seed) {
        const auto start = std::chrono::steady_clock::now();
        auto board = CreateBoard(words, size.rows, size.cols, seed);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!board) {
            ++failed;
            return;
        }
        smallestTile = std::min(smallestTile, ActiveTileSize(kLargestTile, kBoardArea, board->rows, board->cols));
    }
    void Report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        state.counters["boards"] = double(ms.size());
        state.counters["failed"] = failed;
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["max_ms"] = ms.back();
        state.counters["smallest_tile"] = smallestTile;
    }
};

std::vector<PackInfo> Packs() {
    auto packs = LoadPacks(std::filesystem::path(ZIRRA_SOURCE_DIR) / "content" / "wordblocks");
    NumberLevels(packs);
    return packs;
}

// A level's first board, twenty times over each level.
void ShippedLevelBoards(benchmark::State& state) {
    const auto packs = Packs();
    Figures figures;
    unsigned seed = 1;
    for (auto _ : state)
        for (const PackInfo& pack : packs)
            for (const auto& level : pack.LevelDatas)
                for (int i = 0; i < 20; ++i) figures.Time(level->Words(), NewLevelBoardSize(level->Words()), seed++);
    figures.Report(state);
}

// A re-deal after each number of words found, on a board of the level's first size.
void ShippedLevelReDeals(benchmark::State& state) {
    const auto packs = Packs();
    Figures figures;
    unsigned seed = 1;
    for (auto _ : state)
        for (const PackInfo& pack : packs)
            for (const auto& level : pack.LevelDatas) {
                const auto& words = level->Words();
                const BoardSize size = NewLevelBoardSize(words);
                for (size_t found = 1; found < words.size(); ++found)
                    for (int i = 0; i < 5; ++i) figures.Time({words.begin() + long(found), words.end()}, size, seed++);
            }
    figures.Report(state);
}

BENCHMARK(ShippedLevelBoards)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ShippedLevelReDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra::wordblocks
