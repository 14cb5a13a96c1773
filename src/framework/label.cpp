#include "framework/label.h"

#include "engine/node.h"
#include "engine/ui/text.h"

namespace zirra {
namespace {

// The engine's text component unless the program says otherwise.
Label FindText(Node& node) {
    Text* text = node.Get<Text>();
    return text ? Label::Of(*text) : Label();
}

std::function<Label(Node&)>& Finder() {
    static std::function<Label(Node&)> finder = FindText;
    return finder;
}

}  // namespace

Label Label::On(Node& node) {
    return Finder() ? Finder()(node) : Label();
}

void Label::SetFinder(std::function<Label(Node&)> finder) {
    Finder() = finder ? std::move(finder) : FindText;
}

}  // namespace zirra
