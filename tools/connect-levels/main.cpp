// zirra-connect-levels: makes the word-connect levels, the same ones for the same seed.
//
//   zirra-connect-levels [--seed N] [--content DIR] [--scowl DIR]
//
// Board words come from DIR/wordconnect/board-words.txt, less the words of the block lists beside it. With
// --scowl, that list is first written afresh from the two smallest sizes of the scowl lists in that folder.
//
// Reads DIR/wordconnect/packs.json for how many levels there are and writes DIR/wordconnect/levels/NNN.json.
// Levels grow from 3 wheel letters and 2 words to 7 letters and 10 words; each holds the word of all its
// letters, its board is one crossword and no two levels share a set of letters.

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "crossword.h"
#include "platform/log.h"
#include "word_pool.h"
#include "wordconnect/level.h"
#include "wordconnect/pack_table.h"

namespace zirra::connectlevels {
namespace {

// From level `first` on, levels have `letters` wheel letters and from `fewestWords` to `mostWords` words.
struct Stage {
    int first;
    int letters;
    int fewestWords;
    int mostWords;
};
constexpr Stage kStages[] = {{1, 3, 2, 2}, {11, 4, 3, 4}, {31, 5, 4, 6}, {71, 6, 5, 8}, {131, 7, 7, 10}};

// Every third level from the fifth has coin cells.
bool HasCoins(int level) {
    return level >= 5 && level % 3 == 2;
}

struct Plan {
    int letters = 0;
    int words = 0;
};

Plan PlanFor(int level, int levelCount) {
    size_t s = 0;
    while (s + 1 < std::size(kStages) && kStages[s + 1].first <= level) ++s;
    const Stage& stage = kStages[s];
    int last = s + 1 < std::size(kStages) ? kStages[s + 1].first - 1 : levelCount;
    float t = last > stage.first ? float(level - stage.first) / float(last - stage.first) : 1.f;
    return {stage.letters, stage.fewestWords + int(t * float(stage.mostWords - stage.fewestWords) + 0.5f)};
}

// Portable across standard libraries, unlike std::shuffle.
template <class T>
void Shuffle(std::vector<T>& items, std::mt19937& random) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
}

struct Level {
    std::string letters;
    Crossword crossword;
    std::vector<std::vector<int>> coins;  // per placement
};

// A level for the plan from `base`, the word of all its letters, or none after enough tries.
std::optional<Level> Build(const WordPool& pool, const std::string& base, const Plan& plan, std::mt19937& random) {
    std::vector<std::string> others = pool.SpelledFrom(base);
    std::erase(others, base);
    if (int(others.size()) + 1 < plan.words) return std::nullopt;
    for (int attempt = 0; attempt < 24; ++attempt) {
        Shuffle(others, random);
        std::stable_sort(others.begin(), others.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        Crossword crossword(base);
        for (const std::string& word : others) {
            if (int(crossword.Placements().size()) == plan.words) break;
            crossword.Add(word, random);
        }
        if (int(crossword.Placements().size()) < plan.words) continue;
        std::string letters = base;
        while (letters == base) {
            std::vector<char> shuffled(letters.begin(), letters.end());
            Shuffle(shuffled, random);
            letters.assign(shuffled.begin(), shuffled.end());
            if (std::all_of(base.begin(), base.end(), [&](char c) { return c == base[0]; })) break;
        }
        return Level{letters, crossword, {}};
    }
    return std::nullopt;
}

void PlaceCoins(Level& level, int count, std::mt19937& random) {
    auto placements = level.crossword.Placements();
    level.coins.assign(placements.size(), {});
    for (int n = 0; n < count; ++n) {
        size_t w = random() % placements.size();
        int i = int(random() % placements[w].word.size());
        auto& coins = level.coins[w];
        if (std::find(coins.begin(), coins.end(), i) == coins.end()) coins.push_back(i);
    }
    for (auto& coins : level.coins) std::sort(coins.begin(), coins.end());
}

std::string LevelJson(int number, const Level& level) {
    std::ostringstream out;
    out << "{\n";
    out << "    \"id\": \"level-" << fmt::format("{:03}", number) << "\",\n";
    out << "    \"letters\": \"" << level.letters << "\",\n";
    out << "    \"rowCount\": " << level.crossword.Rows() << ",\n";
    out << "    \"colCount\": " << level.crossword.Cols() << ",\n";
    out << "    \"words\": [\n";
    auto placements = level.crossword.Normalised();
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        const std::vector<int> coins = level.coins.empty() ? std::vector<int>() : level.coins[i];
        nlohmann::ordered_json word;
        word["word"] = p.word;
        word["awardCoins"] = !coins.empty();
        word["vertical"] = p.vertical;
        word["rowIndex"] = p.row;
        word["colIndex"] = p.col;
        word["coinIndices"] = coins;
        out << "        " << word.dump() << (i + 1 < placements.size() ? ",\n" : "\n");
    }
    out << "    ]\n}\n";
    return out.str();
}

int Run(int argc, char** argv) {
    unsigned seed = 7;
    std::filesystem::path content = "content", scowl;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--seed")
            seed = unsigned(std::stoul(argv[i + 1]));
        else if (option == "--content")
            content = argv[i + 1];
        else if (option == "--scowl")
            scowl = argv[i + 1];
        else {
            LogError("zirra-connect-levels: unknown option {}", option);
            return 2;
        }
    }
    auto folder = content / "wordconnect";
    // Only the table: the level files are what this makes.
    std::ifstream table(folder / "packs.json");
    std::stringstream tableText;
    tableText << table.rdbuf();
    wordconnect::PackList packs;
    std::string error;
    if (!wordconnect::ParsePackTable(tableText.str(), packs, &error))
        LogError("zirra-connect-levels: {} is refused: {}", (folder / "packs.json").string(), error);
    int levelCount = 0;
    for (const auto& pack : packs)
        for (const auto& category : pack->categoryInfos) levelCount += int(category->levelFiles.size());
    const std::vector<std::filesystem::path> blocklists = {folder / "blocked-words.txt", folder / "board-excluded.txt"};
    const auto list = folder / "board-words.txt";
    if (!scowl.empty() && !WordPool(scowl, blocklists).WriteList(list)) {
        LogError("zirra-connect-levels: cannot write {}", list.string());
        return 1;
    }
    WordPool pool = WordPool::FromList(list, blocklists);
    if (levelCount == 0 || pool.Words().empty()) {
        LogError("zirra-connect-levels: no pack table in {} or no words in {}", folder.string(), list.string());
        return 1;
    }

