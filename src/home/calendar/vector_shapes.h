#pragma once

// Three graphics that draw their own triangles: a frame of up to four lines around the rectangle, the inner lines
// of a grid (the calendar's cell separators) and a regular polygon with optionally rounded corners.

#include "engine/node.h"
#include "engine/ui/mesh_graphic.h"
#include "home/calendar/date_picker_settings.h"

namespace zirra::home {

class FlexibleFrame : public MeshGraphic, public IDatePickerSettingsItem {
public:
    bool isOpen = false;
    bool ShowLeft = true, ShowTop = true, ShowRight = true, ShowBottom = true;
    float LineThickness = 2;
    // Moves every line outwards by this much.
    float Offset = 0;
    float TextureTile = 1;

    std::string EditorTitle() const override { return node().name(); }
    int Order() const override { return 3; }

protected:
    void Fill(MeshFill& fill) override;
};

class FlexibleGrid : public MeshGraphic, public IDatePickerSettingsItem {
public:
    bool isOpen = false;
    int TotalColumns = 7, TotalRows = 6;
    float ColumnLineThickness = 2, RowLineThickness = 2;
    float TextureTile = 1;

    std::string EditorTitle() const override { return node().name(); }
    int Order() const override { return 1; }

protected:
    void Fill(MeshFill& fill) override;
};

class ParameterizedShape : public MeshGraphic {
public:
    int EdgeCount = 3;
    // How far from each corner its rounding starts; 0 keeps sharp corners.
    float EdgeRoundingOffset = 0;
    float EdgeRoundingSegments = 0;
    // Degrees, anticlockwise.
    float Rotation = 0;

protected:
    void Fill(MeshFill& fill) override;
};

}  // namespace zirra::home
