/*
 * Turns a level's JSON text into a checked, sorted word list and answers lookups by text or by
 * board cell. The getters of parsed data call ParseLevelFile first; it works on the first call and
 * returns at once on later ones. Parsing collects everything in locals, lets BoardFault lay the
 * words on a trial board, and assigns the members only after the last check, so a refused level
 * keeps its empty defaults. The lookups return pointers into the level's own word list, so they
 * must not outlive the level.
 */
#include "wordconnect/level.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::wordconnect {

namespace {

// A board larger than this cannot keep its cells readable, and is no level of ours.
constexpr int kMaxBoardSide = 32;

// Keys that are missing or of another type read as the empty value of the type.
std::string TextOf(const nlohmann::json& json, const char* key) {
    // The type is tested before get, which would throw on a mismatch.
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int WholeOf(const nlohmann::json& json) {
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_number_float()) {
        // A fraction is cut toward zero, so 2.9 reads as 2. The range test comes before the cast
        // because converting a double that int cannot hold is undefined; 5e9 reads as 0.
        double value = json.get<double>();
        return value > -1e6 && value < 1e6 ? int(value) : 0;
    }
    return 0;
}

int WholeOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() ? WholeOf(*it) : 0;
}

bool FlagOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

WordData ReadWord(const nlohmann::json& json) {
    WordData word;
    // The entry is kept as a word without text, which BoardFault refuses, so one bad entry makes
    // the whole level unplayable instead of being dropped.
    if (!json.is_object()) return word;
    word.Word = TextOf(json, "word");
    word.AwardCoins = FlagOf(json, "awardCoins");
    word.IsVerticalOnBoard = FlagOf(json, "vertical");
    word.BoardRowStartIndex = WholeOf(json, "rowIndex");
    word.BoardColStartIndex = WholeOf(json, "colIndex");
    // Start cell, direction and text must be set before this, as RowOf and ColOf use them. A
    // five-letter word running right from row 2, column 3 ends at row 2, column 7.
    word.BoardRowEndIndex = word.RowOf(word.Length() - 1);
    word.BoardColEndIndex = word.ColOf(word.Length() - 1);
    auto coins = json.find("coinIndices");
    if (coins != json.end() && coins->is_array())
        for (const auto& index : *coins) word.CoinIndices.push_back(WholeOf(index));
    return word;
}

// The reason the words cannot stand on a rows x cols board, or empty when they can.
std::string BoardFault(const std::vector<WordData>& words, int rows, int cols) {
    // Cells lie row after row, so with 5 columns row 2, column 3 is index 13; '\0' marks a cell no
    // word has reached. The caller must have limited both sides first, which keeps the product
    // positive and small.
    std::vector<char> grid(size_t(rows * cols), '\0');
    for (const WordData& word : words) {
        // This goes first because an empty word ends one cell before its start, which the bounds
        // test below can let through.
        if (word.Word.empty()) return "a word is empty";
        // Words run only down or right, so the start decides the low edges and the end the high
        // ones. Passing this keeps the unchecked grid index below in range.
        if (word.BoardRowStartIndex < 0 || word.BoardColStartIndex < 0 || word.BoardRowEndIndex >= rows ||
            word.BoardColEndIndex >= cols)
            return fmt::format("the word \"{}\" leaves the {} x {} board", word.Word, rows, cols);
        for (int i = 0; i < word.Length(); ++i) {
            char& cell = grid[size_t(word.RowOf(i) * cols + word.ColOf(i))];
            char letter = word.Word[size_t(i)];
            // CAT running right and TOP running down may share the T, but DOG cannot stand on that
            // cell. The comparison is exact, so t and T disagree as well.
            if (cell != '\0' && cell != letter)
                return fmt::format("the word \"{}\" disagrees with a crossing word at row {}, column {}", word.Word,
                                   word.RowOf(i), word.ColOf(i));
            cell = letter;
        }
    }
    return {};
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

LevelData::LevelData(std::string levelFileContents, std::string source)
    : levelFileContents_(std::move(levelFileContents)), source_(std::move(source)) {}

void LevelData::ParseLevelFile() const {
    if (isLoaded_) return;
    // Set before the checks, so the flag means that parsing was tried, not that it succeeded; a
    // refused text is neither parsed nor logged again.
    isLoaded_ = true;
    auto refuse = [&](std::string_view why) {
        LogError("[LevelData] The level file {} cannot be played: {}", source_.empty() ? "(unnamed)" : source_, why);
    };
    if (levelFileContents_.find_first_not_of(" \t\r\n") == std::string::npos) return refuse("it is empty");
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    auto json = nlohmann::json::parse(levelFileContents_, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return refuse("it is not a JSON object");

    std::string letters = TextOf(json, "letters");
    int rows = WholeOf(json, "rowCount");
    int cols = WholeOf(json, "colCount");
    std::vector<WordData> words;
    if (auto list = json.find("words"); list != json.end() && list->is_array())
        for (const auto& item : *list) words.push_back(ReadWord(item));
    if (letters.empty()) return refuse("it has no letters");
    if (words.empty()) return refuse("it has no words");
    if (rows <= 0 || cols <= 0 || rows > kMaxBoardSide || cols > kMaxBoardSide)
        return refuse(fmt::format("its board of {} x {} cells cannot be laid out", rows, cols));
    if (std::string fault = BoardFault(words, rows, cols); !fault.empty()) return refuse(fault);

    // Level order decides ties between hints, which word a cell lookup finds and the order cells are built in.
    std::stable_sort(words.begin(), words.end(), [](const WordData& a, const WordData& b) {
        // Length, then text ignoring case, then case: toe, Cat, tree, cat becomes cat, Cat, toe,
        // tree.
        if (a.Word.size() != b.Word.size()) return a.Word.size() < b.Word.size();
        std::string la = ToLower(a.Word), lb = ToLower(b.Word);
        return la != lb ? la < lb : a.Word > b.Word;  // lower case first, as the invariant culture orders
    });
    id_ = TextOf(json, "id");
    letters_ = std::move(letters);
    words_ = std::move(words);
    boardRows_ = rows;
    boardCols_ = cols;
    playable_ = true;
}

bool LevelData::IsPlayable() const {
    ParseLevelFile();
    return playable_;
}

const std::string& LevelData::Id() const {
    ParseLevelFile();
    return id_;
}

const std::string& LevelData::Letters() const {
    ParseLevelFile();
    return letters_;
}

const std::vector<WordData>& LevelData::Words() const {
    ParseLevelFile();
    return words_;
}

int LevelData::BoardRows() const {
    ParseLevelFile();
    return boardRows_;
}

int LevelData::BoardCols() const {
    ParseLevelFile();
    return boardCols_;
}

const WordData* LevelData::GetLevelWordData(std::string_view word) const {
    // Both sides are lowered, so if the level holds cat and Cat, either spelling finds the one
    // sorted first.
    std::string wanted = ToLower(word);
    for (const WordData& w : Words())
        if (ToLower(w.Word) == wanted) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(bool isVertical, int row, int col) const {
    for (const WordData& w : Words())
        if (w.IsVerticalOnBoard == isVertical && w.Contains(row, col)) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
    letterIndex = 0;
    for (const WordData& w : Words())
        if (w.Contains(row, col)) {
            // Only the index along the word's direction varies: a word running down from row 2 and
            // hit at row 4 gives 2. As 0 is also left when nothing is found, callers must test the
            // pointer, not the index.
            letterIndex = w.IsVerticalOnBoard ? row - w.BoardRowStartIndex : col - w.BoardColStartIndex;
            return &w;
        }
    return nullptr;
}

}  // namespace zirra::wordconnect
