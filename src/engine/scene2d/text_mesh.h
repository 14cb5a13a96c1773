#pragma once

// Text in the 2D world, drawn by the cameras with the sprites: damage numbers over a battle, a name over a
// building. Its box is `size` world units around the node, placed by `pivot`; glyphs are made at the size the
// first camera shows them.

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene2d/world_renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace zirra {

class TextMesh : public WorldRenderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const TextSettings& settings() const { return settings_; }
    // Sizes in the settings are world units.
    void SetSettings(const TextSettings& settings);
    Color color() const { return color_; }
    void SetColor(Color color);
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    void BuildWorldMesh(Mesh& mesh) const override;

private:
    float PixelsPerUnit() const;

    std::string text_;
    std::vector<Cluster> clusters_;
    TextSettings settings_{
        .fontSize = 0.5f, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle, .wrap = false};
    Color color_ = Color{1, 1, 1, 1};
    Vec2 size_{4, 1};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace zirra
