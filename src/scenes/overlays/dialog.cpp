#include "scenes/overlays/dialog.h"

#include "scenes/kit/widgets.h"

namespace zirra::overlays {

Dialog OpenDialog(Node& layer, std::string name, Vec2 cardSize) {
    Dialog dialog;
    Node& root = layer.AddChild(std::move(name));
    root.Stretch();
    kit::Panel(root, "veil", kit::colors::Veil, 0);  // a raycast target over everything: nothing beneath is pressed
    Node& card = kit::Card(root, "card");
    card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card.SetSize(cardSize);
    card.SetAnchoredPosition({0, 0});
    dialog.root = &root;
    dialog.card = &card;
    return dialog;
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
