/*
 * Swaps pages in and out by tweening either the opacity of a page's canvas group or its x
 * position. A show stores its data, starts the transition, refits the safe area and then calls the
 * hook. A hide only starts the transition and calls its hook. Both hooks run as the tween begins,
 * not when it ends.
 */
#include "framework/ui/screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

void AdjustRectTransformForSafeArea::AdjustScreen() {
    const Display* display = world().services().Get<Display>();
    Canvas* canvas = node().GetInParent<Canvas>();
    if (!display || !canvas || canvas->scaleFactor() <= 0) return;
    const float k = 1 / canvas->scaleFactor();
    const Rect& safe = display->safeArea;
    // The safe area is measured from the bottom in pixels and divided by the canvas scale. With
    // height 2400, y 60, safe height 2240 and scale 2, the insets are 100 above and 60 below,
    // giving offsets of -50 and 30.
    const float insetAbove = float(display->height) - (safe.y + safe.height);
    const float insetBelow = safe.y;
    Node& n = node();
    n.SetOffsets({n.offsetMin().x, insetBelow * k}, {n.offsetMax().x, -insetAbove * k});
}

void Screen::Show(bool back, bool immediate, const ScreenData& data) {
    // Going back passes empty data, so the screen keeps what it last received.
    if (!back) data_ = data;
    Transition(true, back, immediate);
    AdjustScreen();
    OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
    Transition(false, back, immediate);
    OnHiding();
}

void Screen::SetVisibility(bool visible) {
    CanvasGroup& group = CG();
    group.SetAlpha(visible ? 1.f : 0.f);
    group.SetInteractable(visible);
    group.blocksRaycasts = visible;
}

void Screen::Transition(bool show, bool back, bool immediate) {
    const TransitionInfo& info = show ? showTransition : hideTransition;
    // A transition still running the other way (an immediate hide just before this show) would finish after this
    // one and undo it: the screen's own tweens go first.
    for (UIAnimation* running : node().GetAll<UIAnimation>())
        if ((running->type == UIAnimation::Type::Alpha || running->type == UIAnimation::Type::PositionX) &&
            !running->isDestroyed())
            running->DestroyAnimation();
    if (!info.animate) {
        SetVisibility(show);
    } else {
        SetVisibility(true);
        const float duration = immediate ? 0.f : info.animationDuration;
        UIAnimation* tween = nullptr;
        if (info.animationType == TransitionInfo::Type::Fade) {
            tween = &UIAnimation::Alpha(CG(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration);
        } else {
            // At width 1080 a forward switch shows from 1080 to 0 and hides from 0 to -1080; going
            // back mirrors both.
            const float w = node().size().x;
            float from = 0, to = 0;
            if (show)
                from = back ? -w : w;
            else
                to = back ? w : -w;
            tween = &UIAnimation::PositionX(node(), from, to, duration);
        }
        tween->style = info.animationStyle;
        tween->animationCurve = info.animationCurve;
        tween->startOnFirstFrame = true;
        if (!show) {
            Ref<Screen> self = this;
            tween->AddFinishedCallback([self](Node&) {
                if (self) self->SetVisibility(false);
            });
        }
        tween->Play();
        // Even a zero-length tween finishes only on a later update, so an immediate hide cannot
        // wait for the callback.
        if (immediate && !show) SetVisibility(false);
    }
    if (info.onTransition) info.onTransition();
}

}  // namespace zirra
