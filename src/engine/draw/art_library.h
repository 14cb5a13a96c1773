#pragma once

// The art a game draws: sprites by name (and by the order they were added), and their pixels, made when first
// drawn at the scale they are drawn at. Scales are rounded up to steps of a quarter octave, and a raster up to an
// octave larger serves a smaller scale, so that a tween does not rasterise on every frame. The host provides one
// to the world's services.

#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw/sprite.h"
#include "platform/atlas.h"

namespace zirra {

class ArtLibrary {
public:
    explicit ArtLibrary(Atlas& atlas) : atlas_(atlas) {}

    // Registers `sprite` under its name, in place of any sprite of that name.
    void Add(const Sprite& sprite);
    // The sprite of that name; none, with a warning, when there is none.
    Sprite Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    // The sprites in the order they were first added; none, with a warning, past the end.
    Sprite At(size_t index) const;
    size_t size() const { return order_.size(); }

    // Reads an SVG file into a sprite named `name` and registers it. Logged with the file when it fails.
    Sprite LoadSvgFile(std::string name, const std::filesystem::path& file, std::array<float, 4> border = {0, 0, 0, 0},
                       float detail = 1);
    // Every *.svg file of `folder`, each named after its file name without the extension. Returns how many loaded.
    // `detail` is the art's pixels made per pixel drawn (see Art).
    int LoadSvgFolder(const std::filesystem::path& folder, float detail = 1);

    // The pixels of `sprite` at (at least) `pixelsPerUnit` pixels per unit of its native size.
    AtlasRegion Raster(const Sprite& sprite, float pixelsPerUnit);
    // A white patch whose centre draws plain colours in the same batch as art on its page.
    AtlasRegion White();
    // Forgets every raster, for a fresh atlas; each is made again when next drawn. The sprites stay.
    void ForgetRasters();

    // The step a scale is rounded up to, and the scale of a step.
    static int ScaleStep(float pixelsPerUnit);
    static float StepScale(int step);
    // Rasters made so far.
    int rasterCount() const { return rasterCount_; }
    Atlas& atlas() { return atlas_; }

private:
    struct Rasters {
        Sprite keep;  // holds the art alive while its pixels are cached
        std::vector<std::pair<int, AtlasRegion>> byStep;
    };

    Atlas& atlas_;
    std::unordered_map<std::string, Sprite> byName_;
    std::vector<std::string> order_;
    std::unordered_map<const Art*, Rasters> rasters_;
    AtlasRegion white_;
    int rasterCount_ = 0;
};

}  // namespace zirra
