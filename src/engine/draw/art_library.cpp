/*
 * Keeps sprites by name and turns them into atlas pixels on demand. Loading or adding a sprite
 * makes no atlas pixels; Raster does so when no cached raster suits the scale, and later calls at
 * nearby scales reuse that region. Rasters are cached by art, not by name, so sprites sharing an
 * Art share pixels. Cached regions belong to the atlas as it was, so ForgetRasters has to run when
 * it is made afresh.
 */
#include "engine/draw/art_library.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/svg.h"

namespace zirra {

namespace {
constexpr int kStepsPerOctave = 4;
constexpr int kReuseSteps = kStepsPerOctave;  // a raster serves scales down to half its own
constexpr int kMaxPixels = 4096;              // per side
constexpr int kWhiteSize = 4;
}  // namespace

void ArtLibrary::Add(const Sprite& sprite) {
    if (!sprite) return;
    // A replacement keeps the old place in order_, so the numbers used with At do not shift.
    auto [it, added] = byName_.insert_or_assign(sprite.name(), sprite);
    if (added) order_.push_back(sprite.name());
}

Sprite ArtLibrary::Find(std::string_view name) const {
    if (auto it = byName_.find(std::string(name)); it != byName_.end()) return it->second;
    LogWarning("no art named \"{}\"", name);
    return {};
}

bool ArtLibrary::Has(std::string_view name) const {
    return byName_.contains(std::string(name));
}

Sprite ArtLibrary::At(size_t index) const {
    if (index < order_.size()) return byName_.at(order_[index]);
    LogWarning("no art number {} (there are {})", index, order_.size());
    return {};
}

Sprite ArtLibrary::LoadSvgFile(std::string name, const std::filesystem::path& file, std::array<float, 4> border,
                               float detail) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("{}: cannot be read", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    Sprite sprite = Sprite::FromSvg(std::move(name), text.str(), border);
    if (!sprite) {
        LogError("{}: not an SVG document with a size", file.string());
        return {};
    }
    if (detail != 1) {
        // The art is const and may be shared, so the new detail goes into a copy.
        Art art = *sprite.art();
        art.detail = detail;
        sprite = Sprite(std::make_shared<const Art>(std::move(art)));
    }
    Add(sprite);
    return sprite;
}

int ArtLibrary::LoadSvgFolder(const std::filesystem::path& folder, float detail) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    if (error) {
        LogError("{}: {}", folder.string(), error.message());
        return 0;
    }
    // The same order on every machine, so that art by number is stable.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
        if (LoadSvgFile(file.stem().string(), file, {0, 0, 0, 0}, detail)) ++loaded;
    return loaded;
}

int ArtLibrary::ScaleStep(float pixelsPerUnit) {
    // Written as a negation so that NaN is caught along with zero and negative scales, for which
    // log2 has no finite value.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1e-3f;
    // Scale 1.5 gives 0.585 * 4 = 2.34, rounded up to step 3, a scale of 1.68. The small
    // subtraction keeps float error from pushing an exact step to the next.
    return int(std::ceil(std::log2(pixelsPerUnit) * kStepsPerOctave - 1e-4f));
}

float ArtLibrary::StepScale(int step) {
    return std::exp2(float(step) / kStepsPerOctave);
}

AtlasRegion ArtLibrary::Raster(const Sprite& sprite, float pixelsPerUnit) {
    const Art* art = sprite.art();
    if (!art) return {};
    const Vec2 size = art->size;
    // Art 2000 units wide at scale 3 starts at step 7, 6727 pixels, and is lowered to step 4,
    // exactly 4000.
    int step = ScaleStep(pixelsPerUnit * art->detail);
    // No side beyond the largest raster, nor below one pixel.
    while (step > -64 && std::max(size.x, size.y) * StepScale(step) > kMaxPixels) --step;
    Rasters& rasters = rasters_[art];
    // The map's key is a bare pointer; holding the sprite stops another art from reusing that
    // address while the entry exists.
    if (!rasters.keep) rasters.keep = sprite;
    const AtlasRegion* best = nullptr;
    int bestStep = 0;
    // Picks the smallest raster that is large enough: for step 3, cached steps 5 and 7 give 5,
    // while 8 is too large to serve.
    for (const auto& [s, region] : rasters.byStep)
        if (s >= step && s <= step + kReuseSteps && (!best || s < bestStep)) {
            best = &region;
            bestStep = s;
        }
    if (best) return *best;

    const float scale = StepScale(step);
    // The tolerance keeps a side of 100.0001 from becoming 101 pixels, and thin art still gets one
    // pixel.
    const int width = std::max(1, int(std::ceil(size.x * scale - 1e-3f)));
    const int height = std::max(1, int(std::ceil(size.y * scale - 1e-3f)));
    AtlasRegion region;
    if (art->painter) {
        const RgbaImage image = art->painter(width, height);
        if (image.width == width && image.height == height && !image.pixels.empty())
            region = atlas_.Add(image.pixels.data(), width, height, width);
        else
            LogError("art {}: its painter made {}x{} pixels, not {}x{}", art->name, image.width, image.height, width,
                     height);
    } else {
        region = AddSvg(atlas_, art->svg, width, height);
        if (!region.valid()) LogError("art {}: its SVG document could not be rasterised", art->name);
    }
    // Counts attempts, failed ones included, and is not reset by ForgetRasters.
    ++rasterCount_;
    // A failure is remembered too, so that it is reported once and not retried every frame.
    rasters.byStep.emplace_back(step, region);
    return region;
}

void ArtLibrary::ForgetRasters() {
    rasters_.clear();
    white_ = {};
}

AtlasRegion ArtLibrary::White() {
    if (!white_.valid()) {
        const std::vector<uint32_t> pixels(kWhiteSize * kWhiteSize, 0xFFFFFFFFu);
        white_ = atlas_.Add(pixels.data(), kWhiteSize, kWhiteSize, kWhiteSize);
    }
    return white_;
}

}  // namespace zirra
