#pragma once

// Something a canvas draws: it fills a mesh in its node's local space when its vertices are dirty. A graphic
// with `raycastTarget` also receives the pointer over its rectangle.

#include "engine/component.h"
#include "engine/draw/mesh.h"
#include "engine/geometry.h"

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
    // Called before the mesh is read: a graphic whose geometry follows its rectangle or its size on screen marks
    // itself dirty here when either changed.
    virtual void CheckVertices() {}
    // Whether a point in world space is on it: its rectangle unless a graphic says otherwise.
    virtual bool Raycast(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = colors::White;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Mesh mesh_;
};

}  // namespace zirra
