#include "engine/ui/image.h"

#include <cmath>
#include <set>

#include "engine/draw/art_library.h"
#include "engine/draw/draw_fixture.h"
#include "engine/ui/mesh_graphic.h"

namespace zirra::testing {
namespace {

// A painted sprite, so that no rasteriser is needed: 40 x 20 units with a 10-unit border on every side.
Sprite Panel() {
    return Sprite::FromPainter("panel", {40, 20},
                               [](int w, int h) {
                                   RgbaImage image(w, h);
                                   std::fill(image.pixels.begin(), image.pixels.end(), 0xFFFFFFFFu);
                                   return image;
                               },
                               {10, 10, 10, 10});
}

struct ImageFixture : DrawFixture {
    TextureStore store;
    Atlas atlas{store, 1024};
    ArtLibrary library{atlas};
    Node* canvas;

    ImageFixture() {
        world.services().Provide<ArtLibrary>(&library);
        canvas = &AddCanvas("ui");
    }
    Image& AddImage(Vec2 size, Sprite sprite = {}, Image::Type type = Image::Type::Simple) {
        return AddBox(*canvas, "image", {0, 0}, size).Add<Image>(std::move(sprite), type);
    }
};

// The distinct x and y values of a mesh's vertices, in local units.
std::pair<std::vector<float>, std::vector<float>> Grid(const Mesh& mesh) {
    std::set<float> xs, ys;
    for (const auto& v : mesh.vertices) xs.insert(v.position.x), ys.insert(v.position.y);
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

float Area(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

using ImageTest = ImageFixture;

TEST_F(ImageTest, SlicedKeepsTheBorderShrinksItWhenShortAndCanLeaveTheMiddleOut) {
    Image& image = AddImage({200, 100}, Panel(), Image::Type::Sliced);
    const Mesh& mesh = image.mesh();
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    EXPECT_EQ(Grid(mesh).first, (std::vector<float>{-100, -90, 90, 100}));
    EXPECT_EQ(Grid(mesh).second, (std::vector<float>{-50, -40, 40, 50}));
    // The corner slice samples the corner of the picture: a quarter of its width, half its height.
    const AtlasRegion raster = library.Raster(image.sprite(), 0.5f);  // the same pixels as drawn
    const auto& corner = mesh.vertices[2];                            // top-right of the bottom-left slice
    EXPECT_EQ(corner.position, (Vec2{-90, -40}));
    EXPECT_FLOAT_EQ(corner.uv.x, raster.u0 + (raster.u1 - raster.u0) * 0.25f);
    EXPECT_FLOAT_EQ(corner.uv.y, raster.v1 - (raster.v1 - raster.v0) * 0.5f);

    // 12 units tall: the 10 + 10 border shrinks to 6 + 6 and the middle row vanishes.
    image.node().SetSize({200, 12});
    image.SetFillCenter(false);
    EXPECT_EQ(Grid(image.mesh()).second, (std::vector<float>{-6, 0, 6}));
    EXPECT_EQ(image.mesh().indices.size(), 6u * 6);
}

TEST_F(ImageTest, StraightFillsStartAtTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Rect covered;  // of a 100 x 50 rectangle centred on the origin, at a fill of 0.3
    };
    const Case cases[] = {
        {FillMethod::Horizontal, int(FillOrigin::Left), {-50, -25, 30, 50}},
        {FillMethod::Horizontal, int(FillOrigin::Right), {20, -25, 30, 50}},
        {FillMethod::Vertical, int(FillOrigin::Bottom), {-50, -25, 100, 15}},
        {FillMethod::Vertical, int(FillOrigin::Top), {-50, 10, 100, 15}},
    };
    Image& image = AddImage({100, 50}, Panel(), Image::Type::Filled);
    image.SetFillAmount(0.3f);
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        const auto [xs, ys] = Grid(image.mesh());
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_NEAR(xs[0], c.covered.x, 1e-4);
        EXPECT_NEAR(xs[1], c.covered.x + c.covered.width, 1e-4);
        EXPECT_NEAR(ys[0], c.covered.y, 1e-4);
        EXPECT_NEAR(ys[1], c.covered.y + c.covered.height, 1e-4);
    }
    image.SetFillAmount(0);
    EXPECT_TRUE(image.mesh().empty());
}

TEST_F(ImageTest, RadialFillSweepsItsShareFromTheOriginEitherWay) {
    Image& image = AddImage({100, 60}, {}, Image::Type::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    // Each eighth of a turn from an edge's middle reaches a corner or a middle, where the share swept is exact.
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (float amount : {0.125f, 0.25f, 0.625f, 0.875f, 1.f}) {
                image.SetFillOrigin(origin);
                image.SetFillClockwise(clockwise);
                image.SetFillAmount(amount);
                EXPECT_NEAR(Area(image.mesh()), 6000 * amount, 0.05f) << origin << clockwise << amount;
            }
    // A quarter from the bottom is the bottom-left quarter clockwise, the bottom-right one anticlockwise.
    image.SetFillOrigin(int(RadialOrigin::Bottom));
    image.SetFillAmount(0.25f);
    for (bool clockwise : {true, false}) {
        image.SetFillClockwise(clockwise);
        for (const auto& v : image.mesh().vertices) {
            EXPECT_LE(clockwise ? v.position.x : -v.position.x, 1e-4f);
            EXPECT_LE(v.position.y, 1e-4f);
        }
    }
}

TEST_F(ImageTest, SimpleImagesStretchOrFitAndTakeTheirNativeSize) {
    Image& image = AddImage({100, 100}, Panel());
    EXPECT_EQ(Grid(image.mesh()).second, (std::vector<float>{-50, 50}));
    image.SetPreserveAspect(true);
    EXPECT_EQ(Grid(image.mesh()).first, (std::vector<float>{-50, 50}));
    EXPECT_EQ(Grid(image.mesh()).second, (std::vector<float>{-25, 25}));
    image.SetNativeSize();
    EXPECT_EQ(image.node().size(), (Vec2{40, 20}));
    // Tinted by its colour.
    image.SetColor(Color::Hex(0x6B3FE0));
    EXPECT_EQ(image.mesh().vertices[0].color, Color::Hex(0x6B3FE0));
}

TEST_F(ImageTest, PlainColourSharesTheArtPageAndArtIsRasterisedAtItsSizeOnScreenOnlyAtNewSteps) {
    Image& art = AddImage({400, 200}, Panel());
    Image& plain = AddBox(*canvas, "plain", {0, 0}, {10, 10}).Add<Image>();
    Draw();
    EXPECT_EQ(library.rasterCount(), 1);
    ASSERT_EQ(list.batches.size(), 1u);  // both on the one page
    EXPECT_EQ(list.batches[0].texture, art.mesh().parts[0].texture);
    EXPECT_EQ(plain.mesh().parts[0].texture, art.mesh().parts[0].texture);
    // 400 units at half a pixel each: 200 pixels across, at the least.
    const AtlasRegion first = library.Raster(art.sprite(), 5);
    EXPECT_GE(first.width, 200);
    EXPECT_LT(first.width, 240);

    // A tween of a few per cent stays on the same pixels; doubling the size makes new ones; shrinking back
    // reuses the larger.
    for (float scale : {1.02f, 1.05f, 2.f, 1.f}) {
        art.node().SetScale(scale);
        Draw();
    }
    EXPECT_EQ(library.rasterCount(), 2);
}

TEST_F(ImageTest, MeshGraphicsGetTheirRectangleColourAndTexture) {
    Node& node = AddBox(*canvas, "shape", {0, 0}, {100, 50});
    auto& shape = node.Add<MeshGraphic>([](MeshFill& fill) {
        const uint32_t a = fill.AddVertex(fill.rect.min());
        const uint32_t b = fill.AddVertex({fill.rect.x + fill.rect.width, fill.rect.y});
        const uint32_t c = fill.AddVertex(fill.rect.max());
        fill.mesh.AddTriangle(a, b, c);
    });
    shape.SetColor(colors::Black);
    shape.SetSprite(Panel());
    const Mesh& mesh = shape.mesh();
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{50, 25}));
    EXPECT_EQ(mesh.vertices[0].color, colors::Black);
    ASSERT_EQ(mesh.parts.size(), 1u);
    EXPECT_GE(mesh.parts[0].texture, 0);
    const AtlasRegion raster = library.Raster(shape.sprite(), 0.5f * 2.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, raster.u1);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, raster.v0);

    // Without a sprite, any texture coordinates land on the white patch.
    shape.SetSprite({});
    shape.SetFiller([](MeshFill& fill) {
        fill.mesh.AddTriangle(fill.mesh.AddVertex({0, 0}, {0, 0}, fill.color),
                              fill.mesh.AddVertex({9, 0}, {0, 0}, fill.color),
                              fill.mesh.AddVertex({0, 9}, {0, 0}, fill.color));
    });
    const AtlasRegion white = library.White();
    for (const auto& v : shape.mesh().vertices) {
        EXPECT_GT(v.uv.x, white.u0);
        EXPECT_LT(v.uv.x, white.u1);
        EXPECT_GT(v.uv.y, white.v0);
        EXPECT_LT(v.uv.y, white.v1);
    }
}

}  // namespace
}  // namespace zirra::testing
