#pragma once

// The letter tiles of the word-blocks game: the grid's tiles, which take their colours from the theme and are
// selected, hinted, shaken, twisted, faded and moved; and the word list's tiles, placeholders that reveal their
// letter when the word is found or a letter hint shows it.

#include <functional>
#include <string>

#include "engine/object.h"
#include "framework/ui/ui_component_base.h"
#include "wordblocks/themes/theme_manager.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordblocks {

class LetterTile : public UIComponentBase {
public:
    Ref<Node> letterTileObj;  // carries the letter and its background
    Ref<Text> letterText;
    Ref<Image> bkgImage;

    // NUL makes the tile blank.
    virtual void Setup(char letter);
    virtual void SetBlank();
    virtual void SetShown();
    char letter() const { return letter_; }

protected:
    char letter_ = 0;
};

class GridLetterTile final : public LetterTile, public IThemeBehaviour {
public:
    std::string normalBkgColorThemeId, normalLetterColorThemeId, selectedBkgColorThemeId, selectedLetterColorThemeId,
        hintBkgColorThemeId, hintLetterColorThemeId;
    // The lip under the face takes a darker shade of the face's colour.
    Ref<Image> lipImage;
    int shakeAmount = 3;
    float shakeForce = 12, shakeAnimDuration = 0.06f;
    int twistAmount = 2;
    float twistForce = 14, twistAnimDuration = 0.08f;
    int pulseAmount = 1;
    float pulseForce = 0.12f, pulseAnimDuration = 0.12f;
    float fadeAnimDuration = 0.25f, moveAnimDuration = 0.3f, hintAnimDuration = 0.3f;

    Vec2 scale{1, 1};     // the tile's base scale
    Vec2 position{0, 0};  // the cell it stands in now, in the grid's units
    bool isHintDisplayed() const { return isHintDisplayed_; }
    bool isSelected() const { return isSelected_; }

    void Setup(char letter) override;
    void NotifyThemeChanged() override { SetColors(); }
    void SetSelected(bool isSelected, bool justSelected);
    void ShowHint(bool animate);
    void HideHint(bool animate);
    void Shake();
    void Twist();
    // Hides the letter and fades the tile out, then calls `onFinished`.
    void Remove(std::function<void()> onFinished);
    // Slides the tile to `to` over `duration` seconds after `delay`, then calls `onFinished`.
    void Move(Vec2 to, std::function<void()> onFinished, float duration = -1, float delay = 0);

    Color normalBkgColor = colors::White, normalLetterColor = colors::White, selectedBkgColor = colors::White,
          selectedLetterColor = colors::White, hintBkgColor = colors::White, hintLetterColor = colors::White;

private:
    void SetColors();
    void ReadColor(const std::string& id, Color& color) const;
    void Paint(Color bkg, Color letter, bool animate, float duration);

    bool initialized_ = false;
    bool isHintDisplayed_ = false;
    bool isSelected_ = false;
};

class WordLetterTile final : public LetterTile {
public:
    Ref<Node> blankTileObj;  // shown while the letter is hidden
    float fadeAnimDuration = 0.25f, startDelay = 0.06f, hintAnimDuration = 0.4f;
    float hintPulseScale = 1.3f;
    // A hinted letter stands on the placeholder, a found one on its tile.
    Color letterColor = colors::White, hintLetterColor = colors::White;
    bool shownAsHint = false;

    void Setup(char letter) override;
    void SetBlank() override;
    void SetShown() override;
    void ShowAsHint(bool animate);
    // The found word's letter `index` appears after the ones before it.
    void Show(int index);
};

}  // namespace zirra::wordblocks
