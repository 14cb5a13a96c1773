#pragma once

// A picture on a canvas: a sprite tinted by the graphic's colour, or a plain colour without one. Simple images
// stretch the sprite over the rectangle (or fit it, keeping its proportions); sliced ones keep the sprite's
// border at its size in canvas units and stretch the middle; filled ones show a part, straight or radial, for
// bars and timers.

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"

namespace zirra {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Image() = default;
    explicit Image(Sprite sprite, Type type = Type::Simple) : sprite_(std::move(sprite)), type_(type) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    Type type() const { return type_; }
    void SetType(Type type);

    // Simple images: fit the sprite inside the rectangle, centred, instead of stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    // Sliced images: draw the middle slice too.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);

    // Filled images.
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // One of FillOrigin or RadialOrigin, as the method asks.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    // 0 to 1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sizes the node to the sprite's native size (in canvas units).
    void SetNativeSize();

    void Populate(Mesh& mesh) override;

protected:
    void OnTransformChanged() override;

private:
    // Pixels per unit of the sprite's native size at which it is drawn now.
    float ArtScale() const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    int rasterStep_ = 0;  // the art library's scale step of the last mesh
};

}  // namespace zirra
