// zirra-wordsearch-levels: makes the word-search levels that ship with the game, with the game's own board
// generator, from a fixed seed, so that running it again gives the same files.
//
//     zirra-wordsearch-levels CONTENT_DIR            writes CONTENT_DIR/wordsearch/levels/SAVEID/NNN.json
//     zirra-wordsearch-levels CONTENT_DIR --mend     makes anew only the files that are missing or fail the check
//     zirra-wordsearch-levels CONTENT_DIR --check    checks the files that are there, and changes nothing
//
// Each themed category gets 20 levels that grow from 6 x 6 to 10 x 10; the journey gets 250: the first 50 grow
// from 5 x 5 to 10 x 10, square and oblong, and the rest stay among the bigger boards, changing from level to
// level. Every word of a level lies in its grid exactly once and the filler spells no
// word of wordsearch/blocked.txt in any of the eight directions. Mending keeps the sound levels as players know
// them when the blocked list grows.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "wordsearch/board.h"
#include "wordsearch/board_generator.h"
#include "wordsearch/level_check.h"

namespace fs = std::filesystem;
using namespace zirra::wordsearch;

namespace {

struct Shape {
    int rows, cols, words, maxLength;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const fs::path& path) {
    return ParseWordFile(ReadFile(path), 64);
}

Shape ThemedShape(int level) {
    const int size = std::min(10, 6 + level / 4);
    return {size, size, 4 + level * 8 / 19, std::min(size, 5 + level / 4)};
}

constexpr int kJourneyLevels = 250;
constexpr int kJourneyClimb = 50;  // the levels that grow to the largest board

// Past the climb the boards take turns among these, so that no two neighbours feel alike; each tenth is the
// largest with the most words, a small peak to look forward to.
constexpr Shape kJourneyPlateau[] = {
    {9, 9, 10, 9}, {10, 8, 10, 8},  {10, 10, 11, 10}, {8, 8, 9, 8},   {10, 9, 11, 9},
    {9, 8, 10, 8}, {10, 10, 12, 9}, {9, 9, 11, 8},    {10, 8, 11, 8}, {10, 10, 13, 10},
};

Shape JourneyShape(int level) {
    if (level >= kJourneyClimb) return kJourneyPlateau[(level - kJourneyClimb) % std::size(kJourneyPlateau)];
    const double t = level / double(kJourneyClimb - 1);
    const int rows = 5 + int(std::lround(5 * t));
    const int cols = level % 3 == 1 && rows > 5 && level < kJourneyClimb - 1 ? rows - 1 : rows;  // the last is square
    return {rows, cols, 3 + int(std::lround(9 * t)), std::min(rows, cols)};
}

// The journey's word file grows at its end. The levels of the climb were made when it held its first 237 words
// and draw from those alone, so that making the levels again gives them as players know them; later levels draw
// from the whole file.
constexpr size_t kClimbWords = 237;

std::vector<std::string> JourneyPool(const std::vector<std::string>& pool, int level) {
    if (level >= kJourneyClimb || pool.size() <= kClimbWords) return pool;
    return {pool.begin(), pool.begin() + kClimbWords};
}

bool Inside(const std::string& a, const std::string& b) {
    std::string reversed(b.rbegin(), b.rend());
    return b.find(a) != std::string::npos || reversed.find(a) != std::string::npos;
}

// Words for one level: drawn from the file by the seed, none inside another (it would lie in the grid twice).
std::vector<std::string> ChooseWords(std::vector<std::string> pool, const Shape& shape, std::mt19937_64& random) {
    std::erase_if(pool, [&](const std::string& w) { return int(w.size()) < 3 || int(w.size()) > shape.maxLength; });
    std::shuffle(pool.begin(), pool.end(), random);
    std::vector<std::string> chosen;
    for (const std::string& word : pool) {
        if (int(chosen.size()) >= shape.words) break;
        const bool clash = std::any_of(chosen.begin(), chosen.end(),
                                       [&](const std::string& c) { return Inside(word, c) || Inside(c, word); });
        if (!clash) chosen.push_back(word);
    }
    return chosen;
}

uint64_t Seed(const std::string& saveId, int level, int attempt) {
    uint64_t h = 1469598103934665603ull;  // a fixed hash, not std::hash, so every machine gives the same levels
    for (char c : saveId) h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h ^ (uint64_t(level) << 32) ^ uint64_t(attempt) * 0x9E3779B97F4A7C15ull;
}

bool MakeLevel(const std::string& saveId, int level, const Shape& shape, const std::vector<std::string>& pool,
               const std::vector<std::string>& blocked, const fs::path& file) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::mt19937_64 random(Seed(saveId, level, attempt));
        BoardConfig config;
        config.rows = shape.rows;
        config.cols = shape.cols;
        config.words = ChooseWords(pool, shape, random);
        config.randomCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        config.algoTimeoutInMilliseconds = 0;  // a fixed number of samples: the same result on every machine
        config.numSamplesToGenerate = 50;
        config.random = random;
        const size_t wanted = config.words.size();
        std::atomic<bool> stop{false};
        BoardResult result = GenerateBoard(config, stop);
        if (!result.board || result.board->words.size() != wanted) continue;
        if (!CheckLevel(*result.board, blocked).empty()) continue;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << result.board->ToJson() << '\n';
        return true;
    }
    std::fprintf(stderr, "zirra-wordsearch-levels: no sound board for %s level %d\n", saveId.c_str(), level + 1);
    return false;
}

