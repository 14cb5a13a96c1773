// The village map: ground, water, trees, the seven paths and the 29 buildings, seen through the village camera.
// The map is drawn in world units of kUnit canvas units; the camera's view fills the map's viewport.

#include <array>
#include <cmath>

#include "engine/draw/stock_art.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "idle/economy/village_camera.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"
#include "scenes/idle/idle_village.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

// Positions, sizes and the camera are kept in world units; this factor is applied where they reach
// a node.
constexpr float kUnit = 100;  // canvas units per world unit
// Measured around the centre, so the map runs from -12 to 12 across and from -10 to 10 up.
constexpr Vec2 kMapSize{24, 20};

// Where each building stands, in VillageType order, in world units from the map's centre.
constexpr std::array<Vec2, idle::kBuildingCount> kSpots{{
    {6.4f, 1.6f},   {1.6f, 7.2f},  {-4.5f, 7.6f},  {-1.8f, 4.4f}, {-8.2f, 8.2f},   {7.2f, -4.2f},
    {9.4f, 2.4f},   {-5.6f, 1.6f}, {-9.8f, -7.8f}, {2.0f, 3.8f},  {-8.4f, -3.8f},  {-5.8f, -7.2f},
    {2.2f, -1.6f},  {0.2f, -4.4f}, {-3.0f, -5.4f}, {4.4f, -4.8f}, {1.4f, -7.0f},   {-9.0f, 1.6f},
    {10.6f, -6.8f}, {-1.6f, 8.4f}, {5.2f, -1.6f},  {5.0f, 4.8f},  {7.4f, -7.6f},   {4.2f, -8.6f},
    {7.4f, 7.8f},   {-7.4f, 4.6f}, {-3.6f, -1.6f}, {-2.2f, 1.5f}, {-10.0f, -1.4f},
}};

// Each path's lines, as lists of points.
using Line = std::vector<Vec2>;
// Indexed by path, then line, then point. A path with side branches holds several lines: the third
// climbs from the main road and has a short spur at height 3. The table is built on the first call
// and shared by later ones.
const std::array<std::vector<Line>, idle::kPathCount>& PathLines() {
    static const std::array<std::vector<Line>, idle::kPathCount> lines{{
        {{{-11.5f, 0.2f}, {10.2f, 0.2f}}},
        {{{-6.8f, 0.2f}, {-7.4f, -3.4f}, {-5.8f, -6.6f}}},
        {{{0, 0.2f}, {0, 9.8f}}, {{0, 3.0f}, {2.0f, 3.2f}}},
        {{{-8.2f, 0.2f}, {-9.8f, -0.8f}}},
        {{{0, 6.2f}, {-4.2f, 6.9f}, {-8.2f, 7.6f}}},
        {{{0, 0.2f}, {3.8f, -3.8f}, {4.2f, -8.0f}},
         {{3.8f, -3.8f}, {7.2f, -3.6f}, {7.4f, -7.0f}},
         {{1.6f, -1.4f}, {1.4f, -6.4f}}},
        {{{4.2f, 0.2f}, {5.4f, 4.2f}, {7.4f, 7.2f}}},
    }};
    return lines;
}

// The sea along the east and a lake in the north-west, as discs.
struct Disc {
    Vec2 centre;
    float radius;
};
// The sea discs are centred past the east edge at x = 12, so their west arcs make the coast: the
// first, at 13.4 with radius 3.8, reaches in to x = 9.6.
constexpr Disc kWater[] = {{{13.4f, 8}, 3.8f},   {{13.8f, 3}, 3.9f},     {{13.2f, -2}, 3.6f},  {{13.6f, -7}, 3.8f},
                           {{12.6f, -10}, 3.4f}, {{-10.8f, 9.4f}, 1.8f}, {{-9.2f, 9.8f}, 1.4f}};

bool InWater(Vec2 p, float margin) {
    for (const Disc& d : kWater)
        if (std::hypot(p.x - d.centre.x, p.y - d.centre.y) < d.radius + margin) return true;
    return false;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    // t is how far along the segment the nearest point lies, clamped so that it never passes an
    // end. For a segment from (0, 0) to (4, 0), the point (1, 2) gives t = 0.25 and (6, 0) is held
    // at 1; both are 2 away. a and b must differ, or this divides by zero.
    float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    return std::hypot(p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t));
}

