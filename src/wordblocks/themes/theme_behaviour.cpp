/*
 * Ties a component to the theme manager: Start registers it and applies its item once, and each
 * later notification looks the item up again by id. The base class checks that the id is known and
 * has the subclass's type, and only then passes the item to the subclass to show.
 */
#include "wordblocks/themes/theme_behaviour.h"

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra::wordblocks {

void ThemeBehaviour::Start() {
    ThemeManager* manager = ThemeManager::Exists() ? ThemeManager::Instance() : nullptr;
    if (!manager || !manager->Enabled()) return;
    // The same object is passed in two roles: the component bounds the registration's life, the
    // interface is what gets called.
    manager->Register(*this, *this);
    SetTheme();
}

void ThemeBehaviour::SetTheme() {
    ThemeManager* manager = ThemeManager::Exists() ? ThemeManager::Instance() : nullptr;
    if (!manager) return;
    ThemeItem item;
    ItemId itemId;
    if (!manager->GetThemeItem(id, item, itemId)) {
        LogError("[ThemeBehaviour] Could not find theme id \"{}\" on object {}", id, node().name());
        return;
    }
    if (itemId.type != ItemType()) {
        LogError("[ThemeBehaviour] The theme id \"{}\" is set to type \"{}\" but we were expecting it to be \"{}\"", id,
                 ThemeItemTypeName(itemId.type), ThemeItemTypeName(ItemType()));
        return;
    }
    SetTheme(item);
}

void ThemeColorBehaviour::Awake() {
    graphic_ = node().Get<Graphic>();
    if (!graphic_) LogError("[ThemeColorBehaviour] There is no graphic on object {}", node().name());
}

void ThemeColorBehaviour::SetTheme(const ThemeItem& item) {
    if (graphic_) graphic_->SetColor(item.color);
}

void ThemeImageBehaviour::Awake() {
    image_ = node().Get<Image>();
    if (!image_) LogError("[ThemeImageBehaviour] There is no image on object {}", node().name());
}

void ThemeImageBehaviour::SetTheme(const ThemeItem& item) {
    if (image_) image_->SetSprite(item.image);
}

void ThemePrefabBehaviour::SetTheme(const ThemeItem& item) {
    if (Node* old = instance_.get()) world().Destroy(*old);
    // Cleared before the early return, so instance() is null under a theme without a template.
    instance_.reset();
    if (!item.prefab) return;
    Node& made = node().AddChild("theme_object");
    made.Stretch();
    item.prefab(made);
    instance_ = made;
}

}  // namespace zirra::wordblocks
