#pragma once

// Texture pages in memory: atlases of glyphs and pictures, filled by the engine and uploaded by the window when
// their version changes. Pixels are RGBA, premultiplied by nothing, row by row from the top.

#include <cstdint>
#include <memory>
#include <vector>

namespace zirra {

struct TexturePage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR in memory order R, G, B, A
    uint64_t version = 1;          // bumped on every change
    bool smooth = true;            // filtered when scaled
};

class TextureStore {
public:
    int AddPage(int width, int height, bool smooth = true) {
        auto page = std::make_unique<TexturePage>();
        page->width = width;
        page->height = height;
        page->smooth = smooth;
        page->pixels.assign(size_t(width) * height, 0);
        pages_.push_back(std::move(page));
        return int(pages_.size()) - 1;
    }
    TexturePage& page(int id) { return *pages_[id]; }
    const TexturePage& page(int id) const { return *pages_[id]; }
    int pageCount() const { return int(pages_.size()); }

private:
    std::vector<std::unique_ptr<TexturePage>> pages_;
};

}  // namespace zirra
