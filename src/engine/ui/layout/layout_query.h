#pragma once

// Reads a node's layout sizes from its sources, as the layouts see them.

#include "engine/ui/layout/layout_source.h"

namespace zirra {

class Node;

float LayoutMinSize(const Node& node, Axis axis);
// Never below the minimum.
float LayoutPreferredSize(const Node& node, Axis axis);
float LayoutFlexibleSize(const Node& node, Axis axis);
// Whether a `LayoutElement` on the node asks the layouts to leave it alone.
bool IgnoresLayout(const Node& node);

}  // namespace zirra
