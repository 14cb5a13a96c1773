/*
 * Runs one level on screen, passing player actions to LevelPlay and its answers to the views.
 * Initialize wires the grid's callbacks, and SetupGame then takes a level, resets the views and
 * shows its saved board or asks for a new one. Boards come back later through RequestBoard and
 * BoardArrived, and are accepted only if their level is still the current one. A finished
 * selection enters OnWordSelected, where the level's verdict decides which views, sounds and game
 * records are touched.
 */
#include "wordblocks/views/game_controller.h"

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"
#include "platform/log.h"
#include "wordblocks/views/grid_handler.h"
#include "wordblocks/views/hint_buttons.h"
#include "wordblocks/views/letter_tile.h"
#include "wordblocks/views/level_complete_handler.h"
#include "wordblocks/views/selected_word_handler.h"
#include "wordblocks/views/texts.h"
#include "wordblocks/views/word_list_handler.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {
namespace {

// How large a node stands on screen, in the units of `space`.
float ScaleIn(const Node& node, const Node& space) {
    // Divides the node's world width per own unit by that of the space. A node 100 wide covering
    // 50 in the world has 0.5; in a space scaled 0.25 it stands at 2. A zero width on the node's
    // side gives 1 rather than a division by zero.
    const float world = node.WorldRect().width;
    const float own = node.size().x;
    const float spaceScale = space.size().x > 0 ? space.WorldRect().width / space.size().x : 1;
    return own > 0 && spaceScale > 0 ? world / own / spaceScale : 1;
}

}  // namespace

void GameController::OnDestroy() {
    creator_.Abort();
}

void GameController::Initialize() {
    // A second run would add another animation layer to the board.
    if (initialized_) return;
    initialized_ = true;
    if (wordListHandler) wordListHandler->Initialize();
    if (selectedWordHandler) selectedWordHandler->Initialize();
    if (GridHandler* grid = gridHandler.get()) {
        grid->Initialize();
        // The callbacks hold a Ref and test it, since the grid may call after this controller is
        // gone.
        Ref<GameController> self = *this;
        grid->OnSelectedWordChanged = [self](const std::string& letters) {
            if (self && self->selectedWordHandler) self->selectedWordHandler->SetSelectedLetters(letters);
        };
        grid->OnWordSelected = [self](const std::string& word, const std::vector<CellPos>& positions) {
            if (self) self->OnWordSelected(word, positions);
        };
        // Reads level_ at the time of the question, so a new level needs no rewiring and input is
        // refused while there is none.
        grid->acceptsInput = [self] { return self && self->level_ && self->level_->AcceptsInput(); };
        // The grid gets the value held now, so playSound has to be set before Initialize.
        grid->playSound = playSound;
    }
    if (boardContainer) {
        Node& layer = boardContainer->AddChild("animation_container");
        layer.Stretch();
        animationContainer_ = layer;
    }
}

void GameController::Start() {
    if (ScreenManager* screens = ScreenManager::Instance()) {
        Ref<GameController> self = *this;
        screens->OnSwitchingScreens.Subscribe(*this, [self](const std::string& from, const std::string& to) {
            // A board still being made belongs to the level being left.
            if (!self || !self->manager) return;
            const std::string& board = self->manager->gameScreenId;
            if (from == board && to != board) self->creator_.Abort();
        });
    }
}

void GameController::Sound(const char* id) const {
    if (playSound) playSound(id);
}

