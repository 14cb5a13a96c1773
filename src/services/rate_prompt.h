#pragma once

// The rate-the-app prompt: a dialog with three answers. The scene draws the dialog by setting `present`, which
// receives the function to call with the player's answer.

#include <functional>
#include <string>

namespace zirra {

enum class RateResult { Rated, NotNow, Never, NativeSuccess, NativeFailed };
const char* ToString(RateResult result);

class RatePrompt {
public:
    using Answer = std::function<void(RateResult, const std::string& message)>;

    // Opens the dialog; without a way to show it the prompt fails as a native one would, and says why.
    void ForceShow(Answer answer);
    bool showing() const { return showing_; }

    std::function<void(std::function<void(RateResult)>)> present;

private:
    bool showing_ = false;
};

}  // namespace zirra
