/*
 * Builds immutable shared art from an SVG document or a painter, and answers queries on a sprite
 * without art with static empty values. Bad input is logged and yields an empty sprite, which
 * tests false.
 */
#include "engine/draw/sprite.h"

#include "platform/log.h"
#include "platform/svg.h"

namespace zirra {

namespace {
// Lives as long as the program, so name() can return a reference even when there is no art.
const std::string kNoName;
constexpr std::array<float, 4> kNoBorder{0, 0, 0, 0};
}  // namespace

Sprite Sprite::FromSvg(std::string name, std::string svg, std::array<float, 4> border, Vec2 size) {
    // One side that is not positive discards both: {200, 0} takes the document's full natural
    // size, not a width of 200.
    if (size.x <= 0 || size.y <= 0) {
        const SvgSize natural = SvgNaturalSize(svg);
        size = {natural.width, natural.height};
    }
    if (size.x <= 0 || size.y <= 0) {
        LogError("art {}: the SVG document gives no size", name);
        return {};
    }
    auto art = std::make_shared<Art>();
    art->name = std::move(name);
    art->size = size;
    art->border = border;
    art->svg = std::move(svg);
    return Sprite(std::move(art));
}

Sprite Sprite::FromPainter(std::string name, Vec2 size, ArtPainter painter, std::array<float, 4> border) {
    if (!painter || size.x <= 0 || size.y <= 0) {
        LogError("art {}: no painter or no size", name);
        return {};
    }
    auto art = std::make_shared<Art>();
    art->name = std::move(name);
    art->size = size;
    art->border = border;
    art->painter = std::move(painter);
    return Sprite(std::move(art));
}

const std::string& Sprite::name() const {
    return art_ ? art_->name : kNoName;
}
const std::array<float, 4>& Sprite::border() const {
    return art_ ? art_->border : kNoBorder;
}
bool Sprite::hasBorder() const {
    const auto& b = border();
    return b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0;
}

}  // namespace zirra
