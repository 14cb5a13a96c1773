/*
 * Appends rectangles and lines to a mesh, tags and destroys nodes, and fills or recognises runs of
 * days. The line functions only work out a thin rectangle and leave the vertices to `DrawRect`.
 */
#include "home/calendar/common_methods.h"

#include "engine/world.h"

namespace zirra::home {

void CommonMethods::HideObject(Node& node) {
    node.SetTag("Generated");
}

void CommonMethods::SafeDestroy(Node* node) {
    if (node) node->world().Destroy(*node);
}

void CommonMethods::DrawRect(const Rect& r, const Rect& uv, Color color, Mesh& mesh) {
    // Indices count from the vertices already there, so many rectangles can share one mesh: after
    // 4 vertices the next triangles are 4, 5, 6 and 6, 7, 4.
    const uint32_t first = uint32_t(mesh.vertices.size());
    mesh.AddVertex({r.x, r.y}, {uv.x, uv.y}, color);
    mesh.AddVertex({r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color);
    mesh.AddVertex({r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, color);
    mesh.AddVertex({r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

void CommonMethods::DrawVertical(float x, const Rect& bounds, float thickness, const Rect& uv, Color color,
                                 Mesh& mesh) {
    // Half the thickness goes to each side: x = 10 with thickness 2 covers 9 to 11.
    DrawRect({x - thickness / 2, bounds.y, thickness, bounds.height}, uv, color, mesh);
}

void CommonMethods::DrawHorizontal(float y, const Rect& bounds, float thickness, const Rect& uv, Color color,
                                   Mesh& mesh) {
    DrawRect({bounds.x, y - thickness / 2, bounds.width, thickness}, uv, color, mesh);
}

void CommonMethods::SelectRange(Day from, Day to, DaySet& set) {
    // Whatever the set held is dropped; the run replaces it rather than joining it.
    set.clear();
    if (to < from) std::swap(from, to);
    for (Day d = from; d <= to; d += std::chrono::days{1}) set.insert(d);
}

bool CommonMethods::IsRangeSelected(Day from, Day to, const DaySet& set) {
    if (to < from) std::swap(from, to);
    // Both ends count: from the 3rd to the 5th the difference is 2 but the run has 3 days.
    const auto length = (to - from).count() + 1;
    // The length is at least 1, so an empty set returns here and its ends are never dereferenced
    // below.
    if (std::ssize(set) != length) return false;
    return *set.begin() == from && *set.rbegin() == to;  // a set of that many distinct days within the run is the run
}

}  // namespace zirra::home
