/*
 * Turns the pointer events of one calendar cell into calls on the calendar's sink, and reads the
 * held modifier keys to choose between replacing and extending the selection. A press reports a
 * click at once; a drag reports its start, then each cell it enters or leaves together with the
 * cell it began on, then its end. SetParent must run first, since until then events find no sink
 * and are dropped.
 */
#include "home/calendar/date_picker_input.h"

#include "engine/input/event_system.h"
#include "engine/node.h"

namespace zirra::home {

MultipleSelectionInputValue DatePickerStandardInput::MultipleSelectionValue() {
    const EventSystem* events = EventSystem::Of(world());
    if (!events) return MultipleSelectionInputValue::Singular;
    const Modifiers held = events->modifiers();
    return held.control || held.command || held.shift ? MultipleSelectionInputValue::Append
                                                      : MultipleSelectionInputValue::Singular;
}

void CellAddon::SetParent(IDatePickerPrivate* parent, const Object* parentObject, int index) {
    mParent = parent;
    mParentLife = parentObject;
    mChildIndex = index;
}

IDatePickerPrivate* CellAddon::Parent() const {
    // The raw pointer is used only while the reference to the sink's object holds, so a cell that
    // outlives its calendar goes quiet.
    return mParentLife ? mParent : nullptr;
}

const CellAddon* CellAddon::DraggedCell(const PointerEvent& e) {
    for (const Node* n = e.dragged; n; n = n->parent())
        if (const CellAddon* cell = n->Get<CellAddon>()) return cell;
    return nullptr;
}

void CellAddon::OnPointerDown(const PointerEvent&) {
    if (IDatePickerPrivate* parent = Parent()) parent->RaiseClick(mChildIndex);
}

void CellAddon::OnBeginDrag(const PointerEvent& e) {
    IDatePickerPrivate* parent = Parent();
    if (!parent || !parent->TakesDrags()) {
        e.PassDragToParent();
        return;
    }
    parent->RaiseStartSelection(mChildIndex);
}

// Movement within a cell changes nothing; the selection follows the enter and exit events.
void CellAddon::OnDrag(const PointerEvent&) {}

void CellAddon::OnEndDrag(const PointerEvent&) {
    if (IDatePickerPrivate* parent = Parent()) parent->EndSelection();
}

void CellAddon::OnPointerEnter(const PointerEvent& e) {
    IDatePickerPrivate* parent = Parent();
    // Plain hovering has no dragged cell and is ignored. A drag begun on cell 10 that reaches cell
    // 12 calls RaiseSelectionEnter(12, 10).
    if (const CellAddon* from = DraggedCell(e); parent && from)
        parent->RaiseSelectionEnter(mChildIndex, from->mChildIndex);
}

void CellAddon::OnPointerExit(const PointerEvent& e) {
    IDatePickerPrivate* parent = Parent();
    if (const CellAddon* from = DraggedCell(e); parent && from)
        parent->RaiseSelectionExit(mChildIndex, from->mChildIndex);
}

}  // namespace zirra::home
