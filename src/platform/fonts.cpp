#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/log.h"

namespace zirra {

namespace {

// The faces' files, and the last resort for letters our text face lacks (other scripts).
enum Slot { kText, kRegular, kMedium, kIcons, kEmoji, kFallback, kSlotCount };
constexpr const char* kFileNames[kSlotCount] = {
    "Quicksand-Bold.ttf",        "Quicksand-Regular.ttf", "Quicksand-Medium.ttf",
    "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf",    "DejaVuSans-Bold.ttf",
};
// The only size at which the emoji font has pictures.
constexpr int kEmojiStrike = 109;
constexpr int kMaxPixelSize = 512;

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, kMaxPixelSize);
}

uint64_t GlyphKey(int slot, int size, char32_t cp) {
    return (uint64_t(slot) << 56) | (uint64_t(size) << 32) | cp;
}

// A font file mapped read-only into memory. Only the parts the renderer reads become resident: of the eleven
// megabytes of the emoji font, the tables and the pictures drawn, where reading it whole would keep all of it.
struct MappedFile {
    const unsigned char* data = nullptr;
    size_t size = 0;

    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { Unmap(); }

    // False, with nothing mapped, when the file cannot be opened or is empty.
    bool Map(const std::string& path) {
        Unmap();
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat info {};
        void* mapped = MAP_FAILED;
        if (fstat(fd, &info) == 0 && info.st_size > 0)
            mapped = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        close(fd);  // the mapping keeps the file
        if (mapped == MAP_FAILED) return false;
        data = static_cast<const unsigned char*>(mapped);
        size = size_t(info.st_size);
        return true;
    }
    void Unmap() {
        if (data) munmap(const_cast<unsigned char*>(data), size);
        data = nullptr;
        size = 0;
    }
    bool empty() const { return data == nullptr; }
};

struct FaceFile {
    bool tried = false;
    MappedFile bytes;  // TTF reads from these for as long as a font is open
    std::unordered_map<int, TTF_Font*> bySize;
};

// Copies a rendered surface as RGBA rows into the atlas, without its empty border. Returns the region and the
// border it dropped at the left and top.
AtlasRegion AddTrimmed(Atlas& atlas, SDL_Surface* surface, bool trim, int& left, int& top) {
    left = top = 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    const int pitch = rgba->pitch / 4;
    const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
    int x0 = 0, y0 = 0, x1 = rgba->w, y1 = rgba->h;
    if (trim) {
        x0 = rgba->w, y0 = rgba->h, x1 = 0, y1 = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (pixels[size_t(y) * pitch + x] >> 24) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                    y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
                }
    }
    AtlasRegion region;
    if (x1 > x0 && y1 > y0) region = atlas.Add(pixels + size_t(y0) * pitch + x0, x1 - x0, y1 - y0, pitch);
    left = x0;
    top = y0;
    SDL_FreeSurface(rgba);
    return region;
}

}  // namespace

struct Fonts::State {
    explicit State(Atlas& atlas) : atlas(atlas) {}
    ~State() {
        CloseFonts();
        if (ttfStarted) TTF_Quit();
    }

    void CloseFonts() {
        for (auto& file : files) {
            for (auto& [size, font] : file.bySize)
                if (font) TTF_CloseFont(font);
            file.bySize.clear();
        }
    }

    bool Start() {
        if (!ttfStarted && !ttfFailed) {
            ttfStarted = TTF_Init() == 0;
            ttfFailed = !ttfStarted;
            if (ttfFailed) LogError("Fonts: cannot start the font renderer: {}", TTF_GetError());
        }
        return ttfStarted;
    }

    FaceFile& Load(int slot) {
        FaceFile& file = files[slot];
        if (file.tried) return file;
        file.tried = true;
        for (const std::string& folder : folders)
            if (file.bytes.Map(folder + "/" + kFileNames[slot])) return file;
        // The fallback face is optional: without it, other scripts show the text face's placeholder.
        if (slot != kFallback) LogError("Fonts: {} is in none of the font folders", kFileNames[slot]);
        return file;
    }

