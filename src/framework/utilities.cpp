/*
 * Gathers static helpers that keep no state of their own: each call reads what it needs from the
 * world, node, file system or text it is given. The pointer queries share one choice of pointer
 * and the world size queries one choice of camera, so their answers agree with each other. Lookups
 * that find no display, camera, pointer or folder fall back to a neutral result such as 1, 0,
 * false or an empty list.
 */
#include "framework/utilities.h"

#include <md5.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <numbers>

#include "engine/clock.h"
#include "engine/data/texts.h"
#include "engine/input/event_system.h"
#include "engine/node.h"
#include "engine/scene2d/camera.h"
#include "engine/scene2d/world_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/world.h"
#include "framework/singleton_component.h"
#include "platform/log.h"
#include "platform/rgba_image.h"

namespace zirra {

double Utilities::SystemTimeInMilliseconds(const Clock& clock) {
    return std::chrono::duration<double, std::milli>(clock.Now().time_since_epoch()).count();
}

double Utilities::SystemTimeInMilliseconds() {
    if (World* world = singleton_detail::CurrentWorld()) return SystemTimeInMilliseconds(world->clock());
    return SystemTimeInMilliseconds(SystemClock());
}

// The cast is there only to reach the services; the display is just read. Without one the factor
// is 1, which leaves sizes unscaled.
float Utilities::XScale(const World& world) {
    const Display* display = const_cast<World&>(world).services().Get<Display>();
    return display ? float(display->width) / Canvas::kDesignSize.x : 1.f;
}

float Utilities::YScale(const World& world) {
    const Display* display = const_cast<World&>(world).services().Get<Display>();
    return display ? float(display->height) / Canvas::kDesignSize.y : 1.f;
}

// Counts down from the smaller number, so the first common divisor met is the greatest: 12 and 18
// stop at 6. The cost grows with the smaller input. If that is below 2 the loop never runs and the
// result is 1.
int Utilities::GCD(int a, int b) {
    for (int n = std::min(a, b); n >= 2; --n)
        if (a % n == 0 && b % n == 0) return n;
    return 1;
}

Canvas* Utilities::GetCanvas(const Node& node) {
    return node.GetInParent<Canvas>();
}

Camera* Utilities::GetCanvasCamera(const Node&) {
    return nullptr;
}

// Without a camera the screen point is taken as the world point unchanged, which suits canvases,
// whose world space is window pixels.
Vec2 Utilities::ScreenToLocal(const Node& rect, Vec2 screenPoint, const Camera* camera) {
    const Vec2 world = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    return Apply(rect.WorldToLocal(), world);
}

namespace {

// The lowest depth wins; among equal depths the strict comparison keeps the one found first.
const Camera* MainCamera(const World& world) {
    const Camera* main = nullptr;
    for (const Camera* camera : world.FindObjectsOfType<Camera>())
        if (!main || camera->depth() < main->depth()) main = camera;
    return main;
}

// Fingers take precedence over the mouse, which is asked for as pointer 0. The result may be null,
// so callers must check it.
const PointerInfo* PrimaryPointer(const World& world) {
    EventSystem* events = EventSystem::Of(world);
    if (!events) return nullptr;
    auto touches = events->touches();
    if (!touches.empty()) return events->pointer(touches.front().id);
    return events->pointer(0);
}

}  // namespace

// The orthographic size is half the view's height: size 5 with aspect 1.6 gives a height of 10 and
// a width of 16.
float Utilities::WorldHeight(const World& world) {
    const Camera* camera = MainCamera(world);
    return camera ? 2 * camera->orthographicSize() : 0;
}

float Utilities::WorldWidth(const World& world) {
    const Camera* camera = MainCamera(world);
    return camera ? 2 * camera->orthographicSize() * camera->aspect() : 0;
}

Vec2 Utilities::MousePosition(const World& world) {
    const PointerInfo* pointer = PrimaryPointer(world);
    return pointer ? pointer->position : Vec2{0, 0};
}

bool Utilities::MouseDown(const World& world) {
    const PointerInfo* pointer = PrimaryPointer(world);
    return pointer && pointer->pressedThisFrame;
}

bool Utilities::MouseUp(const World& world) {
    const PointerInfo* pointer = PrimaryPointer(world);
    return pointer && pointer->releasedThisFrame;
}

// Any entry in the touch list counts as pressing, whatever its state; the mouse button matters
// only when the list is empty.
bool Utilities::MouseNone(const World& world) {
    EventSystem* events = EventSystem::Of(world);
    if (!events) return true;
    if (!events->touches().empty()) return false;
    const PointerInfo* mouse = events->pointer(0);
    return !mouse || !mouse->pressed;
}

// A count below 1 is raised to 1 so the division holds. Three columns in a width of 340, with 20
// of horizontal padding and spacing 10, give (340 - (20 + 20)) / 3 = 100. Any constraint other
// than a fixed column count is measured along the height. The node's size is read now, so a later
// resize needs another call.
void Utilities::SetGridCellSize(GridLayout& grid) {
    const int n = std::max(1, grid.constraintCount());
    const Vec2 size = grid.node().size();
    const Padding& pad = grid.padding();
    const float cell = grid.constraint() == GridLayout::Constraint::FixedColumnCount
                           ? (size.x - (pad.horizontal() + grid.spacing().x * float(n - 1))) / float(n)
                           : (size.y - (pad.vertical() + grid.spacing().y * float(n - 1))) / float(n);
    grid.SetCellSize({cell, cell});
}

void Utilities::SetLayer(Node& node, int layer, bool applyToChildren) {
    for (WorldRenderer* renderer : node.GetAll<WorldRenderer>()) renderer->SetLayer(layer);
    if (applyToChildren)
        for (auto& child : node.children()) SetLayer(*child, layer, true);
}

RgbaImage Utilities::CreateTexture(int width, int height, zirra::Color color) {
    RgbaImage image(std::max(0, width), std::max(0, height));
    // Clamping comes first because a value outside 0 to 1 would not fit the byte. Rounding goes to
    // the nearest step: 0.5 gives 127.5, stored as 128.
    auto channel = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
    std::fill(image.pixels.begin(), image.pixels.end(),
              RgbaImage::Pack(channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
    return image;
}

void Utilities::CallExternalAndroid(std::string_view methodName) {
    LogWarning("[Utilities] CallExternalAndroid: there is no Android activity to call {} on", methodName);
}

// Quotation marks have no special meaning, so a delimiter between them still splits. With ';' the
// text "a;b" followed by a line feed gives two lines: the fields "a" and "b", then a line with one
// empty field. Empty input also gives one line with one empty field.
std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view fileContents, char delimiter) {
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    while (true) {
        const size_t end = fileContents.find('\n', start);
        const std::string_view line = fileContents.substr(start, end == std::string_view::npos ? end : end - start);
        std::vector<std::string> fields;
        size_t from = 0;
        while (true) {
            const size_t at = line.find(delimiter, from);
            fields.emplace_back(line.substr(from, at == std::string_view::npos ? at : at - from));
            if (at == std::string_view::npos) break;
            from = at + 1;
        }
        lines.push_back(std::move(fields));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

void Utilities::DestroyAllChildren(Node& parent) {
    // Counting down keeps the remaining indices valid even if the list shrinks, and the test
    // before the decrement stops at 0 without the unsigned index wrapping.
    for (size_t i = parent.childCount(); i-- > 0;) parent.world().Destroy(parent.child(i));
}

std::optional<std::string> Utilities::FindFile(std::string_view fileName, const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Subfolders are set aside until all files here have been compared, so a file in this folder
    // wins over one deeper down. Among files at the same level the file system's listing order
    // decides.
    std::vector<fs::path> folders;
    // The error code replaces exceptions: a folder that cannot be opened counts as empty and the
    // search goes on elsewhere.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        // Only the last extension is dropped in the comparison: "level.1.json" is found as
        // "level.1".
        if (it->is_directory(error))
            folders.push_back(it->path());
        else if (it->path().stem() == fileName)
            return it->path().string();
    }
    for (const fs::path& folder : folders)
        if (auto found = FindFile(fileName, folder.string())) return found;
    return std::nullopt;
}

namespace {

// '*' any run, '?' any one character.
bool Matches(std::string_view name, std::string_view pattern) {
    // The pattern must cover the whole name, and letter case counts.
    if (pattern.empty()) return name.empty();
    // Lets the star take 0, 1, 2 and more characters until the rest fits: for "*.txt" and "a.txt",
    // taking none fails and taking "a" leaves ".txt", which matches. Each further star multiplies
    // the attempts.
    if (pattern[0] == '*') {
        for (size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::vector<std::string> Utilities::GetFilesRecursively(const std::string& path, std::string_view searchPattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(path, error)) return files;
    // First in, first out makes the walk breadth first. Every subfolder is queued whatever its
    // name; the pattern is applied to file names only, extension included.
    std::deque<fs::path> folders{fs::path(path)};
    while (!folders.empty()) {
        // Copied, not referenced, because the entry is removed from the queue on the next line.
        const fs::path folder = folders.front();
        folders.pop_front();
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (it->is_directory(error))
                folders.push_back(it->path());
            else if (Matches(it->path().filename().string(), searchPattern))
                files.push_back(it->path().string());
        }
    }
    return files;
}

std::string Utilities::CalculateMD5Hash(std::string_view input) {
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(input.data()), input.size());
    MD5Final(digest, &context);
    std::string hex;
    // Two digits per byte keep leading zeros: 5 becomes "05", so the 16 bytes always fill 32
    // digits.
    for (uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

Vec2 Utilities::Rotate(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Vec2 Utilities::SwitchToRectTransform(const Node& from, const Node& to) {
    // The canvas's world space is already window pixels, so the screen point is the world point.
    const Rect fromRect = from.rect(), toRect = to.rect();
    // Starts at the node's position and adds the pivot's offset plus the rectangle's origin. Where
    // the origin is minus size times pivot the two cancel: width 100, pivot 0.5 and x -50 give 50
    // - 50 = 0.
    const Vec2 p = from.WorldPosition() +
                   Vec2{fromRect.width * from.pivot().x + fromRect.x, fromRect.height * from.pivot().y + fromRect.y};
    const Vec2 q = Apply(to.WorldToLocal(), p);
    // The same pivot and origin term is taken off for the target, so the result is relative to the
    // matching point of its rectangle.
    return q - Vec2{toRect.width * to.pivot().x + toRect.x, toRect.height * to.pivot().y + toRect.y};
}

void Utilities::SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.color().WithAlpha(alpha));
}

// Both parts are rounded down, so the seconds never show 60: 125.7 gives 2 minutes and 5 seconds,
// "02:05".
std::string Utilities::FormatTimer(double elapsedSeconds) {
    const double minutes = std::floor(elapsedSeconds / 60);
    const double seconds = std::floor(elapsedSeconds - 60 * minutes);
    return FormatPadded(int64_t(minutes), 2) + ":" + FormatPadded(int64_t(seconds), 2);
}

void Utilities::LogListText(const std::string& text) {
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    LogInfo("{}", text);
}

}  // namespace zirra
