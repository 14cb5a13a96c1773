/*
 * Runs the tap hint from one timer whose first half scales the hand and whose second half scales
 * the ring.
 */
#include "home/effects/hand_touch.h"

#include "engine/node.h"
#include "engine/time.h"
#include "engine/world.h"

namespace zirra::home {

void HandTouch::Reset() {
    time = 0;
    if (Node* hand = HandImage.get()) hand->SetScale(1);
    if (Node* pointer = PointerImage.get()) pointer->SetScale(0);
}

void HandTouch::Update() {
    // Gives the cycle its length: 0.25 / 0.6 + 0.75 / 0.5 is about 1.92 s.
    time += Component::time().deltaTime * (time < 0.25f ? 0.6f : 0.5f);
    if (time < 0.5f) {
        // Shrinks from about 1.25 to 0.625, where the hand stays until the reset.
        if (Node* hand = HandImage.get()) hand->SetScale(1.25f * (1 - time));
    } else if (time < 1) {
        if (Node* pointer = PointerImage.get()) pointer->SetScale(3 * time);
    } else {
        Reset();
    }
    world().KeepAwake();
}

}  // namespace zirra::home
