#pragma once

// The framework's own tween: one component drives one property of its node (a position axis, a scale axis, the
// rotation, the width, the height, a graphic's colour or a canvas group's alpha) from a start value to an end
// value, with easing, a start delay, looping and a finished callback. Screens, popups, lists and coins move by it.
//
// The factories hand out at most one live component per node and property: asking again reuses it, keeping its
// style, loops, delay and callbacks, and replacing only its duration, its values and whether it goes when done.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

class Graphic;
class CanvasGroup;
class Text;

class UIAnimation : public Component {
public:
    enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };
    using FinishedCallback = std::function<void(Node&)>;

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    Curve animationCurve;
    float elapsedTime = 0;
    float fromValue = 0, toValue = 0;
    zirra::Color fromColor = colors::White, toColor = colors::White;
    bool destroyOnFinish = false;
    // An alpha run then finds its canvas group at Play: a node without one gets one that lets presses through,
    // and it goes again with the animation.
    bool addCanvasGroupAtPlay = false;

    bool IsPlaying() const { return isPlaying_; }
    bool isDestroyed() const { return isDestroyed_; }
    // Called with the animation's node when a run that does not loop ends. Several may be added.
    void AddFinishedCallback(FinishedCallback callback) { onFinished_.push_back(std::move(callback)); }
    void ClearFinishedCallbacks() { onFinished_.clear(); }

    void Play();
    // Freezes the property where it is; a pending delayed start still fires.
    void Stop() { isPlaying_ = false; }
    // Restarts the run without taking targets or start values again: the step a delayed start takes.
    void PlayAnimation();
    void DestroyAnimation();

    // The eased fraction of the run at `time` seconds.
    float GetLerpT(float time) const;
    void UpdateAnimation(float time);

    // --- On a node ---
    static UIAnimation& GetUIAnimation(Node& node, Type type);
    static UIAnimation& CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom);
    static UIAnimation& CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to,
                                        float duration);
    static UIAnimation& CreateColorAnimation(Node& node, bool useCurrentFrom, zirra::Color from, zirra::Color to,
                                             float duration);
    static void DestroyAllAnimations(Node& node);
    static void PlayAllById(Node& node, std::string_view id);
    static void StopAllById(Node& node, std::string_view id);
    // The first of that type, even one already marked destroyed.
    static UIAnimation* GetAnimation(Node& node, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(Node& node, std::string_view id);

    // --- Per property; none of these plays: set the options, then call Play() ---
    static UIAnimation& PositionX(Node& rect, float to, float duration);
    static UIAnimation& PositionX(Node& rect, float from, float to, float duration);
    static UIAnimation& PositionY(Node& rect, float to, float duration);
    static UIAnimation& PositionY(Node& rect, float from, float to, float duration);
    static UIAnimation& ScaleX(Node& rect, float to, float duration);
    static UIAnimation& ScaleX(Node& rect, float from, float to, float duration);
    static UIAnimation& ScaleY(Node& rect, float to, float duration);
    static UIAnimation& ScaleY(Node& rect, float from, float to, float duration);
    static UIAnimation& RotationZ(Node& rect, float to, float duration);
    static UIAnimation& RotationZ(Node& rect, float from, float to, float duration);
    static UIAnimation& Width(Node& rect, float to, float duration);
    static UIAnimation& Width(Node& rect, float from, float to, float duration);
    static UIAnimation& Height(Node& rect, float to, float duration);
    static UIAnimation& Height(Node& rect, float from, float to, float duration);
    // A canvas group is added to the node first when it has none.
    static UIAnimation& Alpha(Node& node, float to, float duration);
    static UIAnimation& Alpha(Node& node, float from, float to, float duration);
    static UIAnimation& Alpha(CanvasGroup& group, float to, float duration);
    static UIAnimation& Alpha(CanvasGroup& group, float from, float to, float duration);
    static UIAnimation& Color(Graphic& graphic, zirra::Color to, float duration);
    static UIAnimation& Color(Graphic& graphic, zirra::Color from, zirra::Color to, float duration);

    // Cross-fades a label to a new text: half the time out, the text replaced, half the time in.
    static void SwapText(Text& label, std::string text, float duration);

    static const char* TypeName(Type type);

protected:
    void Start() override;
    void Update() override;

private:
    bool Init();
    bool Check() const;
    float ReadValue() const;
    void SetValue(float t);
    Routine DelayedStart(float delay);
    static UIAnimation& Factory(Node& node, Type type, float duration, float to);
    static UIAnimation& Factory(Node& node, Type type, float duration, float from, float to);

    bool isPlaying_ = false;
    bool isDestroyed_ = false;
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> canvasGroup_;
    Ref<CanvasGroup> addedCanvasGroup_;
    std::vector<FinishedCallback> onFinished_;
};

}  // namespace zirra
