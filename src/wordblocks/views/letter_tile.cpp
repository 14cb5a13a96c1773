/*
 * Tiles are switched between blank and shown by a shared base, whose Setup stores the letter and
 * calls the virtual SetBlank or SetShown. Grid tiles add colours read from the theme, and their
 * selection and hint changes go through one paint routine. Word-list tiles add a placeholder and
 * reveal their letter either as a hint or as part of a found word. Setup must come first on a
 * tile, because it resets what earlier animations left behind.
 */
#include "wordblocks/views/letter_tile.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_animation.h"
#include "platform/log.h"

namespace zirra::wordblocks {
namespace {

// The channels shrink by different amounts, so the shade leans slightly towards red; alpha is
// kept.
Color Darker(Color c) {
    return {c.r * 0.78f, c.g * 0.74f, c.b * 0.72f, c.a};
}

// Hands back the same tween, so a caller can still set a delay or callbacks before it calls Play.
UIAnimation& Eased(UIAnimation& tween, UIAnimation::Style style = UIAnimation::Style::EaseOut) {
    tween.style = style;
    tween.startOnFirstFrame = true;
    return tween;
}

}  // namespace

void LetterTile::Setup(char letter) {
    letter_ = letter;
    if (letterText) letterText->SetText(letter ? std::string(1, letter) : std::string());
    // Both calls are virtual, so a word-list tile switches its placeholder here as well.
    if (letter == 0)
        SetBlank();
    else
        SetShown();
}

void LetterTile::SetBlank() {
    if (letterTileObj) letterTileObj->SetActive(false);
}

void LetterTile::SetShown() {
    if (letterTileObj) letterTileObj->SetActive(true);
}

// --- Grid tiles ---

void GridLetterTile::Setup(char letter) {
    // Setup can run again on the same tile, but it registers with the themes and reads the colours
    // just the first time. Later theme changes arrive through NotifyThemeChanged.
    if (!initialized_) {
        initialized_ = true;
        if (ThemeManager* themes = ThemeManager::Exists() ? ThemeManager::Instance() : nullptr;
            themes && themes->Enabled())
            themes->Register(*this, *this);
        SetColors();
    }
    LetterTile::Setup(letter);
    // Pulse and Shake work around these two values, so the tile must already be placed and scaled
    // when Setup is called.
    scale = node().scale();
    position = node().anchoredPosition();
    // Undoes Remove, which leaves the tile faded out and its letter inactive.
    CG().SetAlpha(1);
    if (letterText) letterText->node().SetActive(true);
    // Cleared before SetSelected, which would otherwise choose the hint colours.
    isHintDisplayed_ = false;
    SetSelected(false, false);
}

// Without an enabled theme manager the colour becomes white. An unknown id, or an entry that is
// not a colour, is logged and leaves the old value standing.
void GridLetterTile::ReadColor(const std::string& id, Color& color) const {
    ThemeManager* themes = ThemeManager::Exists() ? ThemeManager::Instance() : nullptr;
    if (!themes || !themes->Enabled()) {
        color = colors::White;
        return;
    }
    ThemeItem item;
    ItemId itemId;
    if (!themes->GetThemeItem(id, item, itemId)) {
        LogError("[GridLettTile] Could not find theme id \"{}\"", id);
        return;
    }
    if (itemId.type != ThemeItemType::Color) {
        LogError("[GridLettTile] The theme id \"{}\" is set to type \"{}\" but we were expecting it to be \"{}\"", id,
                 ThemeItemTypeName(itemId.type), ThemeItemTypeName(ThemeItemType::Color));
        return;
    }
    color = item.color;
}

void GridLetterTile::SetColors() {
    ReadColor(normalBkgColorThemeId, normalBkgColor);
    ReadColor(normalLetterColorThemeId, normalLetterColor);
    ReadColor(selectedBkgColorThemeId, selectedBkgColor);
    ReadColor(selectedLetterColorThemeId, selectedLetterColor);
    ReadColor(hintBkgColorThemeId, hintBkgColor);
    ReadColor(hintLetterColorThemeId, hintLetterColor);
    // A tile on screen takes the new theme at once.
    if (letter_) SetSelected(isSelected_, false);
}

void GridLetterTile::Paint(Color bkg, Color letter, bool animate, float duration) {
    if (bkgImage) {
        if (animate)
            Eased(UIAnimation::Color(*bkgImage, bkg, duration)).Play();
        else {
            // A colour tween still running would go on writing its own colour over the one set
            // below.
            if (auto* tween = UIAnimation::GetAnimation(bkgImage->node(), UIAnimation::Type::Color)) tween->Stop();
            bkgImage->SetColor(bkg);
        }
    }
    // The lip has no tween: it changes at once even when the face and the letter are animated.
    if (lipImage) lipImage->SetColor(Darker(bkg));
    if (letterText) {
        if (animate)
            Eased(UIAnimation::Color(*letterText, letter, duration)).Play();
        else {
            if (auto* tween = UIAnimation::GetAnimation(letterText->node(), UIAnimation::Type::Color)) tween->Stop();
            letterText->SetColor(letter);
        }
    }
}

// Selection wins over a hint, and a hint over the normal colours. The hint flag is left alone, so
// a hinted tile that is deselected goes back to its hint colours.
void GridLetterTile::SetSelected(bool selected, bool justSelected) {
    isSelected_ = selected;
    if (selected)
        Paint(selectedBkgColor, selectedLetterColor, false, 0);
    else if (isHintDisplayed_)
        Paint(hintBkgColor, hintLetterColor, false, 0);
    else
        Paint(normalBkgColor, normalLetterColor, false, 0);
    if (justSelected) Pulse(scale, pulseAmount, pulseForce, pulseAnimDuration);
}

void GridLetterTile::ShowHint(bool animate) {
    isHintDisplayed_ = true;
    Paint(hintBkgColor, hintLetterColor, animate, hintAnimDuration);
}

void GridLetterTile::HideHint(bool animate) {
    isHintDisplayed_ = false;
    Paint(normalBkgColor, normalLetterColor, animate, hintAnimDuration);
}

void GridLetterTile::Shake() {
    UIComponentBase::Shake(position.x, shakeAmount, shakeForce, shakeAnimDuration);
}

void GridLetterTile::Twist() {
    UIComponentBase::Twist(twistAmount, twistForce, twistAnimDuration);
}

void GridLetterTile::Remove(std::function<void()> onFinished) {
    if (letterText) letterText->node().SetActive(false);
    UIAnimation& fade = Eased(UIAnimation::Alpha(CG(), 1, 0, fadeAnimDuration));
    // Drops callbacks an earlier fade may have left on the tween, so that this fade reports to its
    // own caller alone.
    fade.ClearFinishedCallbacks();
    fade.AddFinishedCallback([done = std::move(onFinished)](Node&) {
        if (done) done();
    });
    fade.Play();
}

void GridLetterTile::Move(Vec2 to, std::function<void()> onFinished, float duration, float delay) {
    // A negative duration, the default, stands for moveAnimDuration; an explicit zero is kept.
    if (duration < 0) duration = moveAnimDuration;
    Node& rect = node();
    UIAnimation& x = Eased(UIAnimation::PositionX(rect, rect.anchoredPosition().x, to.x, duration));
    UIAnimation& y = Eased(UIAnimation::PositionY(rect, rect.anchoredPosition().y, to.y, duration));
    x.ClearFinishedCallbacks();
    y.ClearFinishedCallbacks();
    // Both axes share one delay and one duration, so the tile travels in a straight line. The
    // callback sits on the y tween alone and therefore runs once per move.
    x.startDelay = y.startDelay = delay;
    y.AddFinishedCallback([done = std::move(onFinished)](Node&) {
        if (done) done();
    });
    // The target is recorded before the slide ends, so a Shake started on the way is centred on
    // the new cell.
    position = to;
    x.Play();
    y.Play();
}

// --- Word-list tiles ---

void WordLetterTile::Setup(char letter) {
    LetterTile::Setup(letter);
    // The resets below undo a previous use of the tile: ShowAsHint hides the background and
    // recolours the letter, its pulse changes the scale and alpha, and Show hides the letter until
    // its fade is over.
    shownAsHint = false;
    if (bkgImage) bkgImage->node().SetActive(true);
    if (letterText) {
        letterText->node().SetActive(true);
        letterText->node().SetScale(1);
        letterText->SetColor(letterColor);
        if (auto* group = letterText->node().Get<CanvasGroup>()) group->SetAlpha(1);
    }
}

void WordLetterTile::SetBlank() {
    LetterTile::SetBlank();
    if (blankTileObj) blankTileObj->SetActive(true);
}

void WordLetterTile::SetShown() {
    LetterTile::SetShown();
    if (blankTileObj) blankTileObj->SetActive(false);
}

// The placeholder is left as it is and the tile's own background is hidden, so the letter appears
// directly on the placeholder.
void WordLetterTile::ShowAsHint(bool animate) {
    if (letterTileObj) letterTileObj->SetActive(true);
    if (bkgImage) bkgImage->node().SetActive(false);
    shownAsHint = true;
    if (letterText) letterText->SetColor(hintLetterColor);
    if (!animate || !letterText) return;
    Node& text = letterText->node();
    text.SetActive(true);
    // Growing and shrinking take half the time each: 0.4 seconds gives 0.2 up to a scale of 1.3
    // and 0.2 back to 1. The x tween's callback starts the way back for both axes.
    const float half = hintAnimDuration / 2;
    Eased(UIAnimation::Alpha(text, 0, 1, half)).Play();
    UIAnimation& growX = Eased(UIAnimation::ScaleX(text, 1, hintPulseScale, half));
    UIAnimation& growY = Eased(UIAnimation::ScaleY(text, 1, hintPulseScale, half));
    growX.ClearFinishedCallbacks();
    // Back to its size once it has grown.
    growX.AddFinishedCallback([half](Node& n) {
        Eased(UIAnimation::ScaleX(n, n.scale().x, 1, half)).Play();
        Eased(UIAnimation::ScaleY(n, n.scale().y, 1, half)).Play();
    });
    growX.Play();
    growY.Play();
}

void WordLetterTile::Show(int index) {
    if (letterTileObj) letterTileObj->SetActive(true);
    if (blankTileObj) blankTileObj->SetActive(false);
    if (!bkgImage) return;
    Node& bkg = bkgImage->node();
    bkg.SetActive(true);
    if (letterText) letterText->SetColor(letterColor);
    // A letter already shown as a hint stays visible while the background fades in; any other
    // waits for the fade to finish.
    if (letterText && !shownAsHint) letterText->node().SetActive(false);
    UIAnimation& fade = Eased(UIAnimation::Alpha(bkg, 0, 1, fadeAnimDuration));
    // Letters follow one another by their index: at 0.06 seconds apart, letter 3 starts after
    // 0.18.
    fade.startDelay = startDelay * float(index);
    fade.ClearFinishedCallbacks();
    Ref<Text> text = letterText;
    fade.AddFinishedCallback([text](Node&) {
        if (text) text->node().SetActive(true);
    });
    // Hidden right away, since a later letter's background would otherwise be visible during its
    // start delay.
    bkg.Get<CanvasGroup>()->SetAlpha(0);
    fade.Play();
}

}  // namespace zirra::wordblocks
