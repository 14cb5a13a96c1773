/*
 * Turns a biome's two colour strings and its index into an SVG picture. The strings are parsed
 * into 0 to 255 channels, mixed with white or a dark ink, and written back as hex into the SVG
 * text that the sprite is made from. `SkyTop` and the backdrop's gradient take their top colour
 * from the same helper, so the plain sky above the picture meets it without a seam.
 */
#include "scenes/idle/idle_battle_art.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zirra::battle_art {

namespace {

// Channels run from 0 to 255 here, unlike the `Color` that `SkyTop` returns, which runs from 0 to
// 1.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

// Reads the seven-character `#RRGGBB` form: "#FF8000" gives 255, 128, 0. Another length or a
// missing `#` gives mid grey, 128 in each channel.
Rgb Parse(const std::string& hex) {
    unsigned value = 0x808080;
    if (hex.size() == 7 && hex[0] == '#') value = unsigned(std::strtoul(hex.c_str() + 1, nullptr, 16));
    return {float((value >> 16) & 0xFF), float((value >> 8) & 0xFF), float(value & 0xFF)};
}

// `a` moved toward `b` by `k` (0 to 1).
Rgb Mix(Rgb a, Rgb b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
}

std::string Hex(Rgb c) {
    auto byte = [](float v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// Weighted brightness out of 255. The weights add up to 1, so grey 128 scores 128 and counts as
// light.
bool Dark(Rgb c) {
    return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f < 110;
}

// A dark sky is lifted 5% toward white, a light one 35%: grey 128 becomes about 172.
Rgb SkyTopRgb(const idle::BiomeInfo& biome) {
    const Rgb top = Parse(biome.top);
    return Mix(top, {255, 255, 255}, Dark(top) ? 0.05f : 0.35f);
}

}  // namespace

Color SkyTop(const idle::BiomeInfo& biome) {
    const Rgb c = SkyTopRgb(biome);
    return {c.r / 255, c.g / 255, c.b / 255, 1};
}

Sprite BiomeBackdrop(const idle::BiomeInfo& biome, int index) {
    const Rgb white{255, 255, 255}, ink{27, 21, 51};
    const Rgb top = Parse(biome.top), bottom = Parse(biome.bottom);
    // The hills' crests wander from biome to biome.
    const float a = 470 + 60 * std::sin(float(index) * 1.9f), b = 520 + 50 * std::cos(float(index) * 1.3f);
    // SVG's y grows downward, so these are depths from the top: index 0 gives 470, 570, 640 and
    // 650. Only the index moves them, so a biome keeps its hills on every drawing.
    const float c = 640 + 30 * std::sin(float(index) * 2.7f), d = 610 + 40 * std::cos(float(index) * 0.7f);
    const bool night = Dark(top);
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1000" viewBox="0 0 1080 1000">
<defs>
<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{sky0}"/><stop offset="1" stop-color="{sky1}"/></linearGradient>
<linearGradient id="ground" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{g0}"/><stop offset="1" stop-color="{g1}"/></linearGradient>
<radialGradient id="glow"><stop offset="0" stop-color="{sun}" stop-opacity="0.55"/><stop offset="1" stop-color="{sun}" stop-opacity="0"/></radialGradient>
</defs>
<rect width="1080" height="1000" fill="url(#sky)"/>
<circle cx="820" cy="210" r="230" fill="url(#glow)"/>
<circle cx="820" cy="210" r="105" fill="{sun}"/>
<ellipse cx="230" cy="170" rx="150" ry="40" fill="#FFFFFF" opacity="0.35"/>
<ellipse cx="330" cy="140" rx="90" ry="34" fill="#FFFFFF" opacity="0.35"/>
<path d="M0 {a:.0f} C 180 {a2:.0f} 360 {b2:.0f} 560 {b:.0f} S 900 {a2:.0f} 1080 {b:.0f} L 1080 1000 L 0 1000 Z" fill="{far}"/>
<path d="M0 {c:.0f} C 240 {c2:.0f} 480 {d2:.0f} 700 {d:.0f} S 980 {c2:.0f} 1080 {c:.0f} L 1080 1000 L 0 1000 Z" fill="url(#ground)"/>
<ellipse cx="760" cy="800" rx="260" ry="40" fill="{shade}" opacity="0.35"/>
<ellipse cx="260" cy="820" rx="300" ry="44" fill="{shade}" opacity="0.3"/>
</svg>)svg",
        fmt::arg("sky0", Hex(SkyTopRgb(biome))), fmt::arg("sky1", Hex(top)), fmt::arg("g0", Hex(bottom)),
        fmt::arg("g1", Hex(Mix(bottom, ink, 0.35f))), fmt::arg("sun", night ? "#F4F1FF" : "#FFF3B0"),
        fmt::arg("far", Hex(Mix(Mix(top, bottom, 0.5f), white, 0.15f))), fmt::arg("shade", Hex(Mix(bottom, ink, 0.6f))),
        fmt::arg("a", a), fmt::arg("a2", a - 90), fmt::arg("b", b), fmt::arg("b2", b + 70), fmt::arg("c", c),
        fmt::arg("c2", c - 70), fmt::arg("d", d), fmt::arg("d2", d + 50));
    return Sprite::FromSvg(fmt::format("biome {}", index), svg);
}

}  // namespace zirra::battle_art
