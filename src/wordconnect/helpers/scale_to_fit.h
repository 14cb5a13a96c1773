#pragma once

// Shrinks its node to fit inside its parent whenever the node's size changes, keeping its proportions; it never
// grows a node past its own size.

#include "engine/component.h"

namespace zirra::wordconnect {

class ScaleToFit : public Component {
protected:
    void Awake() override { WatchRect(); }
    void OnRectChanged() override;
};

}  // namespace zirra::wordconnect