void GameController::SetupGame(std::shared_ptr<LevelPlay> level) {
    // The old level's request ends before level_ changes. A null level stops here: selections,
    // shuffles and hints then do nothing.
    creator_.Abort();
    level_ = std::move(level);
    if (!level_) return;
    const LevelData& data = level_->level();
    if (levelNumberText) levelNumberText->SetText(Say(*this, "Blocks_Level_ID", data.LevelNumber()));
    if (levelHintText) levelHintText->SetText(Say(*this, "Blocks_Hint_ID", data.Hint()));
    if (selectedWordHandler) selectedWordHandler->Clear();
    if (gridHandler) gridHandler->Clear();
    if (levelCompleteHandler) levelCompleteHandler->Hide();
    if (boardContainer) {
        // A fade may still be running or have left the board transparent, so it is stopped and the
        // alpha put back to 1.
        if (auto* fade = UIAnimation::GetAnimation(*boardContainer, UIAnimation::Type::Alpha)) fade->Stop();
        boardContainer->Get<CanvasGroup>() ? boardContainer->Get<CanvasGroup>()->SetAlpha(1) : void();
        // Laid out before the word list and grid are set up, so that they find the container at
        // its current size.
        LayoutSystem::ForceRebuild(*boardContainer);
    }
    if (wordListHandler) wordListHandler->Setup(data, level_->record());
    if (!level_->IsPlayable()) {
        LogError("[GameController] Level {} has no words and cannot be played", data.LevelNumber());
        if (onLevelUnplayable) onLevelUnplayable();
        return;
    }
    // There are three cases. No request means that the saved board is used as it is; a redeal
    // shows the saved board while a new one is made; any other request leaves the grid cleared
    // until BoardArrived sets it up.
    const std::optional<BoardRequest> request = level_->Start();
    // The grid gets a pointer to the level's own list, so it must be handed over again for each
    // level.
    if (gridHandler) gridHandler->SetSelectableWords(&level_->selectableWords());
    if (!request || request->redeal) {
        // The saved board carries on; one with no readable word left is re-dealt once it is on screen.
        if (gridHandler && level_->record().boardData) {
            // Shares ownership of the whole level while pointing at its record, so the record
            // stays alive as long as the grid holds it.
            auto record = std::shared_ptr<LevelSaveData>(level_, &level_->record());
            gridHandler->Setup(record);
        }
    }
    if (request) RequestBoard(*request);
}

void GameController::RequestBoard(const BoardRequest& request) {
    // Held weakly, so that a pending request does not keep a replaced level alive. The callback
    // also compares with level_, which drops a board made for another level that still exists.
    std::weak_ptr<LevelPlay> asked = level_;
    Ref<GameController> self = *this;
    // Copied out because the request is only a reference and may be gone when the board arrives.
    const bool redeal = request.redeal;
    // Drawn from the world's random source, so that a recorded or tested run deals the same boards again.
    const unsigned seed = unsigned(world().random().Range(1, 1 << 30));
    creator_.CreateBoardAsync(
        world(), request.words, request.rows, request.cols,
        [self, asked, redeal](std::optional<BoardData> board) {
            auto level = asked.lock();
            if (self && level && level == self->level_) self->BoardArrived(level, std::move(board), redeal);
        },
        seed);
}

void GameController::BoardArrived(std::shared_ptr<LevelPlay> level, std::optional<BoardData> board, bool redeal) {
    // The level decides whether it can use the result, which may hold no board; a refusal is
    // reported as an unplayable level.
    if (!level->BoardArrived(std::move(board))) {
        if (onLevelUnplayable) onLevelUnplayable();
        return;
    }
    GridHandler* grid = gridHandler.get();
    if (!grid) return;
    grid->SetSelectableWords(&level->selectableWords());
    // A redeal keeps the grid that is already on screen and tells it that its data changed. With
    // no rows shown there is nothing to update, so the grid is set up in full.
    if (redeal && grid->rows() > 0) {
        grid->NotifyNewBoardData();
    } else {
        grid->Setup(std::shared_ptr<LevelSaveData>(level, &level->record()));
    }
}

