#pragma once

// The rows of the word-connect lists: a pack with its category rows, a category (its name, its level range and
// whether it plays, is locked or is done) and a level (its number, a lock, or a small circle of its letters).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "wordconnect/helpers/clickable_list_item.h"
#include "wordconnect/level.h"

namespace zirra {
class Graphic;
}

namespace zirra::wordconnect {

class ObjectPool;
class WordConnectGameManager;

// Lays a text's characters on a circle of `radius`: the first at the top, the rest anticlockwise.
class LevelPreviewText final : public Component, public GlyphQuadModifier {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void ModifyGlyphQuads(const Text& text, std::vector<GlyphQuad>& quads) override;

private:
    float radius_ = 60;
};

// How a level's letter circle is laid out for levels of `letterCount` letters.
struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0;
    int fontSize = 0;
    float yPos = 0;
};

class CategoryItemUI final : public ClickableListItem {
public:
    Ref<Text> categoryNameText, numberOfLevelsText;
    Ref<Node> playIcon, lockedIcon, completedIcon;
    std::vector<Ref<Graphic>> coloredGraphics;

    void Setup(const WordConnectGameManager& game, const PackInfo& packInfo, const CategoryInfo& categoryInfo);
};

class PackItemUI final : public Component {
public:
    Ref<Text> displayNameText;
    Ref<Node> categoryListContainer;
    std::vector<Ref<Graphic>> coloredGraphics;
    std::function<void(std::shared_ptr<PackInfo>, int categoryIndex)> OnCategorySelected;

    void Setup(const WordConnectGameManager& game, const std::shared_ptr<PackInfo>& packInfo,
               ObjectPool& categoryItemPool);
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);
};

class LevelItemUI final : public ClickableListItem {
public:
    Ref<Text> displayNameText;
    Ref<Node> lockedIndicator;
    Ref<LevelPreviewText> levelPreview;
    // The id of the row's tweens that mark the level to play next.
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<Ref<Graphic>> coloredGraphics;

    void Setup(const WordConnectGameManager& game, const LevelData& levelData, Color color);
    const LevelPreviewSetting* GetLevelPreviewSetting(int letterCount) const;

private:
    bool initialized_ = false;
    float defaultRadius_ = 0;
    float defaultFontSize_ = 0;
    float defaultYPos_ = 0;
};

}  // namespace zirra::wordconnect
