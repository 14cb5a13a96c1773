#include "engine/draw/frame_drawer.h"

#include <cmath>

#include "engine/draw/canvas_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace zirra {

namespace {

struct Item {
    Graphic* graphic;
    float alpha;
    int clip;  // index into the frame's clip rectangles; -1 for none
};

// One canvas that draws in its own order, with its graphics in hierarchy order.
struct CanvasDraw {
    int order = 0;
    int found = 0;
    std::vector<Item> items;
};

// Reused from frame to frame so that a frame allocates nothing once the screen has been seen.
struct Scratch {
    std::vector<CanvasDraw> canvases;
    size_t canvasCount = 0;
    std::vector<int> sorted;
    std::vector<Rect> clips;  // world space
    std::vector<PixelRect> pixelClips;

    int NewCanvas(int order) {
        if (canvasCount == canvases.size()) canvases.emplace_back();
        CanvasDraw& c = canvases[canvasCount];
        c.order = order;
        c.found = int(canvasCount);
        c.items.clear();
        return int(canvasCount++);
    }
};

// Walks the active part of the hierarchy, sorting graphics into the canvases that draw them, with the alpha of
// their canvas groups and the clip of their masks.
void Collect(Scratch& s, const Node& node, int canvas, float alpha, int clip) {
    if (!node.activeInHierarchy()) return;
    Graphic* graphics[4];
    int graphicCount = 0;
    bool overflow = false;
    float own = 1;
    bool ignoreParents = false;
    for (const auto& owned : node.components()) {
        Component* c = owned.get();
        if (!c->enabled() || !c->IsAlive()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (graphicCount < 4)
                graphics[graphicCount++] = graphic;
            else
                overflow = true;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            own *= group->alpha;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            const Rect r = mask->ClipRect();
            s.clips.push_back(clip < 0 ? r : s.clips[size_t(clip)].Intersect(r));
            clip = int(s.clips.size()) - 1;
        } else if (auto* nested = dynamic_cast<Canvas*>(c)) {
            if (canvas < 0 || nested->overrideSorting()) canvas = s.NewCanvas(nested->effectiveOrder());
        }
    }
    alpha = ignoreParents ? own : alpha * own;
    if (canvas >= 0) {
        std::vector<Item>& items = s.canvases[size_t(canvas)].items;
        for (int i = 0; i < graphicCount; ++i) items.push_back({graphics[i], alpha, clip});
        if (overflow)
            for (Graphic* graphic : node.GetAll<Graphic>())
                if (graphic->enabled() && std::find(graphics, graphics + 4, graphic) == graphics + 4)
                    items.push_back({graphic, alpha, clip});
    }
    for (const auto& child : node.children()) Collect(s, *child, canvas, alpha, clip);
}

uint8_t Channel(float value) {
    return uint8_t(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f);
}

// A world-space rectangle (y upwards) as window pixels (y downwards), edges rounded to the nearest pixel.
PixelRect ToPixels(const Rect& r, int windowHeight) {
    const int x0 = int(std::lround(r.x)), x1 = int(std::lround(r.x + r.width));
    const int y0 = int(std::lround(windowHeight - (r.y + r.height))), y1 = int(std::lround(windowHeight - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The whole pixels that cover the box from `lo` to `hi`.
PixelRect Enclosing(Vec2 lo, Vec2 hi) {
    const int x0 = int(std::floor(lo.x)), y0 = int(std::floor(lo.y));
    return {x0, y0, int(std::ceil(hi.x)) - x0, int(std::ceil(hi.y)) - y0};
}

// Moves the graphic's mesh to window pixels, unless nothing it was made from has changed.
void Transform(Graphic& graphic, const Mesh& mesh, float alpha, int windowHeight) {
    Graphic::WindowMesh& cached = graphic.windowMesh();
    const Node& node = graphic.node();
    if (cached.transformVersion == node.transformVersion() && cached.meshVersion == graphic.meshVersion() &&
        cached.alpha == alpha && cached.windowHeight == windowHeight)
        return;
    cached.transformVersion = node.transformVersion();
    cached.meshVersion = graphic.meshVersion();
    cached.alpha = alpha;
    cached.windowHeight = windowHeight;
    const Affine& m = node.LocalToWorld();
    cached.vertices.resize(mesh.vertices.size());
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        const Vec2 world = Apply(m, v.position);
        const Vec2 window{world.x, float(windowHeight) - world.y};
        lo = glm::min(lo, window);
        hi = glm::max(hi, window);
        cached.vertices[i] = {
            window.x, window.y, Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a * alpha),
            v.uv.x,   v.uv.y};
    }
    cached.bounds = Enclosing(lo, hi);
    // A label whose glyphs lie on two pages alternates between them; each part, held to its own box, may join the
    // batch of its page over the parts beside it. The boxes are found in the node's space once for each mesh, and
    // moved with the node: a box around the moved corners holds the part however the node turns.
    cached.partBounds.resize(mesh.parts.size());
    if (mesh.parts.size() == 1) {
        cached.partBounds[0] = cached.bounds;
        return;
    }
    if (cached.localPartsMeshVersion != cached.meshVersion) {
        cached.localPartsMeshVersion = cached.meshVersion;
        cached.localPartBounds.resize(mesh.parts.size());
        for (size_t p = 0; p < mesh.parts.size(); ++p) {
            const Mesh::Part& part = mesh.parts[p];
            Vec2 partLo{INFINITY, INFINITY}, partHi{-INFINITY, -INFINITY};
            for (uint32_t i = 0; i < part.indexCount; ++i) {
                const Vec2 position = mesh.vertices[mesh.indices[part.firstIndex + i]].position;
                partLo = glm::min(partLo, position);
                partHi = glm::max(partHi, position);
            }
            cached.localPartBounds[p] = {partLo, partHi};
        }
    }
    for (size_t p = 0; p < mesh.parts.size(); ++p) {
        const auto [low, high] = cached.localPartBounds[p];
        if (mesh.parts[p].indexCount == 0) {
            cached.partBounds[p] = {};
            continue;
        }
        Vec2 partLo{INFINITY, INFINITY}, partHi{-INFINITY, -INFINITY};
        for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
            const Vec2 world = Apply(m, corner);
            const Vec2 window{world.x, float(windowHeight) - world.y};
            partLo = glm::min(partLo, window);
            partHi = glm::max(partHi, window);
        }
        cached.partBounds[p] = Enclosing(partLo, partHi);
    }
}

// Triangles that share a texture page and a clip, gathered before they go to the draw list, with the box they
// cover in window pixels.
struct Run {
    int texture = -1;
    bool clipped = false;
    PixelRect clip;
    PixelRect bounds;
    std::vector<int> indices;
};

// How many runs back a graphic may join one with its texture and clip, passing over runs that it does not overlap.
constexpr size_t kLookBack = 16;

struct Runs {
    std::vector<Run> runs;
    size_t count = 0;

