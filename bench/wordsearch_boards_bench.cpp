// Random word-search boards for every pairing of difficulty row, word count and word file that the game
// launches: how many of 100 hold all their words, and how long the median and the slowest take.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "wordsearch/board_generator.h"

namespace zirra::wordsearch {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZIRRA_SOURCE_DIR) / "content" / "wordsearch";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<DifficultyInfo> Rows() {
    std::vector<DifficultyInfo> rows;
    const auto json = nlohmann::json::parse(Read(kContent / "difficulties.json"));
    for (const auto& r : json["difficulties"])
        rows.push_back({r["boardRowSize"], r["boardColumnSize"], r["maxWords"], r["maxWordLength"]});
    return rows;
}

// One launch: the row, the words it asks for, the file it draws them from.
void Boards(benchmark::State& state, int row, int words, const char* file) {
    const DifficultyInfo info = Rows().at(size_t(row));
    const auto pool = ParseWordFile(Read(kContent / "words" / file), info.maxWordLength);
    std::vector<double> ms;
    int whole = 0, made = 0;
    std::mt19937_64 random(row * 1000 + words);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto chosen = pool;
            std::shuffle(chosen.begin(), chosen.end(), random);
            chosen.resize(std::min<size_t>(chosen.size(), size_t(words)));
            BoardConfig config;
            config.rows = info.boardRowSize;
            config.cols = info.boardColumnSize;
            config.words = chosen;
            config.random.seed(random());
            std::atomic<bool> stop{false};
            const auto start = std::chrono::steady_clock::now();
            BoardResult result = GenerateBoard(config, stop);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++made;
            whole += result.board && result.board->words.size() == chosen.size();
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["whole_%"] = 100.0 * whole / std::max(1, made);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}

// Daily: rows 3 to 7 with 7 (Monday) to 13 (Sunday) words.
BENCHMARK_CAPTURE(Boards, daily_row3_13, 3, 13, "daily.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boards, daily_row7_13, 7, 13, "daily.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
// Challenge levels and song challenges: rows 4, 6, 7 with 8, 10, 11 words.
BENCHMARK_CAPTURE(Boards, challenge_row4_8, 4, 8, "challenge.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boards, challenge_row7_11, 7, 11, "challenge.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boards, song_row7_11, 7, 11, "idols.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
// A song challenge on its own: rows 6, 9, 11 with 10, 13, 15 words.
BENCHMARK_CAPTURE(Boards, song_row9_13, 9, 13, "groups.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boards, song_row11_15, 11, 15, "male_idols.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
// A themed category's own random board at the hardest row.
BENCHMARK_CAPTURE(Boards, themed_row11, 11, 15, "night_sky.txt")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra::wordsearch
