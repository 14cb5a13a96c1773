#pragma once

// A thick polyline drawn on a canvas: quads along the segments, round caps at both ends and round joints at the
// turns. `thickness` is the distance from the centre line to each edge; `lineRoundness` the triangles of each cap
// or joint (0 gives square ends and no joints).

#include <vector>

#include "engine/ui/graphic.h"

namespace zirra {

class UILine : public Graphic {
public:
    float thickness = 0;
    int lineRoundness = 0;

    // Edit in place, then call LinePointsUpdated.
    std::vector<Vec2>& LinePoints() { return linePoints_; }
    void LinePointsUpdated() { SetVerticesDirty(); }
    // Copies the points, keeping one of each run of equal consecutive points.
    void SetPoints(const std::vector<Vec2>& points);

    void Populate(Mesh& mesh) override;
    // The joint at `pivot` between the end corner `point1` of one segment and the start corner `point2` of the
    // next, turning by `angle` degrees: a round wedge here.
    virtual void FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const;
    void PopulateCircle(Mesh& mesh, Vec2 centre, Vec2 direction, float angle) const;

private:
    std::vector<Vec2> linePoints_;
};

// A bar whose width follows a progress value between `minSize` and `maxSize`.
class ProgressBar : public Component {
public:
    Ref<Node> bar;
    float minSize = 60, maxSize = 60;

    float GetBarWidth(float progress) const { return minSize + (maxSize - minSize) * progress; }
    void SetProgress(float progress);
    void SetProgressAnimated(float fromProgress, float toProgress, float duration, float startDelay);
};

// A circular progress made of two half rings that turn: the first fills over the first half of the progress.
class ProgressRing : public Component {
public:
    Ref<Node> firstHalf, secondHalf;
    void SetProgress(float fraction);

protected:
    void Awake() override { SetProgress(0); }
};

}  // namespace zirra
