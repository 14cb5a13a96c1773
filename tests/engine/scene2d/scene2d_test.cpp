/*
 * Places a camera and components in a small world, then checks the 2D scene from the outside:
 * pixels from the camera, vertices from the draw list, trigger calls from the frame loop,
 * triangles from a line and hits from a pointer ray. World and screen coordinates run y upwards,
 * while the draw list runs y downwards, so expected heights differ between tests. Drawing, line
 * and ray tests call the code directly; the trigger test needs frames to pass, since contacts are
 * reported as the world advances.
 */
#include <gtest/gtest.h>

#include "engine/scene2d/camera.h"
#include "engine/scene2d/collider.h"
#include "engine/scene2d/line_renderer.h"
#include "engine/scene2d/physics2d.h"
#include "engine/scene2d/sprite_renderer.h"
#include "engine/scene2d/text_mesh.h"
#include "engine/scene2d/world_drawer.h"
#include "engine/ui/display.h"
#include "engine/world_fixture.h"
#include "platform/atlas.h"
#include "platform/fonts.h"

namespace zirra {
namespace {

// The camera sits off the origin, so a mapping that forgot its position would fail. Orthographic
// size 5 is half the view's height: 10 units over 960 pixels give 96 pixels a unit, and the view
// spans x 7.1875 to 12.8125 and y 15 to 25.
struct WorldFixture2D : testing::WorldFixture {
    Display display;  // 540 x 960
    Camera* camera = nullptr;
    WorldFixture2D() {
        world.services().Provide(&display);
        Node& eye = world.activeScene().AddRoot("camera");
        eye.SetAnchoredPosition({10, 20});
        camera = &eye.Add<Camera>();
        camera->SetOrthographicSize(5);
    }
};

TEST_F(WorldFixture2D, CameraMapsWorldToItsViewport) {
    struct Case {
        Rect viewport;
        Vec2 world, screen;
    };
    // Half the width follows from the window's shape: 5 * 540 / 960 = 2.8125 units, which at 96
    // pixels a unit is the 270 pixels from the centre to either side.
    const float halfWidth = 5 * 540.f / 960;
    const Case cases[] = {
        {{0, 0, 1, 1}, {10, 20}, {270, 480}},
        {{0, 0, 1, 1}, {10 + halfWidth, 25}, {540, 960}},
        {{0, 0, 1, 1}, {10 - halfWidth, 15}, {0, 0}},
        // The right half of the bottom half: a viewport of the same shape as the window.
        {{0.5f, 0, 0.5f, 0.5f}, {10, 20}, {405, 240}},
        {{0.5f, 0, 0.5f, 0.5f}, {10, 25}, {405, 480}},
    };
    for (const Case& c : cases) {
        camera->SetViewport(c.viewport);
        const Vec2 screen = camera->WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        // Starts from the table's pixel, not from the result above, so the inverse is checked on
        // its own and two errors can't cancel out.
        const Vec2 back = camera->ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST_F(WorldFixture2D, DrawsWhatItSeesByOrderIntoWindowPixels) {
    // The hero is created before the ground but has the higher sorting order, so creation order
    // alone would give the wrong batches.
    Node& hero = world.activeScene().AddRoot("hero");
    hero.SetAnchoredPosition({10, 20});
    auto& front = hero.Add<SpriteRenderer>();
    front.SetSize({2, 2});
    front.SetSortingOrder(5);
    front.SetColor(Color::Hex(0xFF0000));
    AtlasRegion picture;
    picture.page = 3;
    picture.u1 = picture.v1 = 1;
    Node& ground = world.activeScene().AddRoot("ground");
    ground.SetAnchoredPosition({10, 16});
    ground.Add<SpriteRenderer>().SetPicture(picture);
    // The view ends near x 12.8 and y 25, so a sprite at (500, 500) must add neither a batch nor
    // vertices.
    world.activeScene().AddRoot("far away").SetAnchoredPosition({500, 500});
    world.Find("far away")->Add<SpriteRenderer>();

    DrawList list;
    list.width = display.width;
    list.height = display.height;
    DrawWorld(world, list);
    // The background, the ground (its own page), then the hero: the far sprite is out of view.
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].texture, -1);
    EXPECT_EQ(list.batches[1].texture, 3);
    EXPECT_EQ(list.batches[2].texture, -1);
    // Each quad takes four vertices: 0 to 3 are the background, 4 to 7 the ground and 8 to 11 the
    // hero, whose first corner is the bottom left.
    EXPECT_EQ(list.vertices.size(), 12u);
    // The hero is 2 of the 10 units of height across: 192 pixels, centred; y runs downwards in the list.
    const Vertex& bottomLeft = list.vertices[8];
    EXPECT_NEAR(bottomLeft.x, 270 - 96, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 480 + 96, 1e-3f);
    EXPECT_EQ(bottomLeft.r, 255);
    EXPECT_EQ(bottomLeft.g, 0);
}

TEST_F(WorldFixture2D, TextInTheWorldIsDrawnAtItsSizeOnScreen) {
    TextureStore textures;
    Atlas atlas(textures);
    Fonts fonts(atlas);
    // Registered under the interface type, not as Fonts, because services are looked up by the
    // type they were provided as.
    world.services().Provide<GlyphSource>(&fonts);
    Node& label = world.activeScene().AddRoot("damage");
    label.SetAnchoredPosition({10, 20});
    auto& text = label.Add<TextMesh>();
    text.SetText("312");
    TextSettings settings = text.settings();
    settings.fontSize = 1;  // a tenth of the view's height: 96 pixels
    text.SetSettings(settings);
    DrawList list;
    list.width = display.width;
    list.height = display.height;
    DrawWorld(world, list);
    // The background quad, then a quad a digit, centred on the node.
    ASSERT_EQ(list.vertices.size(), 4u + 12u);
    // Starts beyond any real coordinate so the first vertex replaces all four. Index 4 skips the
    // background quad, which would otherwise stretch the bounds to the whole window.
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    for (size_t i = 4; i < list.vertices.size(); ++i) {
        top = std::min(top, list.vertices[i].y);
        bottom = std::max(bottom, list.vertices[i].y);
        left = std::min(left, list.vertices[i].x);
        right = std::max(right, list.vertices[i].x);
    }
    // Digits fill only part of the font size, so their height stays under 96 pixels; a size taken
    // as pixels, not world units, would fall far below 50.
    EXPECT_GT(bottom - top, 50);
    EXPECT_LT(bottom - top, 96);
    EXPECT_NEAR((left + right) / 2, 270, 12);
    // The fonts are local to this test while the world belongs to the fixture and outlives them,
    // so the pointer is withdrawn before they go.
    world.services().Provide<GlyphSource>(nullptr);
}

// Logs both ends of a contact by the other node's name; stays are only counted, which keeps the
// log independent of how many frames a contact lasts.
struct Toucher : Component, TriggerListener {
    std::vector<std::string> log;
    void OnTriggerEnter(Collider2D& other) override { log.push_back("enter " + other.node().name()); }
    void OnTriggerStay(Collider2D&) override { ++stays; }
    void OnTriggerExit(Collider2D& other) override { log.push_back("exit " + other.node().name()); }
    int stays = 0;
};

TEST_F(WorldFixture2D, TriggersHearContactsBeginLastAndEnd) {
    Node& bolt = world.activeScene().AddRoot("bolt");
    auto& boltShape = bolt.Add<CircleCollider2D>();
    // One trigger in a pair is enough: the enemy's box stays solid, yet both listeners are called.
    boltShape.isTrigger = true;
    boltShape.radius = 0.5f;
    auto& boltHears = bolt.Add<Toucher>();
    Node& enemy = world.activeScene().AddRoot("enemy");
    enemy.SetAnchoredPosition({5, 0});
    enemy.SetRotation(45);
    enemy.Add<BoxCollider2D>().size = {2, 2};
    auto& enemyHears = enemy.Add<Toucher>();
    Node& rock = world.activeScene().AddRoot("rock");  // overlaps the enemy, but two solid colliders never report
    rock.SetAnchoredPosition({5, 0});
    rock.Add<BoxCollider2D>();

    Frames(1);
    EXPECT_TRUE(boltHears.log.empty());
    // The turned box reaches sqrt(2) from its centre along x; the circle's edge at 3.6 + 0.5 < 5 - 1.41 misses.
    bolt.SetAnchoredPosition({3.0f, 0});
    Frames(1);
    EXPECT_TRUE(boltHears.log.empty());
    // Now the circle reaches 3.2 + 0.5 = 3.7, past the turned corner at 5 - 1.41 = 3.59. An
    // unturned box would begin at 4 and still miss, so this also proves that rotation counts.
    bolt.SetAnchoredPosition({3.2f, 0});
    Frames(1);
    EXPECT_EQ(boltHears.log, (std::vector<std::string>{"enter enemy"}));
    EXPECT_EQ(enemyHears.log, (std::vector<std::string>{"enter bolt"}));
    Frames(1);
    Frames(1);
    // The frame that reports the enter adds no stay: three frames in contact give one enter and
    // two stays.
    EXPECT_EQ(boltHears.stays, 2);
    bolt.SetAnchoredPosition({0, 0});
    Frames(1);
    EXPECT_EQ(enemyHears.log, (std::vector<std::string>{"enter bolt", "exit bolt"}));

    bolt.SetAnchoredPosition({5, 0});
    Frames(1);
    // Destroying a node in contact must still end the contact for the other side, exactly once,
    // with the destroyed node's name readable during the call. The bolt's own listener is not read
    // after this.
    world.Destroy(bolt);
    Frames(1);
    Frames(1);
    EXPECT_EQ(enemyHears.log, (std::vector<std::string>{"enter bolt", "exit bolt", "enter bolt", "exit bolt"}));
}

// Whether any triangle of the mesh holds the point.
bool Covers(const Mesh& mesh, Vec2 p) {
    // Twice the signed area of a, b, c: positive when c lies left of the way from a to b. A point
    // is inside when all three signs agree, so either winding works, and zero counts the edges in.
    auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST_F(WorldFixture2D, LinesBendWithoutGapsAndEndAsAsked) {
    auto& line = world.activeScene().AddRoot("bolt").Add<LineRenderer>();
    line.SetPoints({{0, 0}, {10, 0}, {10, 0}, {10, 10}});  // a repeated point makes no broken geometry
    line.SetWidth(2);
    Mesh mesh;
    line.BuildWorldMesh(mesh);
    // A zero-length segment has no direction, and normalising it would give NaN, which spreads to
    // the vertices.
    for (const MeshVertex& v : mesh.vertices) ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    EXPECT_TRUE(Covers(mesh, {5, 0.9f}));
    // With half width 1, a straight cut across the corner would run from (10, -1) to (11, 0),
    // where x - y = 11. This point has 11.2, so the join must fill more than that cut.
    EXPECT_TRUE(Covers(mesh, {10.6f, -0.6f}));  // the outside of the bend
    EXPECT_FALSE(Covers(mesh, {5, 1.1f}));
    EXPECT_FALSE(Covers(mesh, {-0.7f, 0}));
    line.SetRoundCaps(true);
    // Emptied first, so triangles of the flat-ended line can't satisfy the checks for round ends.
    mesh.Clear();
    line.BuildWorldMesh(mesh);
    EXPECT_TRUE(Covers(mesh, {-0.7f, 0}));
    EXPECT_TRUE(Covers(mesh, {10, 10.7f}));
}

TEST_F(WorldFixture2D, PointerFindsTheColliderUnderIt) {
    Node& chest = world.activeScene().AddRoot("chest");
    chest.SetAnchoredPosition({12, 20});
    chest.Add<BoxCollider2D>();
    // The ray takes window pixels, so the world point goes through the camera first: (12.4, 20.4)
    // becomes (500.4, 518.4), and the lookup has to map it back to find the box.
    auto hit = RaycastWorld(world, camera->WorldToScreen({12.4f, 20.4f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->node(), &chest);
    EXPECT_FALSE(RaycastWorld(world, camera->WorldToScreen({13, 20})));
}

}  // namespace
}  // namespace zirra
