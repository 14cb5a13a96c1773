#pragma once

// The first scene: the title, the progress of loading the main scene, three illustrated intro slides that
// returning players may skip, START, the network-error panel with its retry, and, until the player has answered
// it once, the consent popup.

namespace zirra {

class World;

inline constexpr const char* kLoadingScene = "loading";

void RegisterLoadingScene(World& world);

}  // namespace zirra
