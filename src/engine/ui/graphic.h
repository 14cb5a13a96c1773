#pragma once

// Something a canvas draws: it fills a mesh in its node's local space when its vertices are dirty. A graphic
// with `raycastTarget` also receives the pointer over its rectangle.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/draw/mesh.h"
#include "engine/geometry.h"
#include "platform/draw_list.h"

namespace zirra {

class Canvas;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The canvas that draws it, or nullptr outside any.
    Canvas* canvas() const;

    // The geometry must be rebuilt before the next drawing.
    void SetVerticesDirty();
    bool verticesDirty() const { return verticesDirty_; }
    // Fills `mesh` (already cleared) with the graphic's triangles, coloured with `color()`.
    virtual void Populate(Mesh& mesh) = 0;
    // The mesh as last populated; rebuilt when dirty.
    const Mesh& mesh();
    // Bumped each time the mesh is populated.
    uint64_t meshVersion() const { return meshVersion_; }
    // Called before the mesh is read: a graphic whose geometry follows its rectangle or its size on screen marks
    // itself dirty here when either changed.
    virtual void CheckVertices() {}
    // Whether a point in world space is on it: its rectangle unless a graphic says otherwise.
    virtual bool Raycast(Vec2 worldPoint) const;

    // Called by the frame drawer when the node's place or rectangle has changed since it last drew the graphic:
    // a new rectangle makes the mesh dirty, and a graphic drawn from art picks its new size on screen.
    void TransformChanged();

    // The frame drawer's copy of the mesh in window pixels, and what it was made from; nothing else reads it.
    struct WindowMesh {
        std::vector<Vertex> vertices;
        PixelRect bounds;
        std::vector<PixelRect> partBounds;  // one for each part of the mesh
        // The lowest and highest corner of each part in the node's space, made again when the mesh changes.
        std::vector<std::pair<Vec2, Vec2>> localPartBounds;
        uint64_t localPartsMeshVersion = ~uint64_t{0};
        uint64_t transformVersion = ~uint64_t{0};
        uint64_t meshVersion = ~uint64_t{0};
        float alpha = -1;
        int windowHeight = -1;
    };
    WindowMesh& windowMesh() { return windowMesh_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A graphic drawn from art checks here whether its size on screen asks for other pixels.
    virtual void OnTransformChanged() {}
    // Makes the mesh dirty while the frame is being drawn, where a redraw is under way already.
    void MarkMeshStale() { verticesDirty_ = true; }
    // Window pixels per unit of the node's own space (the geometric mean of its two axes).
    float pixelsPerUnit() const;

private:
    Color color_ = colors::White;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Mesh mesh_;
    uint64_t meshVersion_ = 0;
    Rect populatedRect_;
    WindowMesh windowMesh_;
};

}  // namespace zirra
