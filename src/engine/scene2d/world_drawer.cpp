/*
 * Fills the draw list with what the enabled cameras see. Renderers are gathered and sorted once;
 * then each camera asks those its mask admits for a mesh in world units, skips the ones outside
 * its view and passes the rest to Emitter, which projects them to pixels. The order of appending
 * is the order of drawing. One Mesh is reused throughout, so it has to be cleared before each
 * build.
 */
#include "engine/scene2d/world_drawer.h"

#include <cmath>

#include "engine/scene2d/camera.h"
#include "engine/scene2d/scene2d_registry.h"
#include "engine/scene2d/world_renderer.h"
#include "engine/world.h"

namespace zirra {
namespace {

uint8_t Channel(float v) {
    // Clamping comes first because a value outside 0 to 1 would not fit in a byte; 0.5 becomes
    // 128.
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Appends triangles to the list, joining the last batch when it has the same page and clip.
struct Emitter {
    DrawList& out;
    PixelRect clip;
    bool clipped;

    void Add(const Mesh& mesh, const Camera& camera) {
        const float height = float(out.height);
        for (const Mesh::Part& part : mesh.parts) {
            if (part.indexCount == 0) continue;
            DrawBatch* batch = out.batches.empty() ? nullptr : &out.batches.back();
            // Only the last batch may be joined; adding to an earlier one would change the drawing
            // order.
            if (!batch || batch->texture != part.texture || batch->clipped != clipped || batch->clip != clip) {
                // Starts at the current end of the indices with a count of zero, which grows once
                // the part has been appended.
                out.batches.push_back({part.texture, clipped, clip, uint32_t(out.indices.size()), 0});
                batch = &out.batches.back();
            }
            // Each part's vertices are copied once, then its indices point at the copies.
            const uint32_t base = uint32_t(out.vertices.size());
            uint32_t lowest = UINT32_MAX, highest = 0;
            for (uint32_t k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k) {
                lowest = std::min(lowest, mesh.indices[k]);
                highest = std::max(highest, mesh.indices[k]);
            }
            // Copies the whole range between the lowest and highest index, including vertices in
            // it that the part does not use.
            for (uint32_t v = lowest; v <= highest; ++v) {
                const MeshVertex& mv = mesh.vertices[v];
                const Vec2 screen = camera.WorldToScreen(mv.position);
                // The camera counts y upwards and the draw list downwards: in a window 600 high,
                // 100 becomes 500.
                out.vertices.push_back({screen.x, height - screen.y, Channel(mv.color.r), Channel(mv.color.g),
                                        Channel(mv.color.b), Channel(mv.color.a), mv.uv.x, mv.uv.y});
            }
            // Indices are shifted to the copies: with lowest 8 and base 100, index 11 becomes 103.
            for (uint32_t k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k)
                out.indices.push_back(int(base + mesh.indices[k] - lowest));
            batch->indexCount += part.indexCount;
        }
    }
};

}  // namespace

void DrawWorld(World& world, DrawList& out) {
    Scene2DRegistry* registry = Scene2DRegistry::Find(world);
    if (!registry) return;
    std::vector<Camera*> cameras;
    for (auto& ref : registry->cameras)
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

    std::vector<WorldRenderer*> renderers;
    for (auto& ref : registry->renderers)
        if (WorldRenderer* r = ref.get(); r && r->isActiveAndEnabled()) renderers.push_back(r);
    // Falling back on the sequence keeps renderers of equal sorting order from changing places
    // between frames.
    std::stable_sort(renderers.begin(), renderers.end(), [](WorldRenderer* a, WorldRenderer* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                      : a->sequence() < b->sequence();
    });

    Mesh mesh;
    for (Camera* camera : cameras) {
        const Rect px = camera->PixelRect();
        // Rounds the edges and not the width, so viewports that share an edge meet exactly: halves
        // of an 801 pixel window become 0-401 and 401-801.
        const int x0 = int(std::lround(px.x)), x1 = int(std::lround(px.max().x));
        const int top = out.height - int(std::lround(px.max().y)), bottom = out.height - int(std::lround(px.y));
        const PixelRect clip{x0, top, x1 - x0, bottom - top};
        // A camera that fills the window needs no clipping. Its clip is left at the default, so
        // batches of several such cameras compare equal and can be joined.
        const bool wholeWindow = clip == PixelRect{0, 0, out.width, out.height};
        Emitter emit{out, wholeWindow ? PixelRect{} : clip, !wholeWindow};
        const Rect view = camera->ViewRect();

        if (camera->clear == Camera::Clear::SolidColor) {
            mesh.Clear();
            // The background is an ordinary rectangle over the view, so it goes through the same
            // projection and clip as the renderers and covers what earlier cameras drew there.
            mesh.AddRect(view, {0, 0}, {0, 0}, camera->backgroundColor);
            emit.Add(mesh, *camera);
        }
        for (WorldRenderer* r : renderers) {
            // A mask of 5 has bits 0 and 2 set and admits layers 0 and 2.
            if (!(camera->cullingMask & (1u << r->layer()))) continue;
            mesh.Clear();
            r->BuildWorldMesh(mesh);
            if (mesh.empty()) continue;
            Vec2 lo = mesh.vertices.front().position, hi = lo;
            for (const MeshVertex& v : mesh.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            // The bounds come from the mesh that was just built, so culling saves the projection
            // and the draw but not the build. The minimum extent keeps a flat mesh from having an
            // empty rectangle.
            if (!view.Overlaps({lo.x, lo.y, std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)})) continue;
            emit.Add(mesh, *camera);
        }
    }
}

}  // namespace zirra
