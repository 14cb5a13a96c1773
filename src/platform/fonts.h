#pragma once

// The typefaces of the game and their glyphs. Glyphs are rasterised at the pixel size they are shown at, the
// first time they are needed, into the shared atlas, and kept per (face, pixel size, glyph). Colour emoji come
// from a bitmap font with one fixed strike: a whole cluster (joined sequences, flags, keycaps) is rendered as one
// picture at that strike and the caller scales its quad.
//
// Text layout reads glyphs through `GlyphSource`, so that it can be tested with made-up metrics.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atlas.h"

namespace zirra {

enum class FontFace { Text, Regular, Medium, Icons };

// Pixel metrics of a face at one pixel size; the descent is negative, below the baseline.
struct FontMetrics {
    float ascent = 0, descent = 0;
    float height() const { return ascent - descent; }
};

// One rasterised glyph or emoji cluster. `offset` places the picture's top-left corner relative to the pen on the
// baseline, in pixels, x rightwards and y downwards.
struct Glyph {
    AtlasRegion region;
    float advance = 0;
    float offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    // A colour picture: drawn with white, not the text colour.
    bool colored = false;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual FontMetrics Metrics(FontFace face, int pixelSize) = 0;
    // The pen's advance after a glyph, in pixels, without making its picture.
    virtual float Advance(FontFace face, int pixelSize, char32_t codepoint) = 0;
    // A glyph the face lacks gives its placeholder picture.
    virtual const Glyph& GetGlyph(FontFace face, int pixelSize, char32_t codepoint) = 0;
    // What to add to the pen between two glyphs, in pixels.
    virtual float Kerning(FontFace face, int pixelSize, char32_t left, char32_t right) = 0;
    // A letter with its combining marks (UTF-8), shaped as one picture; and its advance without the picture.
    virtual const Glyph& GetCluster(FontFace face, int pixelSize, std::string_view cluster) = 0;
    virtual float ClusterAdvance(FontFace face, int pixelSize, std::string_view cluster) = 0;
    // A whole emoji cluster (UTF-8) at the emoji font's own strike; its size is the picture's.
    virtual const Glyph& GetEmoji(std::string_view cluster) = 0;
};

class Fonts final : public GlyphSource {
public:
    explicit Fonts(Atlas& atlas);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Where font files are looked for, in order. The default is the system's font folders; a file found in no
    // folder is logged once and its text draws as nothing.
    static std::vector<std::string> DefaultFolders();
    void SetFolders(std::vector<std::string> folders);
    // Whether the face's file was found and opened.
    bool Available(FontFace face);

    FontMetrics Metrics(FontFace face, int pixelSize) override;
    float Advance(FontFace face, int pixelSize, char32_t codepoint) override;
    const Glyph& GetGlyph(FontFace face, int pixelSize, char32_t codepoint) override;
    float Kerning(FontFace face, int pixelSize, char32_t left, char32_t right) override;
    const Glyph& GetCluster(FontFace face, int pixelSize, std::string_view cluster) override;
    float ClusterAdvance(FontFace face, int pixelSize, std::string_view cluster) override;
    const Glyph& GetEmoji(std::string_view cluster) override;

    // Forgets every picture made so far, for a fresh atlas, and closes the open sizes, whose renderer keeps
    // pictures of its own; the metrics stay. Glyphs handed out before are gone.
    void ForgetPictures();

    // The number of glyphs and clusters rasterised so far.
    size_t glyphCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zirra
