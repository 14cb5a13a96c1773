#pragma once

// The battle's own art, drawn as SVG from its content: a biome's backdrop of sky, sun, far hills and ground in
// the biome's colours, with hills of their own for each biome.

#include "engine/draw/sprite.h"
#include "idle/battle/battle_content.h"

namespace zirra::battle_art {

Sprite BiomeBackdrop(const idle::BiomeInfo& biome, int index);
// The colour at the top of a biome's sky, which fills the field above the backdrop on a tall screen.
Color SkyTop(const idle::BiomeInfo& biome);

}  // namespace zirra::battle_art
