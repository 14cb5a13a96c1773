/*
 * Scales by the smallest of 1 and both side ratios: 200 x 100 inside 100 x 100 gives 0.5.
 */
#include "wordconnect/helpers/scale_to_fit.h"

#include <algorithm>

#include "engine/node.h"

namespace zirra::wordconnect {

void ScaleToFit::OnRectChanged() {
    const Node* parent = node().parent();
    if (!parent) return;
    const Vec2 own = node().size(), room = parent->size();
    // A zero side would divide by zero.
    if (own.x <= 0 || own.y <= 0) return;
    node().SetScale(std::min({1.f, room.x / own.x, room.y / own.y}));
}

}  // namespace zirra::wordconnect
