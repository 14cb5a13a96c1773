#pragma once

// Texture pages in memory: atlases of glyphs and pictures, filled by the engine and uploaded by the window when
// their version changes. Pixels are RGBA, premultiplied by nothing, row by row from the top. A released page keeps
// its number, with no size and no pixels, until a new page takes the number; the window then drops its texture.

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
    // The number of a new page: the lowest released one, or the next.
    int AddPage(int width, int height, bool smooth = true) {
        int id = 0;
        while (id < pageCount() && !released(id)) ++id;
        if (id == pageCount()) pages_.push_back(std::make_unique<TexturePage>());
        TexturePage& page = *pages_[id];
        page.width = width;
        page.height = height;
        page.smooth = smooth;
        page.pixels.assign(size_t(width) * height, 0);
        ++page.version;
        return id;
    }
    // Frees the page's pixels. A batch that still names it draws nothing.
    void ReleasePage(int id) {
        if (id < 0 || id >= pageCount()) return;
        TexturePage& page = *pages_[id];
        page.width = page.height = 0;
        std::vector<uint32_t>().swap(page.pixels);
        ++page.version;
    }
    bool released(int id) const { return pages_[id]->width == 0; }
    TexturePage& page(int id) { return *pages_[id]; }
    const TexturePage& page(int id) const { return *pages_[id]; }
    int pageCount() const { return int(pages_.size()); }

private:
    std::vector<std::unique_ptr<TexturePage>> pages_;
};

}  // namespace zirra
