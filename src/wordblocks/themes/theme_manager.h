#pragma once

// The word-blocks themes: for every themeable item id a colour, a picture or a template, one set per theme.
// Scene objects that show a themed item register here and are told when the active theme changes; locked themes
// are bought once with coins. The active theme and the names bought are kept in a save file.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/geometry.h"
#include "framework/pool/object_pool.h"
#include "framework/save/saveable_manager.h"

namespace zirra::wordblocks {

enum class ThemeItemType { Color = 0, Image = 1, Prefab = 2 };
const char* ThemeItemTypeName(ThemeItemType type);

struct ItemId {
    std::string id;
    ThemeItemType type = ThemeItemType::Color;
};

// Only the member that matches its id's type is used.
struct ThemeItem {
    Color color = colors::White;
    Sprite image;
    PoolTemplate prefab;  // builds the themed object under a given node; none builds nothing
};

struct Theme {
    std::string name;  // also the key of the unlock record
    Sprite listItemImage;
    bool isLocked = false;
    int coinsToUnlock = 0;
    std::vector<ThemeItem> themeItems;  // item i belongs to the manager's ids[i]
};

// Told whenever the active theme changes.
struct IThemeBehaviour {
    virtual ~IThemeBehaviour() = default;
    virtual void NotifyThemeChanged() = 0;
};

class ThemeManager final : public SaveableManager<ThemeManager> {
public:
    static constexpr const char* kDefaultSaveId = "wordblocks_themes";

    ThemeManager(std::vector<ItemId> ids, std::vector<Theme> themes, std::string saveId = kDefaultSaveId);

    bool themesEnabled = true;
    // Development switch: no theme is locked. Honoured only in a development build.
    bool debugUnlockAllThemes = false;
    std::vector<ItemId> ids;
    std::vector<Theme> themes;
    std::set<std::string> unlockedThemes;
    int ActiveThemeIndex = 0;

    bool Enabled() const { return themesEnabled; }
    const std::vector<Theme>& Themes() const { return themes; }
    const Theme* ActiveTheme() const;

    // `owner` is the component the behaviour belongs to: once it is destroyed it is no longer told.
    void Register(const Component& owner, IThemeBehaviour& behaviour);
    // The active theme's item for the id; false when no id matches.
    bool GetThemeItem(const std::string& id, ThemeItem& themeItem, ItemId& itemId) const;
    void SetActiveTheme(const Theme& theme);
    // An index outside the themes is refused.
    void SetActiveTheme(int index);
    bool IsThemeLocked(const Theme& theme) const;
    bool IsThemeLocked(int index) const;
    void UnlockTheme(const Theme& theme);

    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void Awake() override;

private:
    struct Registered {
        std::weak_ptr<const void> life;
        IThemeBehaviour* behaviour = nullptr;
    };
    std::vector<Registered> themeBehaviours_;
};

}  // namespace zirra::wordblocks
