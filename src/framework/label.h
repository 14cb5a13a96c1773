#pragma once

// A text label as the framework writes to it: a weak handle on the label's component and how to set its text.
// The framework does not know the text component itself; `Of` takes any component with `SetText`, and the
// program tells `On` how to find the label of a node.

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace zirra {

class Node;

class Label {
public:
    Label() = default;

    template <class T>
    requires requires(T& t, std::string s) { t.SetText(s); }
    static Label Of(T& component) {
        return Label(Ref<Component>(component),
                     [](Component& c, std::string_view text) { static_cast<T&>(c).SetText(std::string(text)); });
    }
    // The label component on `node`, as the finder set by the program sees it; none without one.
    static Label On(Node& node);
    static void SetFinder(std::function<Label(Node&)> finder);

    // True while its component stands.
    explicit operator bool() const { return bool(target_); }
    void Show(std::string_view text) const {
        if (Component* c = target_.get()) set_(*c, text);
    }

private:
    using Setter = void (*)(Component&, std::string_view);
    Label(Ref<Component> target, Setter set) : target_(std::move(target)), set_(set) {}

    Ref<Component> target_;
    Setter set_ = nullptr;
};

}  // namespace zirra