    // The slot's font at a pixel size, opened when first asked for; nullptr without its file.
    TTF_Font* Font(int slot, int size) {
        if (!Start()) return nullptr;
        FaceFile& file = Load(slot);
        if (file.bytes.empty()) return nullptr;
        if (auto it = file.bySize.find(size); it != file.bySize.end()) return it->second;
        SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data, int(file.bytes.size));
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        // A failure is remembered as none, so it is reported once; the bytes stay for the sizes already open.
        if (!font) LogError("Fonts: cannot open {} at {} px: {}", kFileNames[slot], size, TTF_GetError());
        file.bySize[size] = font;
        return font;
    }

    // The face that draws a codepoint: the asked one, or the fallback for letters of other scripts.
    int Resolve(int slot, int size, char32_t cp) {
        TTF_Font* font = Font(slot, size);
        if (font && !TTF_GlyphIsProvided32(font, cp) && slot != kIcons && cp > 0x7F)
            if (TTF_Font* fallback = Font(kFallback, size); fallback && TTF_GlyphIsProvided32(fallback, cp))
                return kFallback;
        return slot;
    }

    float Advance(int slot, int size, char32_t cp) {
        const uint64_t key = GlyphKey(slot, size, cp);
        if (auto it = advances.find(key); it != advances.end()) return it->second;
        if (auto it = glyphs.find(key); it != glyphs.end()) return advances[key] = it->second.advance;
        const int face = Resolve(slot, size, cp);
        int ignored = 0, advance = 0;
        TTF_Font* font = Font(face, size);
        if (font) TTF_GlyphMetrics32(font, cp, &ignored, &ignored, &ignored, &ignored, &advance);
        return advances[key] = float(advance);
    }

    const Glyph& Rasterise(int slot, int size, char32_t cp) {
        const uint64_t key = GlyphKey(slot, size, cp);
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        Glyph& glyph = glyphs[key];
        if (const int face = Resolve(slot, size, cp); face != slot) return glyph = Rasterise(face, size, cp);
        TTF_Font* font = Font(slot, size);
        if (!font) return glyph;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = float(advance);
        if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
            int left = 0, top = 0;
            glyph.region = AddTrimmed(atlas, surface, true, left, top);
            // The picture's left edge is the pen, or the glyph's own left edge when it reaches back past it; its
            // top is the ascent line.
            glyph.offsetX = float(std::min(0, minX) + left);
            glyph.offsetY = float(top - TTF_FontAscent(font));
            glyph.width = glyph.region.width;
            glyph.height = glyph.region.height;
            SDL_FreeSurface(surface);
        }
        return glyph;
    }

    // The face for a cluster is the one that has its first letter; the key names face, size and text.
    TTF_Font* ClusterFont(int slot, int size, std::string_view cluster, std::string& key) {
        size_t pos = 0;
        const unsigned char lead = static_cast<unsigned char>(cluster.empty() ? 0 : cluster[0]);
        char32_t first = lead;
        if (lead >= 0x80) {
            // Enough decoding to pick the face; malformed text was replaced before it got here.
            const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            first = lead & (0x7F >> length);
            for (pos = 1; pos < size_t(length) && pos < cluster.size(); ++pos)
                first = (first << 6) | (static_cast<unsigned char>(cluster[pos]) & 0x3F);
        }
        const int face = Resolve(slot, size, first);
        key = fmt::format("{}/{}/{}", face, size, cluster);
        return Font(face, size);
    }

    Atlas& atlas;
    std::vector<std::string> folders = DefaultFolders();
    FaceFile files[kSlotCount];
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kerning;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<std::string, Glyph> emoji;
    std::unordered_map<std::string, Glyph> shaped;
    std::unordered_map<std::string, float> shapedAdvances;
    bool ttfStarted = false, ttfFailed = false;
};

Fonts::Fonts(Atlas& atlas) : state_(std::make_unique<State>(atlas)) {}
Fonts::~Fonts() = default;

std::vector<std::string> Fonts::DefaultFolders() {
    std::vector<std::string> folders;
    // ZIRRA_FONT_PATH: folders separated by ':', searched before the system's.
    if (const char* extra = std::getenv("ZIRRA_FONT_PATH")) {
        std::string_view rest = extra;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            if (colon != 0) folders.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* folder :
         {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/noto",
          "/usr/share/fonts/truetype/material-design-icons-iconfont", "/usr/share/fonts/truetype/dejavu"})
        folders.emplace_back(folder);
    return folders;
}

void Fonts::SetFolders(std::vector<std::string> folders) {
    // Glyphs already made stay valid; faces not yet opened are looked for in the new folders.
    state_->folders = std::move(folders);
    for (auto& file : state_->files)
        if (file.bytes.empty()) file.tried = false;
}

bool Fonts::Available(FontFace face) {
    return state_->Font(int(face), 16) != nullptr;
}

FontMetrics Fonts::Metrics(FontFace face, int pixelSize) {
    TTF_Font* font = state_->Font(int(face), ClampSize(pixelSize));
    if (!font) return {float(pixelSize) * 0.8f, float(pixelSize) * -0.2f};
    return {float(TTF_FontAscent(font)), float(TTF_FontDescent(font))};
}

