#pragma once

// The word-search board: its letter grid, the words to find and where each lies, and the progress on it (found
// words, letters revealed by the hint). Its JSON form is both the pre-made level file and the saved board in
// progress.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zirra::wordsearch {

struct Cell {
    int row = 0;  // 0 is the top row
    int col = 0;  // 0 is the left column
    Cell() = default;
    Cell(int row, int col) : row(row), col(col) {}
    bool operator==(const Cell&) const = default;
};

// The eight reading directions, and their row and column steps.
enum class WordDirection { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, COUNT };
inline constexpr int kDirections = int(WordDirection::COUNT);
inline constexpr int kRowStep[kDirections] = {-1, -1, 0, 1, 1, 1, 0, -1};
inline constexpr int kColStep[kDirections] = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr WordDirection Opposite(WordDirection d) {
    return WordDirection((int(d) + 4) % 8);
}
// The direction of a row and column step (each -1, 0 or +1), or COUNT for none.
WordDirection DirectionOf(int rowStep, int colStep);

struct DifficultyInfo {
    int boardRowSize = 0;
    int boardColumnSize = 0;
    int maxWords = 0;
    int maxWordLength = 0;
};

class Board {
public:
    static constexpr char BlankChar = '\0';

    struct WordPlacement {
        std::string word;  // as it lies in the grid
        Cell startingPosition;
        int verticalDirection = 0;    // row step
        int horizontalDirection = 0;  // column step
        bool operator==(const WordPlacement&) const = default;
    };

    int rows = 0;
    int cols = 0;
    std::vector<std::string> words;
    std::vector<std::vector<char>> boardCharacters;  // by row, row 0 on top
    std::vector<WordPlacement> wordPlacements;
    int difficultyIndex = -1;
    std::set<std::string> foundWords;
    std::set<char> letterHintsUsed;

    // The JSON text of the board, keys in their fixed order; progress keys only when they hold something.
    std::string ToJson() const;
    // Reads a board from JSON text. Nothing is changed and the reason is given when the text is not a board, its
    // grid disagrees with its size, or a placement leaves the grid or disagrees with the letters under it.
    static std::optional<Board> FromJson(std::string_view text, std::string* error = nullptr);
    // The same board with no progress, as new.
    Board Copy() const;

    bool Complete() const { return foundWords.size() == words.size(); }
    // The letter at a cell, or BlankChar outside the grid.
    char At(int row, int col) const;
};

// Reads a word file: one word a line, trailing line ends removed, upper-cased; empty lines, repeats and words
// longer than `maxLength` (blanks counted) dropped. The order of the file is kept.
std::vector<std::string> ParseWordFile(std::string_view text, int maxLength);

// Culture-independent upper case of ASCII letters; other bytes stay.
std::string ToUpper(std::string_view text);

}  // namespace zirra::wordsearch
