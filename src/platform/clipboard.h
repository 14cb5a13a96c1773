#pragma once

// The system clipboard, as plain UTF-8 text. Without a window system (tests, the headless driver) it is a
// clipboard of this process alone.

#include <string>
#include <string_view>

namespace zirra {

std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace zirra
