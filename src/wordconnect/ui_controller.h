#pragma once

// Drives the word-connect game's own screens: the home screen's game points and play button, the pack list with
// its categories, the level list of the chosen category, the top bar over them, the background that cross-fades
// to each pack's picture, the hint prices and the veil shown while the target hint waits for a cell. Hosted by
// the puzzle-pack shell instead, it only writes the hint prices.

#include <any>
#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "wordconnect/game_views.h"
#include "wordconnect/helpers/object_pool.h"
#include "wordconnect/helpers/singleton_component.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordconnect {

class WordConnectGameManager;

class UIController final : public SingletonComponent<UIController, GameScreensView> {
public:
    static constexpr const char* kPackScreen = "pack";
    static constexpr const char* kLevelScreen = "level";
    static constexpr const char* kGameScreen = "game";

    bool packGameMode = false;
    // The game screen's id; a scene that hosts several games gives each its own.
    std::string gameScreenId = kGameScreen;
    Ref<WordConnectGameManager> game;
    Ref<Text> gamePointsText;
    Ref<Node> playButton;
    Ref<Text> playButtonText;
    Ref<Image> backgroundImage;
    Sprite mainBackgroundSprite;
    float backgroundFadeDuration = 0.35f;
    PoolTemplate packItemUIPrefab, categoryItemUI, levelItemUIPrefab;
    Ref<Node> packListContainer, levelListContainer;
    Ref<Text> coinsPerHintText, coinsPerMultiHintText, coinsPerTargetHintText;
    Color hintSelectIconNormalColor = colors::White, hintSelectIconActiveColor = colors::White;
    Ref<Image> hintSelectIcon;
    Ref<Node> hintSelectOverlay;
    Ref<Node> topBarBackButton;
    Ref<Text> topBarPackText, topBarCategoryText, topBarLevelText;
    float topBarAnimDuration = 0.35f;

    void UpdateUI() override;
    void UpdatePackListItems();
    void UpdateLevelListItems();
    void OnNewLevelStarted() override;
    void SetBackground(const Sprite& backgroundSprite);
    void OnMainScreenPlayClicked();
    void UpdatePlayerSelectingHint() override;
    void OnCategorySelected(const std::shared_ptr<PackInfo>& packInfo, int categoryIndex);
    void OnLevelSelected(int index, const std::any& data);
    void OnScreenShowing(const std::string& screenId);
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);

    const std::shared_ptr<PackInfo>& selectedPackInfo() const { return selectedPackInfo_; }
    const std::shared_ptr<CategoryInfo>& selectedCategoryInfo() const { return selectedCategoryInfo_; }

protected:
    void Start() override;

private:
    void PlayTopBarAnimation(Node* element, float from, float to);
    void ShowScreen(const std::string& id);
    void ShowGamePoints();
    // "PLAY LEVEL {0}" with the next level to play.
    void UpdatePlayButtonText();
    bool IsHome(const std::string& id) const;
    // Whether `level` is the one the manager has set up.
    bool InPlay(const LevelData* level) const;

    std::unique_ptr<ObjectPool> packItemUIPool_, categoryItemUIPool_, levelItemUIPool_;
    std::shared_ptr<PackInfo> selectedPackInfo_;
    std::shared_ptr<CategoryInfo> selectedCategoryInfo_;
    Ref<Image> backgroundCopy_;
};

}  // namespace zirra::wordconnect
