#pragma once

// Carries a scroll view's content smoothly to a position set from code: a request to show an item, or a pager's
// snap to a page. A drag by the player takes over at once and ends the glide.

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {
class ScrollView;
}

namespace zirra::home {

class ScrollGlide : public Component {
public:
    // The share of the way left that the content covers in a tenth of a second; 1 and above arrive at once.
    float speed = 0.55f;

    // `target` is the content's anchored position to reach.
    void GlideTo(Vec2 target);
    void Stop() { gliding_ = false; }
    bool gliding() const { return gliding_; }
    Vec2 target() const { return target_; }

protected:
    void Update() override;

private:
    ScrollView* View() const;
    Vec2 target_{0, 0};
    bool gliding_ = false;
};

}  // namespace zirra::home
