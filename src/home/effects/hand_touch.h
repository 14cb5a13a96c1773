#pragma once

// The tap hint: a hand that shrinks as if pressing, then a pointer ring that grows from under it, over and over
// (a cycle of about 1.92 s).

#include "engine/component.h"

namespace zirra {
class Graphic;
}

namespace zirra::home {

class HandTouch final : public Component {
public:
    Ref<Node> HandImage, PointerImage;
    float time = 0;

protected:
    void OnEnable() override { Reset(); }
    // Again once the scene has handed in the pictures.
    void Start() override { Reset(); }
    void Update() override;

private:
    void Reset();
};

}  // namespace zirra::home