// Lets the level judge the selection and plays out the verdict. All verdicts but LevelWord return
// inside the switch; the code after it handles a word of the level, and there the order of the
// steps matters.
void GameController::OnWordSelected(const std::string& word, const std::vector<CellPos>& positions) {
    if (!level_ || !manager) return;
    WordBlocksGameManager& game = *manager;
    // The tiles' letters leave with the word: their flights start before the tiles go.
    std::vector<GridLetterTile*> tiles =
        gridHandler ? gridHandler->GetLetterTiles(positions) : std::vector<GridLetterTile*>{};
    const SelectionOutcome outcome = level_->WordSelected(word, positions, game.state.ExtraWords);
    switch (outcome.verdict) {
        case WordVerdict::Ignored:
            if (selectedWordHandler) selectedWordHandler->FadeOut();
            return;
        case WordVerdict::AlreadyFound:
            if (selectedWordHandler) selectedWordHandler->FadeOut();
            if (gridHandler) gridHandler->NotifyWordAlreadyFound(positions);
            Sound("word-already-found");
            return;
        case WordVerdict::ExtraAlreadyFound:
            if (selectedWordHandler) selectedWordHandler->FadeOut();
            if (gridHandler) gridHandler->NotifyWordAlreadyFound(positions);
            if (extraWordsButton) extraWordsButton->Pulse();
            Sound("word-already-found");
            return;
        case WordVerdict::Invalid:
            if (selectedWordHandler) selectedWordHandler->ShakeAndFadeOut();
            if (gridHandler) gridHandler->NotifyWordNotValid(positions);
            Sound("word-invalid");
            return;
        case WordVerdict::ExtraWord: {
            if (selectedWordHandler) selectedWordHandler->FadeOut();
            game.ExtraWordFound(word);
            // The one marker is repeated for every letter, because AnimateLetters pairs tiles and
            // targets by index. If the marker is null, no letter flies.
            std::vector<Node*> targets(positions.size(), extraWordsMarker.get());
            AnimateLetters(positions, targets, true);
            Sound("word-extra");
            return;
        }
        case WordVerdict::LevelWord:
            break;
    }
    if (selectedWordHandler) selectedWordHandler->FadeOut();
    std::vector<Node*> targets;
    if (wordListHandler)
        for (WordLetterTile* tile : wordListHandler->GetLetterTiles(word)) targets.push_back(&tile->node());
    // Has to come before the grid's NotifyWordFound: the tiles are looked up by position, and the
    // drops and shift passed there change what stands at those positions.
    AnimateLetters(positions, targets, false);
    if (wordListHandler) wordListHandler->NotifyWordFound(word);
    if (gridHandler) gridHandler->NotifyWordFound(positions, outcome.drops, outcome.shift);
    Sound("word-correct");
    if (outcome.levelComplete) {
        if (gridHandler) gridHandler->NotifyLevelCompleted();
        const int number = level_->level().LevelNumber();
        // A hosted game reports the level to its host, which shows its own completion.
        const bool hosted = bool(game.OnPackLevelComplete);
        // Called for a hosted game too; only this controller's own completion view is held back.
        const bool inOrder = game.LevelCompleted(number);
        Sound("level-complete");
        if (levelCompleteHandler && !hosted) levelCompleteHandler->ShowLevelComplete(number, inOrder);
        return;
    }
    // Reached only while the level goes on, so a completed level asks for no further board.
    if (outcome.redeal) {
        RequestBoard(*outcome.redeal);
        return;
    }
    // Tile hints are refreshed only when the board stays, for a redeal replaces the cells they
    // would mark.
    if (gridHandler) gridHandler->UpdateTileHints(true);
}

