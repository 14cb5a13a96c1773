#include "platform/svg.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace zirra {

namespace {

// The value of attribute `name` in the opening tag `tag`, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by a space, followed by '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const char quote = tag[p];
        const size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// Reads the number at the start of `text` and moves past it and the separators after it. Units such as "px" are
// taken as the document's own units.
bool ReadNumber(std::string_view& text, float& value) {
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{}) return false;
    text.remove_prefix(size_t(end - text.data()));
    while (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return true;
}

}  // namespace

SvgSize SvgNaturalSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return {};
    const size_t close = svg.find('>', open);
    const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.npos : close - open);
    SvgSize size;
    std::string_view w = Attribute(tag, "width"), h = Attribute(tag, "height");
    // A percentage says nothing about the document's own size.
    if (w.find('%') == w.npos && h.find('%') == h.npos && ReadNumber(w, size.width) && ReadNumber(h, size.height) &&
        size.width > 0 && size.height > 0)
        return size;
    std::string_view box = Attribute(tag, "viewBox");
    float x = 0, y = 0;
    size = {};
    if (ReadNumber(box, x) && ReadNumber(box, y) && ReadNumber(box, size.width) && ReadNumber(box, size.height) &&
        size.width > 0 && size.height > 0)
        return size;
    return {};
}

RgbaImage RasteriseSvg(std::string_view svg, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Nothing else is worth handing to the rasteriser, which also leaks on some broken documents.
    if (SvgNaturalSize(svg).width <= 0) {
        LogError("SVG art declares no size: {:.40}", svg);
        return {};
    }
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!source) {
        LogError("SVG art: {}", SDL_GetError());
        return {};
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!raw) {
        LogError("SVG art could not be read: {}", IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        LogError("SVG art: {}", SDL_GetError());
        return {};
    }
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&image.at(0, row), static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

AtlasRegion AddSvg(Atlas& atlas, std::string_view svg, int width, int height) {
    const RgbaImage image = RasteriseSvg(svg, width, height);
    if (image.empty()) return {};
    return atlas.Add(image.pixels.data(), image.width, image.height, image.width);
}

}  // namespace zirra
