/*
 * Fills pack, category and level rows from the content data and the player's progress, and bends a
 * level's letters into a circle. A pack row takes its category rows from a shared pool and routes
 * their clicks through its own handler, which passes on the pack and the category index. A level
 * row picks a radius, font size and height by letter count; the circle takes shape when the text
 * hands its glyph quads to the modifier. Rows can be set up again with other data, so lock, play
 * and completion marks are written both ways, on and off.
 */
#include "wordconnect/list_items.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "wordconnect/helpers/object_pool.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/texts.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {
namespace {

// Unset entries in the list are skipped, so a row may leave some of its graphics unassigned.
void Tint(const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics)
        if (graphic) graphic->SetColor(color);
}

}  // namespace

// --- The letter circle ---

void LevelPreviewText::SetRadius(float radius) {
    // The radius is kept even when the node has no text yet. Where there is one, it must be marked
    // dirty, or its quads would stay on the old circle.
    radius_ = radius;
    if (Text* text = node().Get<Text>()) text->SetVerticesDirty();
}

// Moves each glyph's centre to its place on the circle and keeps its size and upright stance. With
// 4 glyphs and radius 60 the centres are (0, 60), (-60, 0), (0, -60) and (60, 0). An empty text
// skips the loop, so there is no division by zero.
void LevelPreviewText::ModifyGlyphQuads(const Text&, std::vector<GlyphQuad>& quads) {
    const size_t n = quads.size();
    for (size_t k = 0; k < n; ++k) {
        GlyphQuad& quad = quads[k];
        const float theta = 360.f / float(n) * float(k) * 3.14159265f / 180.f;
        const Vec2 centre{-radius_ * std::sin(theta), radius_ * std::cos(theta)};
        // Half sizes come from the old corners, so both must be taken before the first corner is
        // overwritten. The corners run bottom left, top left, top right, bottom right.
        const float w = std::abs(quad.corners[2].x - quad.corners[0].x) / 2;
        const float h = std::abs(quad.corners[1].y - quad.corners[0].y) / 2;
        quad.corners[0] = {centre.x - w, centre.y - h};
        quad.corners[1] = {centre.x - w, centre.y + h};
        quad.corners[2] = {centre.x + w, centre.y + h};
        quad.corners[3] = {centre.x + w, centre.y - h};
    }
}

// --- Rows ---

void CategoryItemUI::Setup(const WordConnectGameManager& game, const PackInfo& packInfo,
                           const CategoryInfo& categoryInfo) {
    if (categoryNameText) categoryNameText->SetText(NameText(*this, categoryInfo.displayName));
    const auto& levels = categoryInfo.LevelDatas;
    // The empty case is split off because front() and back() need at least one level.
    if (numberOfLevelsText)
        numberOfLevelsText->SetText(levels.empty()
                                        ? Tr(*this, "Connect_No_Levels_ID")
                                        : Compose(Tr(*this, "Connect_Levels_Range_ID"), levels.front()->GameLevelNumber,
                                                  levels.back()->GameLevelNumber));
    // The play icon needs both to be false, while only a lock disables the button: a completed
    // category can still be opened.
    const bool locked = game.IsCategoryLocked(categoryInfo), completed = game.IsCategoryCompleted(categoryInfo);
    if (playIcon) playIcon->SetActive(!locked && !completed);
    if (lockedIcon) lockedIcon->SetActive(locked);
    if (completedIcon) completedIcon->SetActive(completed);
    if (Button* button = UIButton()) button->SetInteractable(!locked);
    Tint(coloredGraphics, packInfo.color);
}