fs::path LevelFile(const fs::path& levels, const std::string& saveId, int level) {
    return levels / saveId / fmt::format("{:03}.json", level + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "--check" && mode != "--mend")) {
        std::fputs("usage: zirra-wordsearch-levels CONTENT_DIR [--check | --mend]\n", stderr);
        return 2;
    }
    const fs::path content = argv[1];
    const bool check = mode == "--check", mend = mode == "--mend";
    const fs::path root = content / "wordsearch";
    const auto table = nlohmann::json::parse(ReadFile(root / "categories.json"), nullptr, false);
    if (table.is_discarded() || !table.contains("categories")) {
        std::fprintf(stderr, "zirra-wordsearch-levels: %s is not a category table\n",
                     (root / "categories.json").c_str());
        return 1;
    }
    const std::vector<std::string> blocked = Lines(root / "blocked.txt");
    int made = 0, kept = 0, faults = 0;
    for (const auto& category : table["categories"]) {
        const std::string panel = category.value("panel", "");
        const std::string saveId = category.value("saveId", "");
        int count = 0;
        Shape (*shape)(int) = nullptr;
        if (panel == "groups" || panel == "songs" || panel == "lyrics") count = 20, shape = ThemedShape;
        if (panel == "journey") count = kJourneyLevels, shape = JourneyShape;
        if (!shape) continue;
        const auto pool = Lines(root / "words" / category.value("wordFile", ""));
        for (int level = 0; level < count; ++level) {
            const fs::path file = LevelFile(root / "levels", saveId, level);
            if (check || mend) {
                std::string error;
                std::error_code statError;
                auto board = Board::FromJson(ReadFile(file), &error);
                const std::string fault = !fs::exists(file, statError) ? "missing"
                                          : board                      ? CheckLevel(*board, blocked)
                                                                       : error;
                if (fault.empty()) {
                    ++(check ? made : kept);
                    continue;
                }
                std::fprintf(stderr, "%s: %s\n", file.c_str(), fault.c_str());
                if (check) {
                    ++faults;
                    continue;
                }
            }
            const auto& words = panel == "journey" ? JourneyPool(pool, level) : pool;
            if (MakeLevel(saveId, level, shape(level), words, blocked, file))
                ++made;
            else
                ++faults;
        }
    }
    if (mend) std::printf("%d levels kept, ", kept);
    std::printf("%d levels %s, %d faults\n", made, check ? "checked" : "made", faults);
    return faults == 0 ? 0 : 1;
}