    // Whether triangles over `bounds` may join `run` and look the same. A clip changes nothing for what lies
    // wholly inside it, so the two kinds mix where the unclipped side lies inside the clip.
    static bool Fits(const Run& run, int texture, bool clipped, const PixelRect& clip, const PixelRect& bounds) {
        if (run.texture != texture) return false;
        if (!clipped) return !run.clipped || Inside(bounds, run.clip);
        return run.clipped ? run.clip == clip : Inside(run.bounds, clip);
    }

    Run& Add(int texture, bool clipped, const PixelRect& clip, const PixelRect& bounds) {
        // Drawn earlier, together with a run of its kind, it looks the same as long as nothing in between
        // overlaps it: the runs it passes over cover none of its pixels.
        for (size_t back = 0; back < std::min(count, kLookBack); ++back) {
            Run& run = runs[count - 1 - back];
            if (Fits(run, texture, clipped, clip, bounds)) {
                if (clipped && !run.clipped) {
                    run.clipped = true;
                    run.clip = clip;
                }
                const int x0 = std::min(run.bounds.x, bounds.x), y0 = std::min(run.bounds.y, bounds.y);
                const int x1 = std::max(run.bounds.x + run.bounds.width, bounds.x + bounds.width);
                const int y1 = std::max(run.bounds.y + run.bounds.height, bounds.y + bounds.height);
                run.bounds = {x0, y0, x1 - x0, y1 - y0};
                return run;
            }
            if (Overlaps(run.bounds, bounds)) break;
        }
        if (count == runs.size()) runs.emplace_back();
        Run& run = runs[count++];
        run.texture = texture;
        run.clipped = clipped;
        run.clip = clip;
        run.bounds = bounds;
        run.indices.clear();
        return run;
    }

