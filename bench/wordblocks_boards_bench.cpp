// Word-blocks boards for every shipped level, as a level's first board is asked for: how long the median and
// the slowest board take, and how large the tiles come out. The board area assumed is the game screen's
// 1000 x 1000 canvas units between the word list and the hint buttons, with tiles of at most 160 units.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "wordblocks/board_creator.h"
#include "wordblocks/grid_rules.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {
namespace {

constexpr Vec2 kBoardArea{1000, 1000};
constexpr Vec2 kLargestTile{160, 160};

void ShippedLevelBoards(benchmark::State& state) {
    auto packs = LoadPacks(std::filesystem::path(ZIRRA_SOURCE_DIR) / "content" / "wordblocks");
    NumberLevels(packs);
    std::vector<double> ms;
    float smallestTile = kLargestTile.x;
    int failed = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        for (const PackInfo& pack : packs) {
            for (const auto& level : pack.LevelDatas) {
                for (int i = 0; i < 20; ++i) {
                    const BoardSize size = NewLevelBoardSize(level->Words());
                    const auto start = std::chrono::steady_clock::now();
                    auto board = CreateBoard(level->Words(), size.rows, size.cols, seed++);
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    if (!board) {
                        ++failed;
                        continue;
                    }
                    smallestTile =
                        std::min(smallestTile, ActiveTileSize(kLargestTile, kBoardArea, board->rows, board->cols));
                }
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["boards"] = double(ms.size());
    state.counters["failed"] = failed;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
    state.counters["smallest_tile"] = smallestTile;
}

BENCHMARK(ShippedLevelBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra::wordblocks