bool NearPathOrBuilding(Vec2 p) {
    for (Vec2 spot : kSpots)
        if (std::hypot(p.x - spot.x, p.y - spot.y) < 1.7f) return true;
    for (const auto& path : PathLines())
        for (const Line& line : path)
            for (size_t i = 1; i < line.size(); ++i)
                if (DistanceToSegment(p, line[i - 1], line[i]) < 0.8f) return true;
    return false;
}

// A node on the map at world point `at`, `size` world units.
Node& Place(Node& map, std::string name, Vec2 at, Vec2 size) {
    // A spot of {6.4, 1.6} becomes 640 by 160 canvas units here, so callers must not scale by
    // kUnit themselves.
    Node& node = map.AddChild(std::move(name));
    node.SetAnchoredPosition(at * kUnit);
    node.SetSize(size * kUnit);
    return node;
}

// Shapes ignore raycasts, so a press on one falls through to the ground or the building's face.
// Sliced is the default; callers that stretch a circle into an oval switch to Simple.
Image& Shape(Node& node, const Sprite& sprite, Color color) {
    Image& image = node.Add<Image>(sprite, Image::Type::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

void BuildGround(Node& map) {
    Node& ground = map.AddChild("ground");
    ground.Stretch();
    ground.Add<Image>().SetColor(Color::Hex(0x8BD46A));  // takes the drag that starts on open ground
    // Soft patches of lighter and darker grass.
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a value from 0 up to but not including 1, and a float
        // holds 24 bits exactly.
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 18; ++i) {
        Vec2 at{next() * 24 - 12, next() * 20 - 10};
        float r = 1.5f + next() * 2.5f;
        // Patches are 0.7 times as high as they are wide, which makes them look like they lie
        // flat.
        Node& patch = Place(ground, "patch", at, {r * 2, r * 1.4f});
        Shape(patch, art::Circle(), Color::Hex(i % 2 ? 0x9EDD7C : 0x7CC65C, 0.8f)).SetType(Image::Type::Simple);
    }
    Node& water = map.AddChild("water");
    water.Stretch();
    // All the shores are laid before any water. In a single loop, the sand of one disc would cover
    // the water of a neighbour it overlaps.
    for (const Disc& d : kWater) {
        Node& shore = Place(water, "shore", d.centre, Vec2{d.radius, d.radius} * 2.f + Vec2{0.5f, 0.5f});
        Shape(shore, art::Circle(), Color::Hex(0xF2DFA6)).SetType(Image::Type::Simple);
    }
    for (const Disc& d : kWater) {
        Node& disc = Place(water, "sea", d.centre, Vec2{d.radius, d.radius} * 2.f);
        Shape(disc, art::Circle(), Color::Hex(0x5EC4F0)).SetType(Image::Type::Simple);
    }
    for (int i = 0; i < 9; ++i) {
        Vec2 at{10.8f + next() * 1.0f, next() * 18 - 9};
        Node& wave = Place(water, "wave", at, {0.9f, 0.12f});
        Shape(wave, art::Capsule(12), Color::Hex(0xFFFFFF, 0.55f));
    }
}

void BuildPaths(Node& map, std::array<Ref<Node>, idle::kPathCount>& shown) {
    Node& paths = map.AddChild("paths");
    paths.Stretch();
    for (int p = 0; p < idle::kPathCount; ++p) {
        Node& path = paths.AddChild("path_" + std::to_string(p));
        path.Stretch();
        // The wide dark strip of the whole path goes down first and the narrow light one over it,
        // so the edging never cuts across the road at a joint or fork.
        for (float width : {0.78f, 0.6f})
            for (const Line& line : PathLines()[p])
                for (size_t i = 1; i < line.size(); ++i) {
                    Vec2 a = line[i - 1], b = line[i];
                    // The extra width lets the rounded ends reach half a width past each point, so
                    // neighbouring segments overlap and corners have no notch. The main road, 21.7
                    // long, gets a light strip of 22.3.
                    float length = std::hypot(b.x - a.x, b.y - a.y) + width;
                    Node& segment = Place(path, "segment", (a + b) * 0.5f, {length, width});
                    segment.SetRotation(std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f);
                    Shape(segment, art::Capsule(width * kUnit),
                          width > 0.7f ? Color::Hex(0xD9B878) : Color::Hex(0xEFD59A));
                }
        // Paths start hidden; RefreshBuildings switches them on from the village's pathShown.
        path.SetActive(false);
        shown[p] = path;
    }
}

void BuildTrees(Node& map) {
    Node& trees = map.AddChild("trees");
    trees.Stretch();
    uint32_t seed = 11;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    // The first tree is listed twice, so it comes up twice as often as each other kind.
    const char* kinds[] = {"🌳", "🌲", "🌳", "🌴", "🌷"};
    int planted = 0;
    // Spots in water or too near a path or building are thrown away. The limit on tries ends the
    // loop even if room for 70 trees is never found.
    for (int tries = 0; tries < 600 && planted < 70; ++tries) {
        // Spans 23 by 19 rather than the full map, which keeps tree centres half a unit inside its
        // edges.
        Vec2 at{next() * 23 - 11.5f, next() * 19 - 9.5f};
        if (InWater(at, 0.4f) || NearPathOrBuilding(at)) continue;
        int kind = int(next() * 5) % 5;
        // Kind 4, the flower, has one small size; the trees vary between 0.75 and 1.2 units.
        float size = kind == 4 ? 0.45f : 0.75f + next() * 0.45f;
        Node& tree = Place(trees, "tree", at, {size, size});
        kit::Glyph(tree, "glyph", kinds[kind], size * kUnit).SetRaycastTarget(false);
        ++planted;
    }
}

// One building on the map: its picture at its stage, the plot it stands on before it is bought, its name.
struct MapBuilding {
    Ref<Node> node, picture, plot, name;
    // stage and owned record what was last drawn, and RefreshBuildings rebuilds only when either
    // differs from the village. An owned building differs from these starting values, so its
    // picture is made on the first pass.
    int stage = -1;
    bool owned = false;
};

// Drives the camera from the pointer and places the map as the camera sees it.
class VillageMapView final : public Component,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler,
                             public ScrollHandler {
public:
    Ref<IdleState> state;
    Ref<Node> world;  // the map, scaled and moved
    Ref<Node> popups;
    std::array<MapBuilding, idle::kBuildingCount> buildings;
    std::array<Ref<Node>, idle::kPathCount> paths;
    idle::VillageCamera camera;
    // One wheel notch moves the view this many world units closer.
    static constexpr float kWheelUnits = 0.5f;

    void OnBeginDrag(const PointerEvent& e) override {
        // Pointers numbered above 1 are ignored in all three drag handlers, so they cannot pull
        // the primary position about.
        if (e.pointer > 1) return;
        input_.primaryDown = true;
        input_.primary = e.pressPosition;
        // The press is stepped on its own, at the point where it began, and Step clears
        // primaryDown afterwards. Storing the current position only then leaves the distance
        // covered before the drag was recognised for the next Update.
        Step();
        held_ = true;
        input_.primary = e.position;
    }
    void OnDrag(const PointerEvent& e) override {
        if (e.pointer <= 1) input_.primary = e.position;
    }
    void OnEndDrag(const PointerEvent& e) override {
        if (e.pointer <= 1) held_ = false;
    }
    // Adds up, as several wheel events may come before the next Step: two notches make 1 world
    // unit.
    void OnScroll(const PointerEvent&, float notches) override { input_.wheel += notches * kWheelUnits; }

protected:
    void Start() override { Place(); }
    void Update() override {
        // Step wipes input_, so the held state is kept in held_ and copied in again each frame.
        input_.primaryHeld = held_;
        if (auto* events = EventSystem::Of(node().world())) {
            auto touches = events->touches();
            input_.touchCount = int(touches.size());
            // touchCount gives the full number of touches, but only the first two have their
            // positions copied.
            for (int i = 0; i < 2 && i < int(touches.size()); ++i) {
                input_.touch[i] = touches[i].position;
                input_.touchDelta[i] = touches[i].frameDelta;
            }
        }
        Step();
        RefreshBuildings();
    }
    void LateUpdate() override {
        idle::ClampCamera(camera, Screen().aspect());
        Place();
    }

private:
    // The camera is told it is covered while the map is inactive or any popup is open. Without a
    // popups node only the first test applies.
    bool Covered() const {
        if (!node().activeInHierarchy()) return true;
        if (popups)
            for (auto& popup : popups->children())
                if (popup->activeSelf()) return true;
        return false;
    }
    idle::CameraScreen Screen() const {
        Rect r = node().WorldRect();
        return {r.center(), r.size()};
    }
    void Step() {
        input_.covered = Covered();
        idle::CameraMovementUpdate(camera, Screen(), input_);
        // The pointer stays where it was: a drag that rests a frame sends no event, and is not at the corner.
        const Vec2 pointer = input_.primary;
        input_ = {};
        input_.primary = pointer;
    }
    void Place() {
        if (!world) return;
        float height = node().rect().height;
        // orthographicSize is half the height in view, in world units. At 6 the view spans 12
        // units, or 1200 canvas units, so a viewport 900 high gives a scale of 0.75.
        float scale = height / (2 * camera.orthographicSize * kUnit);
        world->SetScale(scale);
        // The map moves against the camera: at scale 0.75, a camera at x = 2 puts the map at -150.
        world->SetAnchoredPosition(-camera.position * kUnit * scale);
        for (auto& b : buildings)
            if (b.name) b.name->SetActive(camera.namesShown);
    }
    void RefreshBuildings() {
        if (!state) return;
        const idle::Village& v = state->village;
        for (int b = 0; b < idle::kBuildingCount; ++b) {
            MapBuilding& shown = buildings[b];
            bool owned = v.Owned(b);
            int stage = v.mapSprite[b];
            // Runs for every building each frame, so an unchanged one must cost no more than this
            // comparison.
            if (owned == shown.owned && stage == shown.stage) continue;
            shown.owned = owned;
            shown.stage = stage;
            shown.plot->SetActive(!owned);
            if (shown.picture) node().world().Destroy(*shown.picture);
            shown.picture = nullptr;
            if (owned) {
                Node& picture = shown.node->AddChild("picture");
                picture.Stretch();
                StagePicture(picture, b < int(state->buildings.size()) ? state->buildings[b].emoji : "🏠", stage,
                             2 * kUnit, false);
                // The node holds the plot, then the name; index 1 slips the new picture between
                // them, so the name stays on top.
                picture.SetSiblingIndex(1);
                shown.picture = picture;
            }
        }
        for (int p = 0; p < idle::kPathCount; ++p)
            if (paths[p] && v.pathShown[p] != paths[p]->activeSelf()) paths[p]->SetActive(v.pathShown[p]);
    }

    idle::CameraInput input_;
    bool held_ = false;
};

}  // namespace

