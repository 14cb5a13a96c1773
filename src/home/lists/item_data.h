#pragma once

// The records the home's list controllers show, made for a count of items, and where a card finds its picture:
// the scene hands in the pictures (emoji or art names) by record name and by index.

#include <functional>
#include <string>
#include <vector>

namespace zirra::home {

struct ItemData {
    int index = 0;
    std::string name, description, icon;
    int starCount = 0;
};

class ItemDataSource {
public:
    // Records 0 to count - 1, each as `make` gives it; without `make`, numbered records with no picture.
    explicit ItemDataSource(int count, const std::function<ItemData(int)>& make = {});
    int TotalItemCount() const { return int(items_.size()); }
    // The record of `index`, or none.
    const ItemData* GetItemDataByIndex(int index) const;

private:
    std::vector<ItemData> items_;
};

struct SpriteRegistry {
    std::function<std::string(const std::string&)> byName;
    std::function<std::string(int)> byIndex;
    std::string ByName(const std::string& name) const { return byName ? byName(name) : std::string(); }
    std::string ByIndex(int index) const { return byIndex ? byIndex(index) : std::string(); }
};

}  // namespace zirra::home