void PackItemUI::Setup(const WordConnectGameManager& game, const std::shared_ptr<PackInfo>& packInfo,
                       ObjectPool& categoryItemPool) {
    if (displayNameText) displayNameText->SetText(NameText(*this, packInfo->packName));
    // The click handlers outlive this call, so they hold a reference they can test instead of a
    // bare pointer to the row.
    Ref<PackItemUI> self(this);
    for (size_t i = 0; i < packInfo->categoryInfos.size(); ++i) {
        Node& parent = categoryListContainer ? *categoryListContainer : node();
        CategoryItemUI* row = categoryItemPool.GetObject<CategoryItemUI>(parent);
        // A row the pool cannot give is skipped, but `i` still advances, so the rows after it keep
        // their true category index.
        if (!row) continue;
        // Pooled rows may already sit anywhere under the parent; moving each to the end in turn
        // gives the order of the categories.
        row->node().SetAsLastSibling();
        row->Setup(game, *packInfo, *packInfo->categoryInfos[i]);
        row->Index = int(i);
        row->Data = packInfo;
        row->OnListItemClicked = [self](int index, const std::any& data) {
            if (self) self->OnCategoryListItemClicked(index, data);
        };
    }
    Tint(coloredGraphics, packInfo->color);
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data) {
    if (!OnCategorySelected) return;
    // The pointer form of any_cast gives null on another type instead of throwing, and the type
    // must match exactly what Setup stored in `Data`. On a mismatch the listener gets a null pack
    // with the index.
    const auto* pack = std::any_cast<std::shared_ptr<PackInfo>>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

// The first matching entry wins. The pointer goes into `letterPreviewSettings`, so it holds only
// while that vector is unchanged.
const LevelPreviewSetting* LevelItemUI::GetLevelPreviewSetting(int letterCount) const {
    for (const LevelPreviewSetting& setting : letterPreviewSettings)
        if (setting.letterCount == letterCount) return &setting;
    return nullptr;
}

void LevelItemUI::Setup(const WordConnectGameManager& game, const LevelData& levelData, Color color) {
    Text* preview = levelPreview ? levelPreview->node().Get<Text>() : nullptr;
    // The defaults are taken once, before the code below first overwrites them. Taken on a later
    // setup, they would be the values chosen for the previous level.
    if (!initialized_ && levelPreview) {
        defaultRadius_ = levelPreview->radius();
        defaultFontSize_ = preview ? preview->settings().fontSize : 0;
        defaultYPos_ = levelPreview->node().anchoredPosition().y;
        initialized_ = true;
    }
    // A level whose file was refused cannot be played: it looks locked and never pulses as the one to play.
    const bool locked = !levelData.IsPlayable() || game.IsLevelLocked(levelData);
    const bool completed = game.IsLevelCompleted(levelData);
    if (lockedIndicator) lockedIndicator->SetActive(locked);
    if (levelPreview) levelPreview->node().SetActive(!locked);
    if (Button* button = UIButton()) button->SetInteractable(!locked);
    if (displayNameText) displayNameText->SetText(Compose(Tr(*this, "Connect_Level_ID"), levelData.GameLevelNumber));
    // The letters are read below, both as the text and for the count that picks the setting, so
    // the file is parsed first.
    levelData.ParseLevelFile();
    if (preview) preview->SetText(levelData.Letters());
    if (levelPreview) {
        const LevelPreviewSetting* setting = GetLevelPreviewSetting(int(levelData.Letters().size()));
        levelPreview->SetRadius(setting ? setting->radius : defaultRadius_);
        if (preview) preview->SetFontSize(setting ? float(setting->fontSize) : defaultFontSize_);
        Node& at = levelPreview->node();
        at.SetAnchoredPosition({at.anchoredPosition().x, setting ? setting->yPos : defaultYPos_});
    }
    Tint(coloredGraphics, color);
    if (!locked && !completed) {
        UIAnimation::PlayAllById(node(), currentLevelAnimationId);
    } else {
        // A pulse stopped midway could leave the row at an in-between size, hence the scale is put
        // back to 1.
        UIAnimation::StopAllById(node(), currentLevelAnimationId);
        node().SetScale(1);
    }
}

}  // namespace zirra::wordconnect