void StagePicture(Node& parent, const std::string& emoji, int stage, float size, bool shop) {
    // Bare earth, grass, cobbles, marble, gold: each stage's ground is grander than the last.
    constexpr uint32_t kGrounds[] = {0xC9A26A, 0x5DAE45, 0xA9A3BC, 0xEDE6FF, 0xFFD34D};
    // Clamped to stay within kGrounds. The badges below test the stage as it was given.
    int level = std::clamp(stage, 0, 4);
    Color ground = Color::Hex(kGrounds[level]);
    Node& base = parent.AddChild("ground");
    if (shop) {
        base.Stretch();
        Shape(base, art::RoundedRect(28), ground.WithAlpha(0.35f));
    } else {
        base.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The ground widens with the level, from 0.8 of the size to 1.04 at level 4, while its
        // height stays the same.
        base.SetSize({size * (0.8f + 0.06f * level), size * 0.34f});
        base.SetAnchoredPosition({0, -size * 0.3f});
        Shape(base, art::Circle(), ground).SetType(Image::Type::Simple);
    }
    Node& glyph = parent.AddChild("building");
    glyph.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // On the map the building grows from 0.55 of the size to 0.75 at level 4; in the shop it keeps
    // one size at every stage.
    float grown = size * (shop ? 0.62f : 0.55f + 0.05f * float(level));
    glyph.SetSize({grown * 1.3f, grown * 1.2f});
    glyph.SetAnchoredPosition({0, shop ? 0 : size * 0.02f});
    kit::Glyph(glyph, "glyph", emoji, grown).SetRaycastTarget(false);
    // What each stage adds, where: flowers, a flag, a star, a crown.
    struct Badge {
        int from;
        const char* emoji;
        Vec2 at;  // fraction of `size` from the middle
        float scale;
    };
    constexpr Badge kBadges[] = {{1, "🌷", {-0.36f, -0.3f}, 0.2f},
                                 {2, "🚩", {0.34f, 0.22f}, 0.24f},
                                 {3, "🌟", {-0.34f, 0.28f}, 0.22f},
                                 {3, "🌼", {0.36f, -0.3f}, 0.2f},
                                 {4, "👑", {0, 0.42f}, 0.26f}};
    // Badges add up: stage 3 carries the flower, flag, star and blossom, and only stage 4 brings
    // the crown.
    for (const Badge& badge : kBadges) {
        if (stage < badge.from) continue;
        Node& node = parent.AddChild("badge");
        node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node.SetSize({size * badge.scale * 1.2f, size * badge.scale * 1.2f});
        node.SetAnchoredPosition(badge.at * size);
        kit::Glyph(node, "glyph", badge.emoji, size * badge.scale).SetRaycastTarget(false);
    }
}

