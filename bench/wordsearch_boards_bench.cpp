// Random word-search boards for every pairing of difficulty row, word count and word file that a launch can ask
// for: a daily (its rows by day of the month, 7 words on a Monday to 13 on a Sunday), a challenge level, each song
// challenge's word file, and each theme at the rows its picker offers. Each pairing makes 100 boards and reports
// how many hold all their words and how long the median and the 99th board take; a pairing below 99 whole, over
// one frame at the median or over 100 ms at the 99th is reported as an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "wordsearch/board_generator.h"
#include "wordsearch/difficulties.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZIRRA_SOURCE_DIR) / "content" / "wordsearch";

constexpr int kBoards = 100;
constexpr double kWholeShare = 99;  // boards in 100
constexpr double kMedianMs = 16;    // one frame
constexpr double kSlowestMs = 100;  // the 99th board in 100

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One launch: the row, the words it asks for (0: the row's most), the file it draws them from.
struct Pairing {
    std::string name;
    int row;
    int words;
    std::string file;
};

// The word files of the shipped categories by their home panel.
std::map<std::string, std::set<std::string>> FilesByPanel() {
    std::map<std::string, std::set<std::string>> files;
    const auto json = nlohmann::json::parse(Read(kContent / "categories.json"));
    for (const auto& c : json["categories"]) files[c["panel"].get<std::string>()].insert(c["wordFile"]);
    return files;
}

std::vector<Pairing> Pairings() {
    std::vector<Pairing> out;
    auto files = FilesByPanel();
    auto add = [&](const std::string& kind, int row, int words, const std::string& file) {
        const std::string stem = fs::path(file).stem().string();
        out.push_back({fmt::format("{}/{}/row{}/{}w", kind, stem, row, words), row, words, file});
    };
    // Daily: the row follows the day's level number L, the words the weekday.
    std::set<int> dailyRows;
    for (int level = 1; level <= 31; ++level) {
        int words = 0;
        dailyRows.insert(CasualDifficulty(3, level, words));
    }
    for (const std::string& file : files["daily"])
        for (int row : dailyRows)
            for (int words = 7; words <= 13; ++words) add("daily", row, words, file);
    // Challenge levels and song challenges: the level number picks the row, which picks the words.
    std::set<std::pair<int, int>> challengeRows;
    for (int level = 1; level <= 18; ++level) {
        int words = 0;
        const int row = CasualDifficulty(1, level, words);
        challengeRows.insert({row, words});
    }
    for (const char* panel : {"challenge", "song"})
        for (const std::string& file : files[panel])
            for (auto [row, words] : challengeRows) add(panel, row, words, file);
    // A theme's random board at each row of its picker, with the row's most words.
    for (const char* panel : {"groups", "songs", "lyrics"})
        for (const std::string& file : files[panel])
            for (int row : kThemeDifficultyRows) add("theme", row, 0, file);
    return out;
}

void Boards(benchmark::State& state, const Pairing& pairing, const DifficultyInfo& info) {
    const auto pool = ParseWordFile(Read(kContent / "words" / pairing.file), info.maxWordLength);
    const size_t count = size_t(pairing.words > 0 ? pairing.words : info.maxWords);
    std::vector<double> ms;
    int whole = 0, made = 0;
    std::mt19937_64 random(std::hash<std::string>{}(pairing.name));
    for (auto _ : state) {
        for (int i = 0; i < kBoards; ++i) {
            auto chosen = pool;
            std::shuffle(chosen.begin(), chosen.end(), random);
            chosen.resize(std::min(chosen.size(), count));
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
            whole += result.board && chosen.size() == count && result.board->words.size() == count;
        }
    }
    std::sort(ms.begin(), ms.end());
    const double share = 100.0 * whole / std::max(1, made);
    // The 99th of 100 in order: one board in a hundred may be slower.
    const double median = ms[ms.size() / 2], slowest = ms[(ms.size() * 99 + 99) / 100 - 1];
    state.counters["whole_%"] = share;
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = slowest;
    if (share < kWholeShare || median > kMedianMs || slowest > kSlowestMs)
        state.SkipWithError(fmt::format("misses: {:.0f} whole in 100 (a pool of {} words), median {:.1f} ms, p99 "
                                        "{:.1f} ms",
                                        share, pool.size(), median, slowest)
                                .c_str());
}

// Every pairing is registered once, before the benchmarks run.
const bool kRegistered = [] {
    const Difficulties difficulties = LoadDifficulties(kContent);
    for (const Pairing& pairing : Pairings()) {
        if (pairing.row < 0 || size_t(pairing.row) >= difficulties.rows.size()) {
            benchmark::RegisterBenchmark(("wordsearch/" + pairing.name).c_str(), [](benchmark::State& state) {
                state.SkipWithError("the launch asks for a difficulty row the content does not have");
            })->Iterations(1);
            continue;
        }
        const DifficultyInfo info = difficulties.rows[size_t(pairing.row)];
        benchmark::RegisterBenchmark(("wordsearch/" + pairing.name).c_str(),
                                     [pairing, info](benchmark::State& state) { Boards(state, pairing, info); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace zirra::wordsearch
