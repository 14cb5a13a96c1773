#include "framework/label.h"

namespace zirra {
namespace {

std::function<Label(Node&)>& Finder() {
    static std::function<Label(Node&)> finder;
    return finder;
}

}  // namespace

Label Label::On(Node& node) {
    return Finder() ? Finder()(node) : Label();
}

void Label::SetFinder(std::function<Label(Node&)> finder) {
    Finder() = std::move(finder);
}

}  // namespace zirra
