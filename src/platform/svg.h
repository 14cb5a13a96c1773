#pragma once

// SVG art made into pixels: a document rasterised at the size it is shown at, so that its edges stay smooth at
// every scale.

#include <string_view>

#include "platform/atlas.h"
#include "platform/rgba_image.h"

namespace zirra {

// The size a document declares for itself (its width and height, else its view box), in its own units; zero
// when it declares neither.
struct SvgSize {
    float width = 0, height = 0;
};
SvgSize SvgNaturalSize(std::string_view svg);

// Rasterises `svg` to fit within `width` x `height` pixels, keeping its proportions. A document that declares
// no size, or cannot be read, is logged and gives an empty picture.
RgbaImage RasteriseSvg(std::string_view svg, int width, int height);

// The same, straight into the atlas; an invalid region when the document is unreadable.
AtlasRegion AddSvg(Atlas& atlas, std::string_view svg, int width, int height);

}  // namespace zirra
