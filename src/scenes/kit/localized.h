#pragma once

// A label whose text comes from the texts of the player's language by key, and changes as soon as the language
// does. Without the texts service it shows the key.

#include <functional>
#include <string>

#include "engine/component.h"

namespace zirra {
class Text;
}

namespace zirra::kit {

class Localized : public Component {
public:
    std::string key;
    // Fills the found text in, for texts with a number or a name in them.
    std::function<std::string(const std::string&)> compose;

    void Refresh();
    // Shows the text of `newKey` from now on; an empty key shows nothing. So that the framework's labels can
    // be handed keys.
    void SetText(std::string newKey);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

// Makes `text` show the text of `key`, now and after every change of language.
Localized& Localize(Text& text, std::string key, std::function<std::string(const std::string&)> compose = {});
// The text of `key` in the player's language, or the key itself without the texts service.
std::string Tr(const Component& from, const std::string& key);

}  // namespace zirra::kit
