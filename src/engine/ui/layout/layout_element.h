#pragma once

// Sets a node's layout sizes by hand, over what its text or image would report (priority 1). A negative value
// keeps the node's own size on that line.

#include "engine/component.h"
#include "engine/ui/layout/layout_source.h"

namespace zirra {

class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    void SetMinSize(Axis axis, float value);
    void SetPreferredSize(Axis axis, float value);
    void SetFlexibleSize(Axis axis, float value);
    void SetMinWidth(float v) { SetMinSize(Axis::Horizontal, v); }
    void SetMinHeight(float v) { SetMinSize(Axis::Vertical, v); }
    void SetPreferredWidth(float v) { SetPreferredSize(Axis::Horizontal, v); }
    void SetPreferredHeight(float v) { SetPreferredSize(Axis::Vertical, v); }
    void SetFlexibleWidth(float v) { SetFlexibleSize(Axis::Horizontal, v); }
    void SetFlexibleHeight(float v) { SetFlexibleSize(Axis::Vertical, v); }
    void SetLayoutPriority(int priority);

    float MinSize(Axis axis) const override { return min_[Index(axis)]; }
    float PreferredSize(Axis axis) const override { return preferred_[Index(axis)]; }
    float FlexibleSize(Axis axis) const override { return flexible_[Index(axis)]; }
    int LayoutPriority() const override { return priority_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace zirra