// Needs parts.idle set and showStatus already filled in. It leaves the viewport in parts.map.
void BuildVillageMap(VillageParts& parts) {
    IdleScene& idle = *parts.idle;
    Node& viewport = idle.village->AddChild("map");
    viewport.SetAnchors({0, 0.5f}, {1, 1});
    viewport.SetOffsets({0, -40}, {0, -kIdleTopBar});
    viewport.Add<RectMask>();
    // The same blue as the sea discs, so the water seems to run on past the map's edge.
    viewport.Add<Image>().SetColor(Color::Hex(0x5EC4F0));
    parts.map = &viewport;

    Node& world = viewport.AddChild("world");
    world.SetSize(kMapSize * kUnit);
    BuildGround(world);
    auto& view = viewport.Add<VillageMapView>();
    view.state = *idle.state;
    view.world = world;
    view.popups = idle.popups ? Ref<Node>(*idle.popups) : Ref<Node>();
    // Children are drawn in the order they are added: ground, paths, trees, then buildings on top.
    BuildPaths(world, view.paths);
    BuildTrees(world);
    // The first view stands where the main road meets the sea, the first building beside it: the clamp brings it
    // in from the east border whatever the window's shape, so the water is always in sight.
    view.camera.orthographicSize = 6;
    view.camera.position = {view.camera.XRightBorder, kSpots[0].y + 0.4f};

    Node& buildings = world.AddChild("buildings");
    buildings.Stretch();
    for (int b = 0; b < idle::kBuildingCount; ++b) {
        // The content table may be shorter than the building list; info is then null and the stem
        // stands in for the name.
        const idle::BuildingInfo* info = b < int(idle.state->buildings.size()) ? &idle.state->buildings[b] : nullptr;
        Node& node = Place(buildings, std::string(idle::kBuildingStems[b]), kSpots[b], {2, 2});
        // A clear face takes the tap; a drag that starts on it moves the map.
        node.Add<Image>().SetColor(colors::Clear);
        auto& button = node.Add<Button>();
        // The callback is copied into the button here, so a showStatus assigned later would not
        // reach it.
        button.onClick.Subscribe(node, [b, show = parts.showStatus] {
            if (show) show(b);
        });
        Node& plot = node.AddChild("plot");
        plot.Stretch();
        Node& sign = plot.AddChild("ground");
        sign.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        sign.SetSize({150, 64});
        sign.SetAnchoredPosition({0, -60});
        Shape(sign, art::Circle(), Color::Hex(0xC9A26A, 0.6f)).SetType(Image::Type::Simple);
        Node& post = plot.AddChild("sign");
        post.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        post.SetSize({90, 90});
        post.SetAnchoredPosition({0, -20});
        kit::Glyph(post, "glyph", "🪧", 70).SetRaycastTarget(false);
        Node& name = node.AddChild("name");
        name.SetAnchors({0.5f, 1}, {0.5f, 1});
        // With the pivot at its foot, the label stands on the building's top edge, lowered 16
        // units into it.
        name.SetPivot({0.5f, 0});
        name.SetSize({260, 56});
        name.SetAnchoredPosition({0, -16});
        kit::Panel(name, "pill", kit::colors::Glass, 30).SetRaycastTarget(false);
        kit::Label(name, "label", info ? BuildingName(node, *info, b) : std::string(idle::kBuildingStems[b]),
                   kit::sizes::Tiny, kit::colors::White)
            .SetRaycastTarget(false);
        // Place switches the names on and off with the camera's namesShown.
        name.SetActive(false);
        // Positional: node, picture, plot, name, stage, owned. The picture stays empty until
        // RefreshBuildings finds the building owned.
        view.buildings[b] = {node, nullptr, plot, name, -1, false};
    }
}

}  // namespace zirra
