#pragma once

// The idle scene's small view components: paged texts, a pulsing outline, the talent zoom, the team view's
// background taken from the battle's, a list that opens at its top, a sprite that fills the screen, and the
// letterbox of the scene's cameras.

#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace zirra {

class Camera;
class Image;
class SpriteRenderer;

// Shows one of `textObjects` at a time, `currentIndex` first; the pages wrap round.
class TextManager final : public Component {
public:
    std::vector<Ref<Node>> textObjects;
    int currentIndex = 0;

    void SetActiveText(int index);
    void ActivateNextText();
    void ActivatePreviousText();

protected:
    void Start() override { SetActiveText(currentIndex); }
};

// Pulses the opacity of an outline picture, colour otherwise unchanged, until `stopOutline`.
class PulsateOutline final : public Component {
public:
    Ref<Image> outlinedSpriteRenderer;
    float pulseSpeed = 1;  // radians a second
    bool stopOutline = false;

protected:
    void Start() override;
    void Update() override;

private:
    double startTime_ = 0;
    bool ready_ = false;
};

// Scales `targetObject` up or down by a quarter a press, each axis within its bounds.
class Talent_Size_Change final : public Component {
public:
    Ref<Node> targetObject;
    float maxScale = 2, minScale = 0.5f;

    void ScaleUp();
    void ScaleDown();
};

// On being shown, the team's background takes the picture the battle's background shows now.
class ChangeBackgroundTeam final : public Component {
public:
    Ref<Image> gameplayBackground, teamBackground;

protected:
    void OnEnable() override;
};

// On being shown, the scroll view on the same node scrolls to its top.
class FixScrollActiveTeam final : public Component {
protected:
    void OnEnable() override;
};

// At the start, scales its node so that `sr` fills the first camera's view of the window.
class ScaleToFitScreen final : public Component {
public:
    Ref<SpriteRenderer> sr;

protected:
    void Start() override;
};

// Boxes every camera's viewport to `targetAspect` (width over height), at the start and every frame, so the
// world shows in that shape whatever the window's. Cameras left unset at the start are the scene's own.
class Letterbox final : public Component {
public:
    std::vector<Ref<Camera>> targetCameras;
    float targetAspect = 9.f / 16;

    void UpdateLetterbox();

protected:
    void Start() override;
    void Update() override { UpdateLetterbox(); }
};

}  // namespace zirra
