#include "framework/utilities.h"

#include <md5.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <numbers>

#include "engine/clock.h"
#include "engine/data/texts.h"
#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"
#include "framework/singleton_component.h"
#include "platform/log.h"

namespace zirra {

double Utilities::SystemTimeInMilliseconds(const Clock& clock) {
    return std::chrono::duration<double, std::milli>(clock.Now().time_since_epoch()).count();
}

double Utilities::SystemTimeInMilliseconds() {
    if (World* world = singleton_detail::CurrentWorld()) return SystemTimeInMilliseconds(world->clock());
    return SystemTimeInMilliseconds(SystemClock());
}

float Utilities::XScale(const World& world) {
    const Display* display = const_cast<World&>(world).services().Get<Display>();
    return display ? float(display->width) / Canvas::kDesignSize.x : 1.f;
}

float Utilities::YScale(const World& world) {
    const Display* display = const_cast<World&>(world).services().Get<Display>();
    return display ? float(display->height) / Canvas::kDesignSize.y : 1.f;
}

int Utilities::GCD(int a, int b) {
    for (int n = std::min(a, b); n >= 2; --n)
        if (a % n == 0 && b % n == 0) return n;
    return 1;
}

Canvas* Utilities::GetCanvas(const Node& node) {
    return node.GetInParent<Canvas>();
}

void Utilities::CallExternalAndroid(std::string_view methodName) {
    LogWarning("[Utilities] CallExternalAndroid: there is no Android activity to call {} on", methodName);
}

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
    for (size_t i = parent.childCount(); i-- > 0;) parent.world().Destroy(parent.child(i));
}

std::optional<std::string> Utilities::FindFile(std::string_view fileName, const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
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
    if (pattern.empty()) return name.empty();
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
    std::deque<fs::path> folders{fs::path(path)};
    while (!folders.empty()) {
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
    const Vec2 p = from.WorldPosition() +
                   Vec2{fromRect.width * from.pivot().x + fromRect.x, fromRect.height * from.pivot().y + fromRect.y};
    const Vec2 q = Apply(to.WorldToLocal(), p);
    return q - Vec2{toRect.width * to.pivot().x + toRect.x, toRect.height * to.pivot().y + toRect.y};
}

void Utilities::SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.color().WithAlpha(alpha));
}

std::string Utilities::FormatTimer(double elapsedSeconds) {
    const double minutes = std::floor(elapsedSeconds / 60);
    const double seconds = std::floor(elapsedSeconds - 60 * minutes);
    return FormatPadded(int64_t(minutes), 2) + ":" + FormatPadded(int64_t(seconds), 2);
}

void Utilities::LogListText(const std::string& text) {
    LogInfo("{}", text);
}

}  // namespace zirra
