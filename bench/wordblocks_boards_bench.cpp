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
    unsigned seed = 1;  // each board its own

    void Time(const std::vector<std::string>& words, BoardSize size) {
        const auto start = std::chrono::steady_clock::now();
        auto board = CreateBoard(words, size.rows, size.cols, seed++);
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

// The boards `boards` asks for on each shipped level's words, every iteration over; the figures reported once.
template <typename Boards>
void TimeEveryLevel(benchmark::State& state, Boards boards) {
    auto packs = LoadPacks(std::filesystem::path(ZIRRA_SOURCE_DIR) / "content" / "wordblocks");
    NumberLevels(packs);
    Figures figures;
    for (auto _ : state)
        for (const PackInfo& pack : packs)
            for (const auto& level : pack.LevelDatas) boards(level->Words(), figures);
    figures.Report(state);
}

// A level's first board, twenty times over each level.
void ShippedLevelBoards(benchmark::State& state) {
    TimeEveryLevel(state, [](const std::vector<std::string>& words, Figures& figures) {
        for (int i = 0; i < 20; ++i) figures.Time(words, NewLevelBoardSize(words));
    });
}

// A re-deal after each number of words found, on a board of the level's first size.
void ShippedLevelReDeals(benchmark::State& state) {
    TimeEveryLevel(state, [](const std::vector<std::string>& words, Figures& figures) {
        const BoardSize size = NewLevelBoardSize(words);
        for (size_t found = 1; found < words.size(); ++found)
            for (int i = 0; i < 5; ++i) figures.Time({words.begin() + long(found), words.end()}, size);
    });
}

BENCHMARK(ShippedLevelBoards)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ShippedLevelReDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra::wordblocks