    // Into the draw list, after what the world passes drew.
    void Flush(DrawList& out) {
        for (size_t i = 0; i < count; ++i) {
            const Run& run = runs[i];
            const uint32_t first = uint32_t(out.indices.size());
            out.indices.insert(out.indices.end(), run.indices.begin(), run.indices.end());
            DrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
            if (last && last->texture == run.texture && last->clipped == run.clipped &&
                (!run.clipped || last->clip == run.clip) && last->firstIndex + last->indexCount == first) {
                last->indexCount += uint32_t(run.indices.size());
                continue;
            }
            DrawBatch batch;
            batch.texture = run.texture;
            batch.clipped = run.clipped;
            if (run.clipped) batch.clip = run.clip;
            batch.firstIndex = first;
            batch.indexCount = uint32_t(run.indices.size());
            out.batches.push_back(batch);
        }
        count = 0;
    }
};

void Append(DrawList& out, Runs& runs, const Graphic::WindowMesh& window, const Mesh& mesh, bool clipped,
            const PixelRect& clip) {
    const int base = int(out.vertices.size());
    out.vertices.insert(out.vertices.end(), window.vertices.begin(), window.vertices.end());
    for (size_t p = 0; p < mesh.parts.size(); ++p) {
        const Mesh::Part& part = mesh.parts[p];
        if (part.indexCount == 0) continue;
        Run& run = runs.Add(part.texture, clipped, clip, window.partBounds[p]);
        for (uint32_t i = 0; i < part.indexCount; ++i)
            run.indices.push_back(base + int(mesh.indices[part.firstIndex + i]));
    }
}

}  // namespace

void DrawFrame(World& world, DrawList& out) {
    out.Clear();
    if (const Display* display = world.services().Get<Display>()) {
        out.width = display->width;
        out.height = display->height;
    }
    if (CanvasSystem* system = world.services().Get<CanvasSystem>())
        for (WorldPass* pass : system->worldPasses()) pass->Draw(out);

    thread_local Scratch s;
    thread_local Runs runs;
    s.canvasCount = 0;
    s.clips.clear();
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        if (!scene->active()) continue;
        for (const auto& root : scene->roots()) Collect(s, *root, -1, 1, -1);
    }
    s.sorted.resize(s.canvasCount);
    for (size_t i = 0; i < s.canvasCount; ++i) s.sorted[i] = int(i);
    std::stable_sort(s.sorted.begin(), s.sorted.end(),
                     [&](int a, int b) { return s.canvases[size_t(a)].order < s.canvases[size_t(b)].order; });

    const PixelRect windowRect{0, 0, out.width, out.height};
    s.pixelClips.resize(s.clips.size());
    for (size_t i = 0; i < s.clips.size(); ++i) s.pixelClips[i] = ToPixels(s.clips[i], out.height);
    for (int index : s.sorted) {
        for (const Item& item : s.canvases[size_t(index)].items) {
            Graphic& graphic = *item.graphic;
            if (item.alpha <= 0) continue;
            if (graphic.windowMesh().transformVersion != graphic.node().transformVersion()) graphic.TransformChanged();
            const Mesh& mesh = graphic.mesh();
            if (mesh.empty()) continue;
            Transform(graphic, mesh, item.alpha, out.height);
            const PixelRect& bounds = graphic.windowMesh().bounds;
            if (!Overlaps(bounds, windowRect)) continue;
            bool clipped = false;
            PixelRect clip;
            if (item.clip >= 0) {
                clip = s.pixelClips[size_t(item.clip)];
                if (!Overlaps(bounds, clip)) continue;
                // Wholly inside its mask, it needs no clip and may join its neighbours' batch.
                clipped = !Inside(bounds, clip);
            }
            Append(out, runs, graphic.windowMesh(), mesh, clipped, clip);
        }
    }
    runs.Flush(out);
    // Only the capacity stays for the next frame, no pointer to a graphic.
    for (size_t i = 0; i < s.canvasCount; ++i) s.canvases[i].items.clear();
}

}  // namespace zirra
