#include "scenes/overlays/dialog.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/ui/image.h"
#include "scenes/kit/widgets.h"

namespace zirra::overlays {

Node& Veil(Node& parent) {
    // Rounded like every panel, its corners lie off screen; a sharp corner would make slices under a pixel.
    Node& veil = parent.AddChild("veil");
    veil.Stretch();
    kit::Panel(veil, "shade", kit::colors::Veil)
        .node()
        .Stretch({-kit::sizes::Radius, -kit::sizes::Radius}, {-kit::sizes::Radius, -kit::sizes::Radius});
    return veil;
}

Dialog OpenDialog(Node& layer, std::string name, Vec2 cardSize, std::function<void()> onBack) {
    Dialog dialog;
    Node& root = layer.AddChild(std::move(name));
    root.Stretch();
    Veil(root);  // nothing beneath is pressed while a dialog stands
    Node& card = kit::Card(root, "card");
    card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card.SetSize(cardSize);
    card.SetAnchoredPosition({0, 0});
    dialog.root = &root;
    dialog.card = &card;
    // Above the screens' handlers, for as long as the dialog stands: the key never reaches what lies beneath.
    if (EventSystem* events = EventSystem::Of(layer.world()))
        events->backHandlers().Add(root, [back = std::move(onBack)] {
            if (back) back();
            return true;
        });
    return dialog;
}

Meter MakeMeter(Node& parent, Color fill) {
    kit::Panel(parent, "track", kit::colors::Track, kit::sizes::Radius).SetRaycastTarget(false);
    Node& done = parent.AddChild("fill");
    done.SetAnchors({0, 0}, {0, 1});
    done.SetOffsets({0, 0}, {0, 0});
    kit::Panel(done, "shape", fill, kit::sizes::Radius).SetRaycastTarget(false);
    Meter meter{done};
    meter.Set(0);
    return meter;
}

void Meter::Set(float fraction) const {
    Node* node = fill.get();
    if (!node || !node->parent()) return;
    fraction = std::clamp(fraction, 0.f, 1.f);
    node->SetAnchors({0, 0}, {fraction, 1});
    node->SetOffsets({0, 0}, {0, 0});
    node->SetActive(fraction * node->parent()->size().x >= 2 * kit::sizes::Radius);
}

Node& Row(Node& card, std::string name, float top, Vec2 size) {
    Node& row = card.AddChild(std::move(name));
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetSize(size);
    row.SetAnchoredPosition({0, -top});
    return row;
}

}  // namespace zirra::overlays
