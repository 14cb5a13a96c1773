#pragma once

// A piece of art that images draw: its name, its native size in canvas units, the border that a sliced image
// keeps unscaled, and how its pixels are made (an SVG document or a painter in code). A sprite is a value that
// shares its art; the pixels are made by the art library when first drawn, at the size they are drawn at.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "platform/rgba_image.h"

namespace zirra {

// Paints art at exactly `width` x `height` pixels.
using ArtPainter = std::function<RgbaImage(int width, int height)>;

struct Art {
    std::string name;
    Vec2 size{0, 0};
    // Left, bottom, right, top, in the same units as `size`.
    std::array<float, 4> border{0, 0, 0, 0};
    // One of the two sources: the document, or the painter.
    std::string svg;
    ArtPainter painter;
    // Pixels made per pixel drawn. Soft art (gradients, blurred shapes) looks the same made smaller and smoothed
    // up, and costs a fraction of the time and memory.
    float detail = 1;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Art> art) : art_(std::move(art)) {}
    // Art from an SVG document; its native size is the document's own unless given.
    static Sprite FromSvg(std::string name, std::string svg, std::array<float, 4> border = {0, 0, 0, 0},
                          Vec2 size = {0, 0});
    static Sprite FromPainter(std::string name, Vec2 size, ArtPainter painter,
                              std::array<float, 4> border = {0, 0, 0, 0});

    explicit operator bool() const { return art_ != nullptr; }
    const Art* art() const { return art_.get(); }
    const std::string& name() const;
    Vec2 size() const { return art_ ? art_->size : Vec2{0, 0}; }
    const std::array<float, 4>& border() const;
    bool hasBorder() const;
    // The same art, not merely equal art.
    bool operator==(const Sprite& other) const { return art_ == other.art_; }

private:
    std::shared_ptr<const Art> art_;
};

}  // namespace zirra
