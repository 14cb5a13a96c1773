#pragma once

// Opens web pages and store pages in the system's browser or store app. Only secure web addresses and the
// stores' own schemes are opened; anything else is refused and logged, since an address may come from content
// or a remote setting.

#include <string_view>

namespace zirra {

// Whether `address` is one that OpenLink would open.
bool IsOpenableLink(std::string_view address);
// Hands the address to the system, never through a shell. False when refused or when the system failed.
bool OpenLink(std::string_view address);

}  // namespace zirra
