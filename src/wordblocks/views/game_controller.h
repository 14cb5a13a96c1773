#pragma once

// Runs one word-blocks level on the game screen: shows its number and hint, sets up the word list and the tile
// grid, asks for a board when the record has none, judges each selected word by the level's rules and plays the
// outcome on the tiles, the word list, the letters that fly and the speaker, re-deals the board, applies the
// hints and fades to the next level. A level that cannot be played tells the player and goes back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/ui_component_base.h"
#include "wordblocks/board_creator_job.h"
#include "wordblocks/level_play.h"

namespace zirra {
class Text;
}

namespace zirra::wordblocks {

class ExtraWordsButton;
class GridHandler;
class LevelCompleteHandler;
class SelectedWordHandler;
class WordBlocksGameManager;
class WordListHandler;

class GameController final : public UIComponentBase {
public:
    Ref<Node> boardContainer;
    Ref<WordListHandler> wordListHandler;
    Ref<SelectedWordHandler> selectedWordHandler;
    Ref<GridHandler> gridHandler;
    Ref<LevelCompleteHandler> levelCompleteHandler;
    Ref<Text> levelNumberText, levelHintText;
    Ref<Node> extraWordsMarker;
    Ref<ExtraWordsButton> extraWordsButton;
    Ref<WordBlocksGameManager> manager;
    float letterAnimDuration = 0.45f;
    float delayBetweenLetters = 0.06f;
    float fadeDuration = 0.3f;
    // Builds one flying letter: a node with a `Text`.
    PoolTemplate flyingLetterPrefab;
    std::function<void(const std::string&)> playSound;
    // The level cannot be played (no words, or no board could be made): the screen tells the player and goes back.
    std::function<void()> onLevelUnplayable;

    void Initialize();
    void SetupGame(std::shared_ptr<LevelPlay> level);
    bool ShuffleBoard();
    bool ShowLetterHint();
    bool ShowTileHint();
    void NextLevel();

    LevelPlay* level() const { return level_.get(); }
    bool IsBoardPending() const { return creator_.IsPending(); }

protected:
    // Subscribes to the screen switches once the scene's services stand.
    void Start() override;
    void OnDestroy() override;

private:
    void RequestBoard(const BoardRequest& request);
    void BoardArrived(std::shared_ptr<LevelPlay> level, std::optional<BoardData> board, bool redeal);
    void OnWordSelected(const std::string& word, const std::vector<CellPos>& positions);
    void AnimateLetters(const std::vector<CellPos>& positions, const std::vector<Node*>& targets, bool fade);
    void Sound(const char* id) const;
    Routine FadeToNextLevel();

    bool initialized_ = false;
    std::shared_ptr<LevelPlay> level_;
    BoardCreator creator_;
    Ref<Node> animationContainer_;
    std::unique_ptr<ObjectPool> tileLetterTextPool_;
};

}  // namespace zirra::wordblocks
