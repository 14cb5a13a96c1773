#include "platform/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/log.h"

namespace zirra {
namespace {

// The schemes of the app stores that a "rate us" or "more games" button may name.
constexpr std::array<std::string_view, 4> kSchemes{"https://", "market://", "itms-apps://", "ms-windows-store://"};

}  // namespace

bool IsOpenableLink(std::string_view address) {
    // Printable ASCII only: no spaces, quotes or control characters that another program might read differently.
    const bool plain = !address.empty() && address.size() <= 2048 &&
                       std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7F; });
    if (!plain) return false;
    for (std::string_view scheme : kSchemes) {
        if (address.size() <= scheme.size()) continue;
        const bool same = std::equal(scheme.begin(), scheme.end(), address.begin(),
                                     [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (same) return true;
    }
    return false;
}

bool OpenLink(std::string_view address) {
    if (!IsOpenableLink(address)) {
        std::string shown(address.substr(0, 200));
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return c < ' ' || c >= 0x7F; }, '?');
        LogWarning("refused to open the link \"{}\": only https and store addresses are opened", shown);
        return false;
    }
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) {
        LogWarning("cannot open the link {}: {}", text, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace zirra
