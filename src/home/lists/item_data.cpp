#include "home/lists/item_data.h"

namespace zirra::home {

ItemDataSource::ItemDataSource(int count, const std::function<ItemData(int)>& make) {
    for (int i = 0; i < count; ++i) {
        ItemData item =
            make ? make(i) : ItemData{i, "Item" + std::to_string(i), "Item Desc For Item " + std::to_string(i), {}, 0};
        item.index = i;
        items_.push_back(std::move(item));
    }
}

const ItemData* ItemDataSource::GetItemDataByIndex(int index) const {
    return index >= 0 && index < int(items_.size()) ? &items_[size_t(index)] : nullptr;
}

}  // namespace zirra::home
