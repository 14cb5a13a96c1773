#pragma once

// Packs small pictures (glyphs, icons, art raster at its size on screen) into shared texture pages, so that a
// screen draws in few batches. Pictures larger than a quarter page get a page of their own.

#include <cstdint>
#include <vector>

#include "platform/texture_store.h"

namespace zirra {

struct AtlasRegion {
    int page = -1;
    int x = 0, y = 0, width = 0, height = 0;  // pixels on the page
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;     // the same as texture coordinates, (u0, v0) at the top left
    bool valid() const { return page >= 0; }
};

class Atlas {
public:
    explicit Atlas(TextureStore& store, int pageSize = 2048) : store_(store), pageSize_(pageSize) {}

    // Copies `rgba` (rows from the top, `pitch` pixels apart) into a page. An empty picture gives an invalid region.
    AtlasRegion Add(const uint32_t* rgba, int width, int height, int pitch);
    // Releases every page this atlas made and starts afresh. Regions handed out before no longer draw: the caller
    // makes sure nothing keeps one (the session clears between scenes, when the old scene's nodes are gone).
    void Clear();
    TextureStore& store() { return store_; }
    // The number of pixels handed out, for the memory figures.
    int64_t pixelsUsed() const { return pixelsUsed_; }

private:
    struct Shelf {
        int page, y, height, x;
    };
    AtlasRegion Place(int page, int x, int y, const uint32_t* rgba, int width, int height, int pitch);

    TextureStore& store_;
    int pageSize_;
    int currentPage_ = -1;
    int nextShelfY_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<int> pages_;  // every page made since the last Clear
    int64_t pixelsUsed_ = 0;
};

}  // namespace zirra
