/*
 * Packs pictures into pages in rows called shelves: a picture goes to the right end of the first
 * suitable shelf on the current page, or opens a new shelf below the last one. When no height is
 * left, a new page becomes current and the old page's shelves are forgotten, so its gaps stay
 * unused.
 */
#include "platform/atlas.h"

#include <cstring>

namespace zirra {

namespace {
constexpr int kPadding = 1;  // keeps filtering from bleeding between neighbours
}

AtlasRegion Atlas::Place(int page, int x, int y, const uint32_t* rgba, int width, int height, int pitch) {
    TexturePage& p = store_.page(page);
    // `pitch` and the page's width count pixels, not bytes; only the length of the copy is in
    // bytes, four to a pixel.
    for (int row = 0; row < height; ++row)
        std::memcpy(&p.pixels[size_t(y + row) * p.width + x], rgba + size_t(row) * pitch, size_t(width) * 4);
    ++p.version;
    pixelsUsed_ += int64_t(width) * height;
    AtlasRegion r;
    r.page = page;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.u0 = float(x) / p.width;
    r.v0 = float(y) / p.height;
    r.u1 = float(x + width) / p.width;
    r.v1 = float(y + height) / p.height;
    return r;
}

void Atlas::Clear() {
    for (int page : pages_) store_.ReleasePage(page);
    pages_.clear();
    shelves_.clear();
    currentPage_ = -1;
    nextShelfY_ = 0;
    pixelsUsed_ = 0;
}

AtlasRegion Atlas::Add(const uint32_t* rgba, int width, int height, int pitch) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    // With 2048-pixel pages a side of 1024 is still shared and 1025 gets its own page. The current
    // page and its shelves stay in use.
    if (width > pageSize_ / 2 || height > pageSize_ / 2) {
        const int page = store_.AddPage(width, height);
        pages_.push_back(page);
        return Place(page, 0, 0, rgba, width, height, pitch);
    }
    const int w = width + kPadding, h = height + kPadding;
    for (Shelf& shelf : shelves_) {
        if (shelf.page != currentPage_ || h > shelf.height || shelf.x + w > pageSize_) continue;
        // A much taller shelf would waste its height on a small picture.
        if (shelf.height > h * 2 && h < 64) continue;
        const int x = shelf.x;
        shelf.x += w;
        return Place(shelf.page, x, shelf.y, rgba, width, height, pitch);
    }
    if (currentPage_ < 0 || nextShelfY_ + h > pageSize_) {
        currentPage_ = store_.AddPage(pageSize_, pageSize_);
        pages_.push_back(currentPage_);
        nextShelfY_ = 0;
        shelves_.clear();
    }
    shelves_.push_back({currentPage_, nextShelfY_, h, w});
    nextShelfY_ += h;
    return Place(currentPage_, 0, shelves_.back().y, rgba, width, height, pitch);
}

}  // namespace zirra
