#pragma once

// Something that cameras draw in the 2D world: it fills a mesh in world units when asked. Renderers draw by
// sorting order, then in the order they were enabled; a camera sees those whose layer is in its culling mask.

#include <cstdint>

#include "engine/component.h"
#include "engine/draw/mesh.h"

namespace zirra {

class WorldRenderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Enabling order, for ties of sorting order.
    uint64_t sequence() const { return sequence_; }

    // Fills `mesh` (already cleared) with triangles in world units.
    virtual void BuildWorldMesh(Mesh& mesh) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    int layer_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace zirra
