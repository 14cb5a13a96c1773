#pragma once

// What the calendar's parts share: components made on demand, generated objects, rectangles drawn into a mesh
// (the lines of frames and grids) and runs of days.

#include "engine/draw/mesh.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "home/calendar/calendar_days.h"
#include "home/calendar/date_picker_settings.h"

namespace zirra::home {

struct CommonMethods {
    // The whole texture: (x, y, width, height).
    static constexpr Rect UVAbsolute{0, 0, 1, 1};

    // The node's T, added when it has none.
    template <class T>
    static T& EnsureComponent(Node& node) {
        if (T* found = node.Get<T>()) return *found;
        return node.Add<T>();
    }
    // Marks a node as made by the calendar rather than by the scene. Generated nodes are found again by their
    // `IDateTimeItem`; this only tags them, so that a view of the tree tells them apart.
    static void HideObject(Node& node);
    // Destroys at the end of the frame; nothing for none.
    static void SafeDestroy(Node* node);

    // Texture rectangles that repeat a texture `amount` times along one axis.
    static Rect HorizontalTextureTile(float amount) { return {0, 0, amount, 1}; }
    static Rect VerticalTextureTile(float amount) { return {0, 0, 1, amount}; }
    static float InterpolateInRectX(float v, const Rect& r) { return r.x + r.width * v; }
    static float InterpolateInRectY(float v, const Rect& r) { return r.y + r.height * v; }
    static Vec2 InterpolateInRect(Vec2 v, const Rect& r) {
        return {InterpolateInRectX(v.x, r), InterpolateInRectY(v.y, r)};
    }

    // Four corners in the order (x, y), (x, y + h), (x + w, y + h), (x + w, y), with the matching corners of `uv`,
    // and the two triangles that fill them.
    static void DrawRect(const Rect& rect, const Rect& uv, Color color, Mesh& mesh);
    // A line `thickness` wide centred on x (or y), across the whole of `bounds`.
    static void DrawVertical(float x, const Rect& bounds, float thickness, const Rect& uv, Color color, Mesh& mesh);
    static void DrawHorizontal(float y, const Rect& bounds, float thickness, const Rect& uv, Color color, Mesh& mesh);

    // Fills `set` with every day from the earlier of the two to the later, both included.
    static void SelectRange(Day from, Day to, DaySet& set);
    // Whether `set` holds exactly the days from the earlier to the later.
    static bool IsRangeSelected(Day from, Day to, const DaySet& set);
};

// Put on every node the calendar generates, so that the next generation finds and replaces it.
class IDateTimeItem final : public Component {};
// Marks the scene's cell template; copies do not carry it.
class DatePickerCellTemplate final : public Component, public IDatePickerSettingsItem {
public:
    std::string EditorTitle() const override { return node().name(); }
    int Order() const override { return 2; }
};
// Marks the calendar's background, for listing a calendar's parts.
class DatePickerBackgroundSetting final : public Component, public IDatePickerSettingsItem {
public:
    bool isOpen = false;
    std::string EditorTitle() const override { return node().name(); }
    int Order() const override { return 1; }
};

}  // namespace zirra::home
