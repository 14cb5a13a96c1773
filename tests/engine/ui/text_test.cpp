#include <gtest/gtest.h>

#include "engine/text/fake_glyphs.h"
#include "engine/ui/text.h"
#include "engine/world_fixture.h"

namespace zirra {
namespace {

// A label 100 x 50 units at one window pixel per unit, in a booted world with made-up glyphs.
struct TextFixture : testing::WorldFixture {
    testing::FakeGlyphs glyphs;
    Node* node = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        world.services().Provide<GlyphSource>(&glyphs);
        world.RegisterScene("s", [&](Scene& scene) {
            node = &scene.AddRoot("label");
            node->SetSizeDelta({100, 50});
            text = &node->Add<Text>("hello");
            text->SetFontSize(10);
        });
        world.Boot("s");
    }
    void Frame() {
        world.Frame(1 / 60.0);
        text->mesh();
    }
};

TEST_F(TextFixture, AnUnchangedLabelIsNotLaidOutAgain) {
    Frame();
    Frame();
    EXPECT_EQ(text->layoutCount(), 1);
    text->SetText("hello");
    node->SetAnchoredPosition({30, 40});  // moving is the canvas's business, not the layout's
    Frame();
    EXPECT_EQ(text->layoutCount(), 1);
    EXPECT_FALSE(text->verticesDirty());

    struct Step {
        const char* change;
        std::function<void()> apply;
        int layouts;
    };
    const Step steps[] = {
        {"new text", [&] { text->SetText("world"); }, 2},
        {"new width",
         [&] {
             node->SetSizeDelta({120, 50});
         },
         3},
        {"twice the pixels", [&] { node->SetScale(2.f); }, 4},
        {"a scale within the same glyph size", [&] { node->SetScale(2.01f); }, 4},
        {"a setting", [&] { text->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle); }, 5},
    };
    for (const Step& step : steps) {
        step.apply();
        Frame();
        Frame();
        EXPECT_EQ(text->layoutCount(), step.layouts) << step.change;
    }
}

TEST_F(TextFixture, MeshHasShadowsFirstThenColouredLettersInPagesOfTheAtlas) {
    text->SetText("<color=#FF0000>a</color>z\xF0\x9F\x98\x80");
    text->SetColor(Color::Hex(0x2B2250, 0.5f));
    text->SetShadow({2, -2}, Color::Hex(0x000000, 0.5f));
    const Mesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);  // three characters, each with its shadow
    auto colorOf = [&](int quad) { return mesh.vertices[size_t(quad) * 4].color; };
    EXPECT_EQ(colorOf(0), Color::Hex(0x000000, 0.25f));  // the shadow fades with the label
    EXPECT_EQ(colorOf(3), Color::Hex(0xFF0000, 0.5f));   // the tag's colour, the label's alpha
    EXPECT_EQ(colorOf(4), Color::Hex(0x2B2250, 0.5f));
    EXPECT_EQ(colorOf(5), colors::White.WithAlpha(0.5f));  // emoji keep their own colours
    text->SetColor(colors::White);
    EXPECT_EQ(text->mesh().vertices[16].color, colors::White);  // recoloured without a new layout
    EXPECT_EQ(text->layoutCount(), 1);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x - mesh.vertices[12].position.x, 2);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y - mesh.vertices[12].position.y, -2);
    // "a" and the emoji on page 0, "z" on page 1: neighbours on one page share a part.
    std::vector<int> pages;
    for (const Mesh::Part& part : mesh.parts) pages.push_back(part.texture);
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST_F(TextFixture, RainbowLettersTakeMovingHuesAndKeepTheWorldAwake) {
    text->SetText("<rainb>ab</rainb>c");
    const auto colors = [&] {
        std::vector<Color> out;
        for (const GlyphQuad& q : text->glyphQuads()) out.push_back(q.color);
        return out;
    };
    Frame();
    const std::vector<Color> before = colors();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_NE(before[0], before[1]);
    EXPECT_EQ(before[2], text->color());
    EXPECT_EQ(text->shownText(), "abc");
    world.TakeNeedsRedraw();
    world.Frame(1 / 60.0);
    EXPECT_TRUE(world.TakeNeedsRedraw());
    EXPECT_EQ(world.IdleFor(), 0);
    EXPECT_NE(colors()[0], before[0]);
    EXPECT_EQ(text->layoutCount(), 1);  // recoloured, not laid out again

    text->SetText("plain");
    for (int i = 0; i < 3; ++i) Frame();
    world.TakeNeedsRedraw();
    world.Frame(1 / 60.0);
    EXPECT_FALSE(world.TakeNeedsRedraw());
    EXPECT_GT(world.IdleFor(), 0);
}

TEST_F(TextFixture, PreferredSizeIsTheWidestLineAndTheHeightAtAWidth) {
    text->SetText("hello world");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 110);
    EXPECT_EQ(text->PreferredSize(60), Vec2(50, 20));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20);  // wrapped to its own 100 units
    text->SetAutoSize(4, 20);                      // asks for room at its largest size
    EXPECT_FLOAT_EQ(text->preferredWidth(), 220);
    text->SetWrap(false);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20);
}

// Stacks the letters in a column, as a per-letter effect may.
struct Column : Component, GlyphQuadModifier {
    void ModifyGlyphQuads(const Text&, std::vector<GlyphQuad>& quads) override {
        for (GlyphQuad& q : quads)
            for (Vec2& corner : q.corners) corner += Vec2{-10.f * float(q.charIndex), -10.f * float(q.charIndex)};
    }
};

TEST_F(TextFixture, QuadModifiersMoveLettersBeforeTheyAreDrawn) {
    text->SetShadow({1, -1}, colors::Black);
    const std::vector<GlyphQuad> plain = text->glyphQuads();
    ASSERT_EQ(plain.size(), 5u);
    node->Add<Column>();
    text->SetVerticesDirty();
    const Mesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertices.size(), 2u * 5 * 4);
    const size_t main = 5 * 4;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices[main + i * 4].position.x, plain[i].corners[0].x - 10.f * i);
        EXPECT_FLOAT_EQ(mesh.vertices[i * 4].position.y, plain[i].corners[0].y - 10.f * i - 1);  // its shadow
    }
    EXPECT_EQ(text->glyphQuads()[4].corners[0], plain[4].corners[0]);  // the layout itself is untouched
}

TEST_F(TextFixture, CaretPositionsAndHitsFollowTheLayout) {
    text->SetText("ab\ncd");
    float bottom = 0, top = 0;
    // The rectangle is centred on the pivot: x from -50, the top at 25, lines 10 high.
    EXPECT_FLOAT_EQ(text->CaretPosition(1, &bottom, &top).x, -40);
    EXPECT_FLOAT_EQ(top, 25);
    EXPECT_FLOAT_EQ(bottom, 15);
    EXPECT_FLOAT_EQ(text->CaretPosition(2).x, -30);                 // before the line feed
    EXPECT_FLOAT_EQ(text->CaretPosition(5, &bottom, &top).x, -30);  // the end
    EXPECT_FLOAT_EQ(top, 15);
    EXPECT_EQ(text->OffsetAt({-44, 20}), 1u);
    EXPECT_EQ(text->OffsetAt({-46, 20}), 0u);
    EXPECT_EQ(text->OffsetAt({40, 10}), 5u);
    EXPECT_EQ(text->OffsetAt({40, 20}), 2u);
}

}  // namespace
}  // namespace zirra
