#pragma once

// Calls back after every change of the player's language while it watches, so that a list whose rows hold texts
// of the language fills them again. A list controller starts it when enabled and stops it when disabled.

#include <functional>

namespace zirra {
class Localization;
class World;
}  // namespace zirra

namespace zirra::home {

class LanguageWatch {
public:
    LanguageWatch() = default;
    LanguageWatch(const LanguageWatch&) = delete;
    LanguageWatch& operator=(const LanguageWatch&) = delete;
    ~LanguageWatch() { Stop(); }

    // Without the texts service there is nothing to watch.
    void Start(World& world, std::function<void()> changed);
    void Stop();

private:
    Localization* texts_ = nullptr;
    int id_ = 0;
};

}  // namespace zirra::home
