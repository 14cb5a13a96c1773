#include "home/lists/scroll_glide.h"

#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/world.h"

namespace zirra::home {

namespace {
// Closer than this, in canvas units, the content is put on its target.
constexpr float kArrived = 0.5f;
}  // namespace

ScrollView* ScrollGlide::View() const {
    return node().Get<ScrollView>();
}

void ScrollGlide::GlideTo(Vec2 target) {
    target_ = target;
    gliding_ = true;
    if (ScrollView* view = View()) view->StopMovement();
    if (speed >= 1) Update();
}

void ScrollGlide::Update() {
    if (!gliding_) return;
    ScrollView* view = View();
    Node* content = view ? view->content.get() : nullptr;
    if (!content || view->dragging()) {
        gliding_ = false;
        return;
    }
    // Frame-rate independent: the remaining distance shrinks by the same factor every tenth of a second.
    const float keep = speed >= 1 ? 0 : std::pow(1 - speed, time().unscaledDeltaTime * 10);
    const Vec2 now = content->anchoredPosition();
    Vec2 next = target_ + (now - target_) * keep;
    if (std::abs(next.x - target_.x) < kArrived && std::abs(next.y - target_.y) < kArrived) {
        next = target_;
        gliding_ = false;
    }
    content->SetAnchoredPosition(next);
    view->StopMovement();
    world().KeepAwake();  // the host draws every frame of the glide
}

}  // namespace zirra::home
