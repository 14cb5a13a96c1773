#pragma once

// How taps and drags reach the calendar. Every generated cell carries a `CellAddon` that forwards its pointer
// events, by cell index, to the content's private sink; the content's input component says whether a tap
// replaces the selection or extends it.

#include "engine/component.h"
#include "engine/input/pointer_events.h"

namespace zirra::home {

enum class SelectionType { Single = 0, Range = 1, Multiple = 2 };
enum class MultipleSelectionInputValue { Singular = 0, Append = 1 };

class DatePickerInput : public Component {
public:
    virtual MultipleSelectionInputValue MultipleSelectionValue() = 0;
};

// Extends the selection while Control, Command or Shift is held.
class DatePickerStandardInput final : public DatePickerInput {
public:
    MultipleSelectionInputValue MultipleSelectionValue() override;
};

// What a cell tells its content. An index is that of a cell, 0 to 41.
struct IDatePickerPrivate {
    virtual ~IDatePickerPrivate() = default;
    virtual void RaiseClick(int childIndex) = 0;
    virtual void RaiseStartSelection(int childIndex) = 0;
    virtual void RaiseSelectionEnter(int childIndex, int fromChildIndex) = 0;
    virtual void RaiseSelectionExit(int childIndex, int fromChildIndex) = 0;
    virtual void EndSelection() = 0;
    // Whether a drag that begins on a cell selects days; when not, it goes on to what is above (a pager).
    virtual bool TakesDrags() const = 0;
};

// A tap acts on the press, not on the release.
class CellAddon final : public Component,
                        public PointerDownHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler {
public:
    void SetParent(IDatePickerPrivate* parent, const Object* parentObject, int index);
    int childIndex() const { return mChildIndex; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

private:
    IDatePickerPrivate* Parent() const;
    // The cell whose drag is in progress, when it is a calendar cell.
    static const CellAddon* DraggedCell(const PointerEvent& e);

    IDatePickerPrivate* mParent = nullptr;
    Ref<const Object> mParentLife;
    int mChildIndex = 0;
};

}  // namespace zirra::home
