#include "engine/ui/image_geometry.h"

#include <cmath>
#include <numbers>

namespace zirra {

namespace {

// A quad over `part` of `rect`, both as fractions of the picture (y upwards).
void AddFraction(Mesh& mesh, const Rect& rect, const ArtTexture& texture, Vec2 lo, Vec2 hi, Color color) {
    const Vec2 a{rect.x + rect.width * lo.x, rect.y + rect.height * lo.y};
    const Vec2 b{rect.x + rect.width * hi.x, rect.y + rect.height * hi.y};
    const Vec2 corners[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
    const Vec2 uvs[4] = {texture.Uv({lo.x, lo.y}), texture.Uv({lo.x, hi.y}), texture.Uv({hi.x, hi.y}),
                         texture.Uv({hi.x, lo.y})};
    mesh.AddQuad(corners, uvs, color);
}

// The point where a ray from the centre of the square [-1, 1]² at `angle` (radians, anticlockwise from the
// right) leaves it.
Vec2 SquareEdge(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void AddWholeImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, Color color) {
    mesh.SetTexture(texture.page);
    AddFraction(mesh, rect, texture, {0, 0}, {1, 1}, color);
}

void AddSlicedImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, std::array<float, 4> border,
                    std::array<float, 4> uvBorder, bool fillCenter, Color color) {
    // Borders that do not fit shrink together, keeping their proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float span = axis == 0 ? rect.width : rect.height;
        const float sum = border[axis] + border[axis + 2];
        if (sum > span && sum > 0) {
            const float k = std::max(0.f, span) / sum;
            border[axis] *= k;
            border[axis + 2] *= k;
        }
    }
    const float xs[4] = {rect.x, rect.x + border[0], rect.x + rect.width - border[2], rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border[1], rect.y + rect.height - border[3], rect.y + rect.height};
    const float us[4] = {0, uvBorder[0], 1 - uvBorder[2], 1};
    const float vs[4] = {0, uvBorder[1], 1 - uvBorder[3], 1};
    mesh.SetTexture(texture.page);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            const Vec2 corners[4] = {{xs[column], ys[row]},
                                     {xs[column], ys[row + 1]},
                                     {xs[column + 1], ys[row + 1]},
                                     {xs[column + 1], ys[row]}};
            const Vec2 uvs[4] = {texture.Uv({us[column], vs[row]}), texture.Uv({us[column], vs[row + 1]}),
                                 texture.Uv({us[column + 1], vs[row + 1]}), texture.Uv({us[column + 1], vs[row]})};
            mesh.AddQuad(corners, uvs, color);
        }
}

void AddFilledImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, FillMethod method, int origin,
                    bool clockwise, float amount, Color color) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    mesh.SetTexture(texture.page);
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == int(FillOrigin::Right))
                AddFraction(mesh, rect, texture, {1 - amount, 0}, {1, 1}, color);
            else
                AddFraction(mesh, rect, texture, {0, 0}, {amount, 1}, color);
            return;
        case FillMethod::Vertical:
            if (origin == int(FillOrigin::Top))
                AddFraction(mesh, rect, texture, {0, 1 - amount}, {1, 1}, color);
            else
                AddFraction(mesh, rect, texture, {0, 0}, {1, amount}, color);
            return;
        case FillMethod::Radial360:
            break;
    }
    if (amount >= 1) {
        AddFraction(mesh, rect, texture, {0, 0}, {1, 1}, color);
        return;
    }
    // A fan from the centre through the edge of the square: where the sweep begins, each corner it passes, and
    // where it ends. The region is star-shaped about the centre, so the fan covers it exactly.
    constexpr float kPi = std::numbers::pi_v<float>;
    const float start = (std::clamp(origin, 0, 3) - 1) * kPi * 0.5f;  // bottom, right, top, left
    const float sweep = amount * 2 * kPi;
    const float sign = clockwise ? -1.f : 1.f;
    std::vector<Vec2> rim{SquareEdge(start)};
    // Corners lie at odd multiples of 45 degrees; the first one after the start is 45 degrees away.
    for (float passed = kPi * 0.25f; passed < sweep; passed += kPi * 0.5f)
        rim.push_back(SquareEdge(start + sign * passed));
    rim.push_back(SquareEdge(start + sign * sweep));
    auto vertex = [&](Vec2 square) {
        const Vec2 fraction = (square + Vec2{1, 1}) * 0.5f;
        return mesh.AddVertex({rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y},
                              texture.Uv(fraction), color);
    };
    const uint32_t centre = vertex({0, 0});
    uint32_t previous = vertex(rim[0]);
    for (size_t i = 1; i < rim.size(); ++i) {
        const uint32_t next = vertex(rim[i]);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace zirra