// Flies a copy of each selected letter from its tile to the target with the same index. With fade,
// the letter shrinks to 0.4 and vanishes on arrival; otherwise it takes the target's size. The
// tiles themselves are not changed.
void GameController::AnimateLetters(const std::vector<CellPos>& positions, const std::vector<Node*>& targets,
                                    bool fade) {
    if (!gridHandler || !animationContainer_) return;
    const auto tiles = gridHandler->GetLetterTiles(positions);
    // One missing tile or target would pair the rest wrongly, so on any mismatch no letter flies
    // at all.
    if (tiles.size() != positions.size() || targets.size() != positions.size()) {
        if (fade)
            LogError("[GridController] AnimateLettersToExtraWords: The word length does not match!!");
        else
            LogError("[GridController] AnimateLettersToWordList: The word length does not match!!");
        return;
    }
    Node& layer = *animationContainer_;
    // Built on the first flight and kept. Unused letters rest under an inactive container.
    if (!tileLetterTextPool_) {
        Node& container = node().AddChild("letter_tile_text_pool_container");
        container.SetActive(false);
        PoolTemplate make = [this](Node& text) {
            text.SetSize({150, 150});
            if (flyingLetterPrefab) flyingLetterPrefab(text);
        };
        tileLetterTextPool_ = std::make_unique<ObjectPool>(world(), make, 10, &container, PoolBehaviour::ObjectActive,
                                                           "letter_tile_text");
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        Node* target = targets[i];
        if (!target) continue;
        Node& flying = tileLetterTextPool_->GetObject(layer);
        flying.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        flying.SetSize({150, 150});
        if (Text* text = flying.GetInChildren<Text>(true)) text->SetText(std::string(1, tiles[i]->letter()));
        if (auto* group = flying.Get<CanvasGroup>()) group->SetAlpha(1);
        // The node may come from an earlier flight, so its old animations are removed before new
        // ones are added.
        UIAnimation::DestroyAllAnimations(flying);
        // Tile and target sit under different parents, so both ends are converted to the layer's
        // coordinates.
        const Vec2 from = Apply(layer.WorldToLocal(), tiles[i]->node().WorldPosition());
        const Vec2 to = Apply(layer.WorldToLocal(), target->WorldPosition());
        // Makes the 150-wide letter match the tile's width on screen: a tile 75 wide, standing at
        // scale 2 in the layer, gives 2 * 75 / 150 = 1.
        const float fromScale = ScaleIn(tiles[i]->node(), layer) * tiles[i]->node().size().x / 150.f;
        const float toScale = fade ? 0.4f : ScaleIn(*target, layer) * target->size().x / 150.f;
        flying.SetAnchoredPosition(from);
        flying.SetScale(fromScale);
        // Letters leave one after another: the first at once, the third after two delays.
        const float delay = delayBetweenLetters * float(i);
        std::vector<UIAnimation*> tweens = {&UIAnimation::PositionX(flying, from.x, to.x, letterAnimDuration),
                                            &UIAnimation::PositionY(flying, from.y, to.y, letterAnimDuration),
                                            &UIAnimation::ScaleX(flying, fromScale, toScale, letterAnimDuration),
                                            &UIAnimation::ScaleY(flying, fromScale, toScale, letterAnimDuration)};
        for (UIAnimation* tween : tweens) {
            tween->style = UIAnimation::Style::EaseOut;
            tween->startDelay = delay;
            // Leaves the return to the pool, added below, as the only finish callback, so a letter
            // is returned once per flight.
            tween->ClearFinishedCallbacks();
        }
        UIAnimation* last = tweens.back();
        if (fade) {
            UIAnimation& out = UIAnimation::Alpha(flying, 1, 0, letterAnimDuration / 3);
            // The fade takes the last third of the flight and so ends together with the movement.
            // For a flight of 0.6 it waits 0.4 beyond the letter's delay and lasts 0.2.
            out.startDelay = delay + letterAnimDuration * 2 / 3;
            out.ClearFinishedCallbacks();
            tweens.push_back(&out);
            last = &out;
        }
        // Attached to one tween only, and before any of them is played.
        last->AddFinishedCallback([](Node& done) { ObjectPool::ReturnObjectToPool(done); });
        for (UIAnimation* tween : tweens) tween->Play();
    }
}

// True means that a new board was requested, not that it is already on screen. It is false without
// a level or when the level gives no request.
bool GameController::ShuffleBoard() {
    if (!level_) return false;
    const std::optional<BoardRequest> request = level_->ShuffleBoard();
    if (!request) return false;
    RequestBoard(*request);
    return true;
}

bool GameController::ShowLetterHint() {
    if (!level_) return false;
    // The level chooses the target and the view only shows it, so the result is true even without
    // a word list.
    const std::optional<HintTarget> target = level_->ShowLetterHint();
    if (!target) return false;
    if (wordListHandler) wordListHandler->ShowLetterAsHint(target->word, target->index);
    return true;
}

bool GameController::ShowTileHint() {
    if (!level_) return false;
    const std::optional<HintTarget> target = level_->ShowTileHint();
    if (!target) return false;
    if (gridHandler)
        for (const SelectableWord& word : level_->selectableWords())
            if (word.word == target->word) gridHandler->ShowHint(word, target->index, true);
    return true;
}

void GameController::NextLevel() {
    Sound("button-click");
    // A second press during the fade-out cancels the first routine before it reaches
    // StartNextLevel, so the level advances once.
    StopAllRoutines();
    StartRoutine(FadeToNextLevel());
}

Routine GameController::FadeToNextLevel() {
    Node* board = boardContainer.get();
    if (board) {
        UIAnimation& out = UIAnimation::Alpha(*board, 1, 0, fadeDuration);
        out.style = UIAnimation::Style::EaseOut;
        out.Play();
        // Waits out the fade, so that the level changes while the board is invisible. Without a
        // board the next level starts at once.
        co_await Seconds(fadeDuration);
    }
    if (WordBlocksGameManager* game = manager.get()) game->StartNextLevel();
    // Read again, because the node may have been destroyed during the wait or by the level change.
    board = boardContainer.get();
    if (board) {
        // Started after StartNextLevel, since a SetupGame run from there would stop the fade and
        // set the alpha to 1.
        UIAnimation& in = UIAnimation::Alpha(*board, 0, 1, fadeDuration);
        in.style = UIAnimation::Style::EaseIn;
        in.Play();
    }
}

}  // namespace zirra::wordblocks
