#pragma once

// The title card shown while the game has no loading scene yet: the game's colours over the whole window.

namespace zirra {

class World;

inline constexpr const char* kTitleScene = "title";

void RegisterTitleScene(World& world);

}  // namespace zirra
