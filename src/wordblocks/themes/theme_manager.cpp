/*
 * Resolves themeable ids to the active theme's items and tells registered behaviours when that
 * theme changes. An id and its item are paired by position, so ids and every theme's item list
 * must keep the same order. Behaviours are kept as plain pointers beside a life token, which is
 * checked before each call. Ownership of locked themes is a set of names, saved together with the
 * active index.
 */
#include "wordblocks/themes/theme_manager.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/system_info.h"

namespace zirra::wordblocks {

const char* ThemeItemTypeName(ThemeItemType type) {
    switch (type) {
        case ThemeItemType::Color:
            return "Color";
        case ThemeItemType::Image:
            return "Image";
        case ThemeItemType::Prefab:
            return "Prefab";
    }
    return "?";
}

ThemeManager::ThemeManager(std::vector<ItemId> itemIds, std::vector<Theme> themeList, std::string id)
    : ids(std::move(itemIds)), themes(std::move(themeList)) {
    saveId = std::move(id);
}

void ThemeManager::Awake() {
    SaveableManager<ThemeManager>::Awake();
    // IsThemeLocked reads the flag without looking at the build, so it has to be cleared here.
    if (!IsDevelopmentBuild()) debugUnlockAllThemes = false;
    InitSave();
}

const Theme* ThemeManager::ActiveTheme() const {
    // Also covers an empty theme list, where index 0 is already out of range.
    if (ActiveThemeIndex < 0 || ActiveThemeIndex >= int(themes.size())) return nullptr;
    return &themes[size_t(ActiveThemeIndex)];
}

void ThemeManager::Register(const Component& owner, IThemeBehaviour& behaviour) {
    themeBehaviours_.push_back({owner.LifeToken(), &behaviour});
}

bool ThemeManager::GetThemeItem(const std::string& id, ThemeItem& themeItem, ItemId& itemId) const {
    const Theme* theme = ActiveTheme();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].id != id) continue;
        itemId = ids[i];
        // A theme with fewer items than there are ids gives a default item, and the result is
        // still true: it reports that the id is known, not that the theme fills it.
        themeItem = theme && i < theme->themeItems.size() ? theme->themeItems[i] : ThemeItem{};
        return true;
    }
    themeItem = {};
    itemId = {};
    return false;
}

void ThemeManager::SetActiveTheme(const Theme& theme) {
    // Compares addresses, so the argument must be an element of themes. An equal copy selects
    // nothing.
    for (size_t i = 0; i < themes.size(); ++i)
        if (&themes[i] == &theme) return SetActiveTheme(int(i));
}

void ThemeManager::SetActiveTheme(int index) {
    if (index < 0 || index >= int(themes.size())) {
        LogError("[ThemeManager] There is no theme at index {}", index);
        return;
    }
    ActiveThemeIndex = index;
    // A behaviour may register another while it is told (a themed template holding tiles), so walk by index.
    std::erase_if(themeBehaviours_, [](const Registered& r) { return r.life.expired(); });
    for (size_t i = 0; i < themeBehaviours_.size(); ++i) {
        // A copy, since a registration made during the call can grow the vector and move its
        // elements. The life is checked again because an earlier behaviour in this loop may have
        // destroyed this one's owner.
        const Registered registered = themeBehaviours_[i];
        if (!registered.life.expired()) registered.behaviour->NotifyThemeChanged();
    }
}

bool ThemeManager::IsThemeLocked(const Theme& theme) const {
    if (debugUnlockAllThemes || !theme.isLocked) return false;
    return !unlockedThemes.contains(theme.name);
}

bool ThemeManager::IsThemeLocked(int index) const {
    // An index outside the themes counts as not locked, so range checks remain with the caller.
    return index >= 0 && index < int(themes.size()) && IsThemeLocked(themes[size_t(index)]);
}

void ThemeManager::UnlockTheme(const Theme& theme) {
    unlockedThemes.insert(theme.name);
}

SaveMap ThemeManager::Save() {
    SaveList names;
    for (const std::string& name : unlockedThemes) names.push_back(name);
    // The active theme is saved by position and the unlocks by name: reordering themes changes
    // which one is active but leaves the unlocks in place.
    return SaveMap{{"active_theme_index", ActiveThemeIndex}, {"unlocked_themes", std::move(names)}};
}

void ThemeManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    ActiveThemeIndex = 0;
    if (!exists) return;
    ActiveThemeIndex = saveData["active_theme_index"].AsInt();
    for (const JsonValue& name : saveData["unlocked_themes"].Items()) unlockedThemes.insert(name.AsString());
    // The range is checked on load because the list may be shorter than when the index was saved.
    if (ActiveThemeIndex < 0 || ActiveThemeIndex >= int(themes.size())) {
        LogWarning("[ThemeManager] The saved theme index {} is not a theme; the first theme is shown",
                   ActiveThemeIndex);
        ActiveThemeIndex = 0;
    }
}

}  // namespace zirra::wordblocks