    std::mt19937 random(seed);
    std::set<std::string> usedKeys;
    std::filesystem::create_directories(folder / "levels");
    for (int number = 1; number <= levelCount; ++number) {
        Plan plan = PlanFor(number, levelCount);
        // The commonest words first: early levels should read at a glance.
        std::vector<PoolWord> bases;
        for (const PoolWord& w : pool.Words())
            if (int(w.word.size()) == plan.letters && !usedKeys.contains(LetterKey(w.word))) bases.push_back(w);
        Shuffle(bases, random);
        std::stable_sort(bases.begin(), bases.end(),
                         [](const PoolWord& a, const PoolWord& b) { return a.size < b.size; });
        std::optional<Level> level;
        for (const PoolWord& base : bases)
            if ((level = Build(pool, base.word, plan, random))) break;
        if (!level) {
            LogError("zirra-connect-levels: no level {} of {} letters and {} words", number, plan.letters, plan.words);
            return 1;
        }
        usedKeys.insert(LetterKey(level->letters));
        if (HasCoins(number)) PlaceCoins(*level, 1 + number % 2 + (plan.letters >= 6 ? 1 : 0), random);

        std::string text = LevelJson(number, *level);
        auto file = folder / "levels" / wordconnect::LevelFileName(number);
        if (!wordconnect::LevelData(text, file.string()).IsPlayable()) return 1;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            LogError("zirra-connect-levels: cannot write {}", file.string());
            return 1;
        }
    }
    fmt::print("{} levels written to {}\n", levelCount, (folder / "levels").string());
    return 0;
}

}  // namespace
}  // namespace zirra::connectlevels

int main(int argc, char** argv) {
    return zirra::connectlevels::Run(argc, argv);
}