float Fonts::Advance(FontFace face, int pixelSize, char32_t codepoint) {
    return state_->Advance(int(face), ClampSize(pixelSize), codepoint);
}

const Glyph& Fonts::GetGlyph(FontFace face, int pixelSize, char32_t codepoint) {
    return state_->Rasterise(int(face), ClampSize(pixelSize), codepoint);
}

float Fonts::Kerning(FontFace face, int pixelSize, char32_t left, char32_t right) {
    if (face == FontFace::Icons) return 0;
    const int size = ClampSize(pixelSize);
    // Pairs fit in the key's 32 glyph bits only when both are on the basic plane.
    if (left > 0xFFFF || right > 0xFFFF) return 0;
    const uint64_t key = GlyphKey(int(face), size, (uint32_t(left) << 16) | uint32_t(right));
    auto& cache = state_->kerning;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    float value = 0;
    TTF_Font* font = state_->Font(int(face), size);
    if (font && TTF_GlyphIsProvided32(font, left) && TTF_GlyphIsProvided32(font, right)) {
        // The face's kerning is in its positioning tables, which only the shaper applies: measure the pair.
        char pair[9] = {};
        int n = 0;
        for (char32_t cp : {left, right}) {
            if (cp < 0x80)
                pair[n++] = char(cp);
            else if (cp < 0x800)
                pair[n++] = char(0xC0 | (cp >> 6)), pair[n++] = char(0x80 | (cp & 0x3F));
            else
                pair[n++] = char(0xE0 | (cp >> 12)), pair[n++] = char(0x80 | ((cp >> 6) & 0x3F)),
                pair[n++] = char(0x80 | (cp & 0x3F));
        }
        int width = 0, height = 0, a = 0, b = 0, ignored = 0;
        if (TTF_SizeUTF8(font, pair, &width, &height) == 0 &&
            TTF_GlyphMetrics32(font, left, &ignored, &ignored, &ignored, &ignored, &a) == 0 &&
            TTF_GlyphMetrics32(font, right, &ignored, &ignored, &ignored, &ignored, &b) == 0)
            value = float(width - a - b);
    }
    return cache[key] = value;
}

float Fonts::ClusterAdvance(FontFace face, int pixelSize, std::string_view cluster) {
    std::string key;
    TTF_Font* font = state_->ClusterFont(int(face), ClampSize(pixelSize), cluster, key);
    auto& cache = state_->shapedAdvances;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    int width = 0, height = 0;
    if (font) TTF_SizeUTF8(font, std::string(cluster).c_str(), &width, &height);
    return cache[key] = float(width);
}

const Glyph& Fonts::GetCluster(FontFace face, int pixelSize, std::string_view cluster) {
    std::string key;
    TTF_Font* font = state_->ClusterFont(int(face), ClampSize(pixelSize), cluster, key);
    auto& cache = state_->shaped;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Glyph& glyph = cache[key];
    if (!font) return glyph;
    const std::string text(cluster);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) glyph.advance = float(width);
    // The shaper sets the marks on their letter; the picture's top is the ascent line, its left the pen.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        int left = 0, top = 0;
        glyph.region = AddTrimmed(state_->atlas, surface, true, left, top);
        glyph.offsetX = float(left);
        glyph.offsetY = float(top - TTF_FontAscent(font));
        glyph.width = glyph.region.width;
        glyph.height = glyph.region.height;
        SDL_FreeSurface(surface);
    }
    return glyph;
}

const Glyph& Fonts::GetEmoji(std::string_view cluster) {
    auto& cache = state_->emoji;
    if (auto it = cache.find(std::string(cluster)); it != cache.end()) return it->second;
    Glyph& glyph = cache[std::string(cluster)];
    glyph.colored = true;
    TTF_Font* font = state_->Font(kEmoji, kEmojiStrike);
    if (!font) return glyph;
    const std::string text(cluster);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        int left = 0, top = 0;
        glyph.region = AddTrimmed(state_->atlas, surface, false, left, top);
        glyph.width = surface->w;
        glyph.height = surface->h;
        glyph.advance = float(surface->w);
        glyph.offsetY = float(-TTF_FontAscent(font));
        SDL_FreeSurface(surface);
    } else {
        LogWarning("Fonts: cannot draw the emoji {}: {}", text, TTF_GetError());
    }
    return glyph;
}

void Fonts::ForgetPictures() {
    state_->glyphs.clear();
    state_->emoji.clear();
    state_->shaped.clear();
    state_->CloseFonts();
}

size_t Fonts::glyphCount() const {
    return state_->glyphs.size() + state_->emoji.size();
}

}  // namespace zirra
