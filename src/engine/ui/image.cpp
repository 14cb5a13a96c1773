/*
 * Builds a picture's mesh according to its type and works out the scale at which its art is
 * needed. The setters mark the mesh dirty only on a real change. Populate records the art
 * library's scale step in rasterStep_, and OnTransformChanged compares the present step with it,
 * so a change of scale makes the mesh stale here only when it reaches another step.
 */
#include "engine/ui/image.h"

#include "engine/draw/art_library.h"
#include "engine/node.h"

namespace zirra {

namespace {
// Stores the value and tells whether it differed, so that setting the same value again costs no
// rebuild.
template <class T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

void Image::SetSprite(Sprite sprite) {
    if (Change(sprite_, std::move(sprite))) SetVerticesDirty();
}
void Image::SetType(Type type) {
    if (Change(type_, type)) SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    if (Change(preserveAspect_, value)) SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    if (Change(fillCenter_, value)) SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    if (Change(fillMethod_, method)) SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    if (Change(fillOrigin_, origin)) SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    if (Change(fillClockwise_, value)) SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    if (Change(fillAmount_, std::clamp(amount, 0.f, 1.f))) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (sprite_) node().SetSize(sprite_.size());
}

float Image::ArtScale() const {
    const float ppu = pixelsPerUnit();
    if (!sprite_ || type_ == Type::Sliced) return ppu;  // the border keeps its size in canvas units
    const Vec2 native = sprite_.size(), drawn = node().size();
    // A sprite with an empty side gives no ratio to scale by.
    if (native.x <= 0 || native.y <= 0) return ppu;
    // A 100 by 50 sprite drawn at 200 by 200 gives 2 and 4. Fitted, it needs 2; stretched, it
    // takes 4 so that neither axis is short of pixels.
    const float kx = drawn.x / native.x, ky = drawn.y / native.y;
    // A fitted sprite is drawn at the smaller of the two.
    return ppu * (type_ == Type::Simple && preserveAspect_ ? std::min(kx, ky) : std::max(kx, ky));
}

void Image::OnTransformChanged() {
    if (sprite_ && ArtLibrary::ScaleStep(ArtScale()) != rasterStep_) MarkMeshStale();
}

void Image::Populate(Mesh& mesh) {
    const float scale = ArtScale();
    rasterStep_ = ArtLibrary::ScaleStep(scale);
    const ArtTexture texture = ArtTextureFor(world(), sprite_, scale);
    Rect rect = node().rect();
    switch (type_) {
        case Type::Simple:
            if (preserveAspect_ && sprite_ && sprite_.size().x > 0 && sprite_.size().y > 0) {
                const Vec2 native = sprite_.size();
                // The smaller ratio keeps both sides inside: a 100 by 50 sprite in a 200 by 200
                // rectangle gets k = 2, becomes 200 by 100 and moves up 50 to sit centred.
                const float k = std::min(rect.width / native.x, rect.height / native.y);
                const Vec2 fitted = native * k;
                rect = {rect.x + (rect.width - fitted.x) * 0.5f, rect.y + (rect.height - fitted.y) * 0.5f, fitted.x,
                        fitted.y};
            }
            AddWholeImage(mesh, rect, texture, color());
            return;
        case Type::Sliced: {
            if (!sprite_ || !sprite_.hasBorder()) {
                AddWholeImage(mesh, rect, texture, color());
                return;
            }
            const auto& border = sprite_.border();
            const Vec2 native = sprite_.size();
            // The border in sprite units sets the size of the corners on the canvas, while its
            // share of the picture, such as 10 of 100 giving 0.1, picks their texture.
            const std::array<float, 4> uvBorder{border[0] / native.x, border[1] / native.y, border[2] / native.x,
                                                border[3] / native.y};
            AddSlicedImage(mesh, rect, texture, border, uvBorder, fillCenter_, color());
            return;
        }
        case Type::Filled:
            AddFilledImage(mesh, rect, texture, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, color());
            return;
    }
}

}  // namespace zirra
