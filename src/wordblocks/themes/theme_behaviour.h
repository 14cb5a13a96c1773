#pragma once

// Small components that show one themed item on their node and show it again whenever the theme changes: a
// graphic's colour, an image's picture, or an object built from the theme's template as the node's child.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "wordblocks/themes/theme_manager.h"

namespace zirra {
class Graphic;
class Image;
}  // namespace zirra

namespace zirra::wordblocks {

class ThemeBehaviour : public Component, public IThemeBehaviour {
public:
    std::string id;

    void NotifyThemeChanged() override { SetTheme(); }
    virtual ThemeItemType ItemType() const = 0;
    virtual void SetTheme(const ThemeItem& item) = 0;
    // Applies the active theme's item for `id`.
    void SetTheme();

protected:
    void Start() override;
};

class ThemeColorBehaviour final : public ThemeBehaviour {
public:
    ThemeItemType ItemType() const override { return ThemeItemType::Color; }
    void SetTheme(const ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

protected:
    void Awake() override;

private:
    Ref<Graphic> graphic_;
};

class ThemeImageBehaviour final : public ThemeBehaviour {
public:
    ThemeItemType ItemType() const override { return ThemeItemType::Image; }
    void SetTheme(const ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

protected:
    void Awake() override;

private:
    Ref<Image> image_;
};

class ThemePrefabBehaviour final : public ThemeBehaviour {
public:
    ThemeItemType ItemType() const override { return ThemeItemType::Prefab; }
    // Destroys the object built for the previous theme, then builds this one's.
    void SetTheme(const ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;
    Node* instance() const { return instance_.get(); }

private:
    Ref<Node> instance_;
};

}  // namespace zirra::wordblocks
