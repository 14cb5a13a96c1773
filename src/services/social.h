#pragma once

// The social-platform and sign-in services and haptics: on a desktop they have no effect, and say so truthfully
// (no one is signed in; a sign-in fails).

#include <functional>

namespace zirra {

class SocialPlatform {
public:
    void Initialize(std::function<void()> done = {}) {
        initialized_ = true;
        if (done) done();
    }
    bool initialized() const { return initialized_; }
    void ActivateApp() { ++activations_; }
    int activations() const { return activations_; }
    bool signedIn() const { return false; }
    void SignIn(const std::function<void(bool success)>& done) {
        if (done) done(false);
    }

private:
    bool initialized_ = false;
    int activations_ = 0;
};

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    void Play(HapticPattern) {}
};

}  // namespace zirra
