#pragma once

// Reads a word-search board off the screen as a player would: the letters of the grid with where they stand, the
// words still to find from the list, and where each of them lies; and drags across them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "player.h"
#include "wordsearch/board_creator.h"

namespace zirra {

struct ScreenBoard {
    struct Letter {
        char c;
        int x, y;  // centre, window pixels
    };
    std::vector<std::vector<Letter>> rows;  // top row first
    std::vector<std::string> words;         // the list, found ones too
    std::vector<std::string> found;

    // A word's first and last letters on screen, in any of the eight directions, or false.
    bool Locate(const std::string& word, Letter& first, Letter& last) const {
        const int n = int(rows.size());
        const int len = int(word.size());
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        if (!dr && !dc) continue;
                        int k = 0;
                        for (; k < len; ++k) {
                            const int rr = r + k * dr, cc = c + k * dc;
                            if (rr < 0 || rr >= n || cc < 0 || cc >= int(rows[size_t(rr)].size())) break;
                            if (rows[size_t(rr)][size_t(cc)].c != word[size_t(k)]) break;
                        }
                        if (k == len) {
                            first = rows[size_t(r)][size_t(c)];
                            last = rows[size_t(r + (len - 1) * dr)][size_t(c + (len - 1) * dc)];
                            return true;
                        }
                    }
        return false;
    }
};

// The board of the word-search game screen in the scene whose canvas is `scene`.
inline ScreenBoard ReadBoard(Player& player, const std::string& scene = "main") {
    const std::string grid = scene + "/screens/game/board/grid/grid_container/";
    const std::string chips = scene + "/screens/game/words/chips/";
    ScreenBoard board;
    std::vector<ScreenBoard::Letter> letters;
    std::map<std::string, bool> foundPaths;
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.rfind(grid, 0) == 0 && path.ends_with("/character_text") && node.contains("text")) {
            const auto& r = node["rect"];
            const std::string text = node["text"];
            letters.push_back({text.empty() ? ' ' : text[0], r[0].get<int>() + r[2].get<int>() / 2,
                               r[1].get<int>() + r[3].get<int>() / 2});
        }
        if (path.rfind(chips, 0) == 0 && path.ends_with("/word") && node.contains("text"))
            board.words.push_back(node["text"]);
        if (path.rfind(chips, 0) == 0 && path.ends_with("/found")) board.found.push_back(path);
    }
    std::sort(letters.begin(), letters.end(), [](auto& a, auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const auto& letter : letters) {
        if (board.rows.empty() || std::abs(board.rows.back().front().y - letter.y) > 4) board.rows.emplace_back();
        board.rows.back().push_back(letter);
    }
    return board;
}

// Frames until the board of the scene whose canvas is `scene` is on the grid, at most two seconds of the machine's
// time: a random board is made on a worker thread.
inline void AwaitBoard(Player& player, const std::string& scene = "main") {
    for (int i = 0; i < 400 && (wordsearch::BoardCreator::IsRunning() || ReadBoard(player, scene).rows.empty()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.Wait(1 / 60.0);
    }
}

// Drags from the first letter to the last of `word` (its blanks are not on the grid); false when it is not there.
inline bool DragWord(Player& player, const ScreenBoard& board, std::string word) {
    std::erase(word, ' ');
    ScreenBoard::Letter a{}, b{};
    if (!board.Locate(word, a, b)) return false;
    const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    player.Do("drag " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(mx) + " " +
              std::to_string(my) + " " + std::to_string(b.x) + " " + std::to_string(b.y));
    player.Wait(0.1);
    return true;
}

}  // namespace zirra
