#pragma once

// The word-connect game's list row: it reports a click with its place in the list and the item it shows, exactly
// as the framework's row does, which it is.

#include "framework/ui/clickable_list_item.h"

namespace zirra::wordconnect {

class ClickableListItem : public zirra::ClickableListItem {};

}  // namespace zirra::wordconnect
