/*
 * Builds white shapes and a backdrop from SVG text, and a shadow from a painter that computes its
 * pixels. Functions with arguments look them up in their own static map through Cached, which
 * builds a sprite on a miss. Sliced shapes set a border that holds the whole curved part, so
 * stretching touches just the two-unit middle.
 */
#include "engine/draw/stock_art.h"

#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>

namespace zirra::art {

namespace {

// Sprites made once per set of arguments, so that equal art shares its pixels.
template <class Key, class Make>
Sprite Cached(std::map<Key, Sprite>& cache, const Key& key, Make&& make) {
    // Entries are never removed, so each new set of arguments keeps its art until the program
    // ends.
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    return it->second;
}

std::string RoundedRectSvg(float width, float height, float radius) {
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<rect width="{0}" height="{1}" rx="{2}" ry="{2}" fill="#ffffff"/></svg>)svg",
        width, height, radius);
}

// The signed distance from `p` to a rounded rectangle centred on the origin with half-size `half` and corner
// `radius`: negative inside.
float RoundedRectDistance(float px, float py, float halfX, float halfY, float radius) {
    // q is the offset from the centre of the nearest corner arc. With half-size 10 and radius 4,
    // the point (10, 0) gives q = (4, -6) and distance 4 + 0 - 4 = 0, on the edge; (10, 10) gives
    // about 1.66, outside the rounding.
    const float qx = std::abs(px) - halfX + radius, qy = std::abs(py) - halfY + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

Sprite RoundedRect(float radius) {
    static std::map<float, Sprite> cache;
    // Clamped before the lookup, so negative radii share the entry for 0.
    radius = std::max(radius, 0.f);
    return Cached(cache, radius, [&] {
        // Two units of straight edge between the corners are all the middle slice needs.
        const float side = 2 * radius + 2;
        return Sprite::FromSvg(fmt::format("rounded_rect_{}", radius), RoundedRectSvg(side, side, radius),
                               {radius, radius, radius, radius}, {side, side});
    });
}

Sprite Capsule(float height) {
    static std::map<float, Sprite> cache;
    height = std::max(height, 1.f);
    return Cached(cache, height, [&] {
        // Height 40 gives radius 20 and width 42: two half-circle ends and 2 units between them to
        // stretch. The top and bottom borders are 0, as the sides are straight only along the
        // length.
        const float radius = height / 2, width = height + 2;
        return Sprite::FromSvg(fmt::format("capsule_{}", height), RoundedRectSvg(width, height, radius),
                               {radius, 0, radius, 0}, {width, height});
    });
}

Sprite Circle() {
    static const Sprite circle = Sprite::FromSvg(
        "circle", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg"
                  R"svg(<circle cx="32" cy="32" r="32" fill="#ffffff"/></svg>)svg");
    return circle;
}

Sprite SoftShadow(float radius, float blur) {
    static std::map<std::pair<float, float>, Sprite> cache;
    radius = std::max(radius, 0.f);
    // The fade divides by 2 * blur, so blur must stay above zero.
    blur = std::max(blur, 0.5f);
    return Cached(cache, std::pair{radius, blur}, [&] {
        const float edge = radius + 2 * blur;
        const float side = 2 * edge + 2;
        // Captures by value because the art stores the painter and calls it after this function
        // has returned.
        auto paint = [radius, blur, side](int width, int height) {
            RgbaImage image(width, height);
            const float kx = side / float(width), ky = side / float(height);
            const float half = side / 2 - blur;  // the shape's edge lies `blur` inside the art's edge
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const float px = (x + 0.5f) * kx - side / 2, py = (y + 0.5f) * ky - side / 2;
                    // Radius 10 and blur 4 give edge 18, side 38, half 15 and corner radius 14.
                    // The arcs then start 1 unit from the centre, where the border ends, and the
                    // art's edge lies at d = 4, where alpha reaches 0.
                    const float d = RoundedRectDistance(px, py, half, half, radius + blur);
                    // Full inside `blur` from the edge, nothing at `blur` outside it, smooth between.
                    const float t = std::clamp(0.5f - d / (2 * blur), 0.f, 1.f);
                    const float a = t * t * (3 - 2 * t);
                    image.at(x, y) = RgbaImage::Pack(255, 255, 255, uint8_t(a * 255 + 0.5f));
                }
            return image;
        };
        return Sprite::FromPainter(fmt::format("soft_shadow_{}_{}", radius, blur), {side, side}, paint,
                                   {edge, edge, edge, edge});
    });
}

Sprite Backdrop(uint32_t top, uint32_t bottom) {
    static std::map<std::pair<uint32_t, uint32_t>, Sprite> cache;
    return Cached(cache, std::pair{top, bottom}, [&] {
        // Discs placed by hand: large, pale and partly off the edges, as in the look.
        struct Disc {
            int x, y, r;
            float opacity;
        };
        static constexpr Disc kDiscs[] = {{980, 160, 260, 0.08f},  {90, 620, 200, 0.07f},    {860, 1080, 150, 0.06f},
                                          {180, 1500, 300, 0.07f}, {1000, 1800, 220, 0.08f}, {560, 380, 90, 0.05f}};
        // The raw strings need the svg delimiter: the bracket and quote that end the url(#g)
        // attribute would close a plain one.
        std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)svg"
            R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
            R"svg(<stop offset="0" stop-color="#{:06X}"/><stop offset="1" stop-color="#{:06X}"/></linearGradient></defs>)svg"
            R"svg(<rect width="1080" height="1920" fill="url(#g)"/>)svg",
            top & 0xFFFFFF, bottom & 0xFFFFFF);
        for (const Disc& d : kDiscs)
            svg += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" fill="#ffffff" fill-opacity="{}"/>)svg", d.x, d.y,
                               d.r, d.opacity);
        svg += "</svg>";
        return Sprite::FromSvg(fmt::format("backdrop_{:06X}_{:06X}", top, bottom), std::move(svg));
    });
}

}  // namespace zirra::art
