/*
 * Keeps a label in step with the player's language. Refresh looks the key up and writes the result
 * into the Text on the same node; it runs on enabling, on a new key and on each call from the
 * Localization service, which is listened to only while the component is enabled.
 */
#include "scenes/kit/localized.h"

#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "services/localization.h"

namespace zirra::kit {

std::string Tr(const Component& from, const std::string& key) {
    const Localization* texts = from.world().services().Get<Localization>();
    return texts ? texts->Text(key) : key;
}

void Localized::Refresh() {
    Text* text = node().Get<Text>();
    if (!text) return;
    // An empty key skips both the lookup and `compose`, so no filled-in number is left standing
    // alone.
    if (key.empty()) {
        text->SetText("");
        return;
    }
    const std::string found = Tr(*this, key);
    text->SetText(compose ? compose(found) : found);
}

void Localized::SetText(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void Localized::OnEnable() {
    // Catches up with a language change that came while the label was disabled and not listening.
    Refresh();
    if (Localization* texts = world().services().Get<Localization>())
        listener_ = texts->AddListener([self = Ref<Localized>(this)] {
            if (Localized* label = self.get()) label->Refresh();
        });
}

void Localized::OnDisable() {
    if (Localization* texts = world().services().Get<Localization>(); texts && listener_)
        texts->RemoveListener(listener_);
    // Zero stands for no listener, so a second disable removes nothing.
    listener_ = 0;
}

Localized& Localize(Text& text, std::string key, std::function<std::string(const std::string&)> compose) {
    Localized& localized = text.node().Add<Localized>();
    localized.key = std::move(key);
    localized.compose = std::move(compose);
    // The key and `compose` are set only after Add, so the label is refreshed here to show them.
    localized.Refresh();
    return localized;
}

}  // namespace zirra::kit
