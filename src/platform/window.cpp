#include "platform/window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>

#include "platform/log.h"
#include "platform/window_impl.h"

namespace zirra {

// Batches go to the renderer without copying, so our vertex must be laid out as SDL's.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position.x));
static_assert(offsetof(Vertex, y) == offsetof(SDL_Vertex, position.y));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color.r));
static_assert(offsetof(Vertex, a) == offsetof(SDL_Vertex, color.a));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord.x));
static_assert(offsetof(Vertex, v) == offsetof(SDL_Vertex, tex_coord.y));

namespace {

// Keeps the portrait shape but fits the screen's usable area, so the whole window shows.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const float room = 0.95f;
    const float scale = std::min({1.f, room * usable.w / width, room * usable.h / height});
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

Window::Impl::~Impl() {
    for (auto& [id, page] : pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
    if (cursor) SDL_FreeCursor(cursor);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    // The video subsystem stays up until the process ends: shutting it down unloads the X libraries SDL opened,
    // and what they still hold would then read as a leak of unknown origin.
}

bool DisplayAvailable(std::string& why) {
    // Without a display SDL would fall back to drawing nowhere; that is only wanted when asked for by name.
    const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverNamed && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverNamed && (driver == "offscreen" || driver == "dummy")) {
        why = "no display to open a window on";
        return false;
    }
    return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (options.headless) {
        impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, options.width), std::max(1, options.height), 32,
                                                       SDL_PIXELFORMAT_RGBA32);
        if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
        if (!impl->renderer) {
            error = std::string("cannot draw without a display: ") + SDL_GetError();
            return nullptr;
        }
        return std::unique_ptr<Window>(new Window(std::move(impl)));
    }

    // A touch is heard as a touch only, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The program handles SIGINT and SIGTERM itself, to save before it ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A word game left alone on a still screen should let the screen sleep.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!DisplayAvailable(error)) return nullptr;
    LogInfo("video driver {}", SDL_GetCurrentVideoDriver());
    int width = options.width, height = options.height;
    FitToScreen(width, height);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 240);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

float Window::Impl::Scale() const {
    if (!window) return 1;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return w > 0 ? float(pw) / float(w) : 1;
}

float Window::density() const {
    return impl_->Scale();
}
bool Window::headless() const {
    return impl_->window == nullptr;
}
bool Window::minimised() const {
    return impl_->minimised;
}

void Window::Impl::Upload(const TextureStore& textures, int id) {
    const TexturePage& source = textures.page(id);
    Page& page = pages[id];
    if (page.texture && page.version == source.version) return;
    if (textures.released(id)) {
        DropTexture(id);
        return;
    }
    // A page number taken by a new page may come with another size.
    if (!page.texture || page.smooth != source.smooth || page.width != source.width || page.height != source.height) {
        if (page.texture) SDL_DestroyTexture(page.texture);
        page.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.width, source.height);
        if (!page.texture) {
            LogError("cannot make texture page {}: {}", id, SDL_GetError());
            pages.erase(id);
            return;
        }
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.texture, source.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        page.smooth = source.smooth;
        page.width = source.width;
        page.height = source.height;
    }
    SDL_UpdateTexture(page.texture, nullptr, source.pixels.data(), source.width * 4);
    page.version = source.version;
}

void Window::Impl::DropTexture(int id) {
    if (auto it = pages.find(id); it != pages.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        pages.erase(it);
    }
}

void Window::Impl::DropReleasedTextures(const TextureStore& textures) {
    // Few pages exist at once, so looking over all of them every frame costs nothing worth counting.
    bool dropped = false;
    for (auto it = pages.begin(); it != pages.end();) {
        const int id = it->first;
        ++it;
        if (id >= textures.pageCount() || textures.released(id)) {
            DropTexture(id);
            dropped = true;
        }
    }
    // The freed pages lie amid the heap, which would keep them from the system until they are used again, and
    // the next scene's pictures would then pile up on top of them.
    if (dropped) malloc_trim(0);
}

namespace {

// The software renderer samples garbage from (or reads past) a smoothed texture that a large triangle stretches
// unevenly, so for it the triangles are drawn in pieces of at most this many pixels a side.
constexpr float kLargestPiece = 192;

template <class Lerp>
void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& outVertices,
               std::vector<int>& outIndices, const Lerp& lerp, int depth = 0) {
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
    if (depth < 8 && std::max({ab, bc, ca}) > kLargestPiece) {
        // Halve the longest side.
        if (ab >= bc && ab >= ca) {
            const SDL_Vertex m = lerp(a, b, 0.5f);
            Subdivide(a, m, c, outVertices, outIndices, lerp, depth + 1);
            Subdivide(m, b, c, outVertices, outIndices, lerp, depth + 1);
        } else if (bc >= ca) {
            const SDL_Vertex m = lerp(b, c, 0.5f);
            Subdivide(a, b, m, outVertices, outIndices, lerp, depth + 1);
            Subdivide(a, m, c, outVertices, outIndices, lerp, depth + 1);
        } else {
            const SDL_Vertex m = lerp(c, a, 0.5f);
            Subdivide(a, b, m, outVertices, outIndices, lerp, depth + 1);
            Subdivide(m, b, c, outVertices, outIndices, lerp, depth + 1);
        }
        return;
    }
    const int first = int(outVertices.size());
    outVertices.insert(outVertices.end(), {a, b, c});
    outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
}

// The software renderer drops a triangle with any corner outside its target instead of cutting it, so for it the
// triangles that cross an edge are cut here: each becomes the polygon inside the target, as a fan.
void CutToTarget(const SDL_Vertex* vertices, const int* indices, int count, float w, float h,
                 std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        SDL_Vertex v;
        v.position = {a.position.x + (b.position.x - a.position.x) * t,
                      a.position.y + (b.position.y - a.position.y) * t};
        v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                       a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
        auto channel = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(x + (float(y) - float(x)) * t)); };
        v.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                   channel(a.color.a, b.color.a)};
        return v;
    };
    std::vector<SDL_Vertex> polygon, next;
    for (int i = 0; i + 2 < count; i += 3) {
        polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // Against x >= 0, x <= w, y >= 0, y <= h in turn.
        for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
            auto inside = [&](const SDL_Vertex& v) {
                switch (edge) {
                    case 0:
                        return v.position.x >= 0;
                    case 1:
                        return v.position.x <= w;
                    case 2:
                        return v.position.y >= 0;
                    default:
                        return v.position.y <= h;
                }
            };
            auto cross = [&](const SDL_Vertex& a, const SDL_Vertex& b) {
                const float limit = edge == 1 ? w : edge == 3 ? h : 0;
                const float pa = edge < 2 ? a.position.x : a.position.y, pb = edge < 2 ? b.position.x : b.position.y;
                return lerp(a, b, (limit - pa) / (pb - pa));
            };
            next.clear();
            for (size_t k = 0; k < polygon.size(); ++k) {
                const SDL_Vertex& a = polygon[k];
                const SDL_Vertex& b = polygon[(k + 1) % polygon.size()];
                if (inside(a)) next.push_back(a);
                if (inside(a) != inside(b)) next.push_back(cross(a, b));
            }
            polygon.swap(next);
        }
        if (polygon.size() < 3) continue;
        for (int k = 1; k + 1 < int(polygon.size()); ++k)
            Subdivide(polygon[0], polygon[size_t(k)], polygon[size_t(k) + 1], outVertices, outIndices, lerp);
    }
}

}  // namespace

void Window::Impl::Draw(const DrawList& list, const TextureStore& textures) {
    DropReleasedTextures(textures);
    SDL_SetRenderDrawColor(renderer, list.clearR, list.clearG, list.clearB, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    const int vertexCount = int(list.vertices.size());
    for (const DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > list.indices.size()) continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture >= 0 && batch.texture < textures.pageCount()) {
            // A batch left pointing at a released page has nothing to show.
            if (textures.released(batch.texture)) continue;
            Upload(textures, batch.texture);
            auto page = pages.find(batch.texture);
            if (page == pages.end()) continue;
            texture = page->second.texture;
        }
        if (batch.clipped) {
            const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        if (surface) {
            CutToTarget(vertices, list.indices.data() + batch.firstIndex, int(batch.indexCount), float(surface->w),
                        float(surface->h), cutVertices, cutIndices);
            if (!cutIndices.empty())
                SDL_RenderGeometry(renderer, texture, cutVertices.data(), int(cutVertices.size()), cutIndices.data(),
                                   int(cutIndices.size()));
            continue;
        }
        SDL_RenderGeometry(renderer, texture, vertices, vertexCount, list.indices.data() + batch.firstIndex,
                           int(batch.indexCount));
    }
}

void Window::Present(const DrawList& list, const TextureStore& textures) {
    impl_->Draw(list, textures);
    SDL_RenderPresent(impl_->renderer);
    impl_->lastList = list;
    impl_->lastTextures = &textures;
}

bool Window::SaveScreenshot(const std::filesystem::path& file) {
    Impl& impl = *impl_;
    // A window's shown frame cannot be read back, so it is drawn again without being shown.
    if (impl.window && impl.lastTextures) impl.Draw(impl.lastList, *impl.lastTextures);
    const int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok =
        shot && SDL_RenderReadPixels(impl.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) LogError("cannot save the screenshot {}: {}", file.string(), SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

void Window::SetCursorImage(const uint32_t* rgba, int width, int height, int pitch, int hotX, int hotY) {
    if (!impl_->window || !rgba || width <= 0 || height <= 0) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height, 32, pitch * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor =
        picture ? SDL_CreateColorCursor(picture, std::clamp(hotX, 0, width - 1), std::clamp(hotY, 0, height - 1))
                : nullptr;
    if (picture) SDL_FreeSurface(picture);
    if (!cursor) {
        LogWarning("cannot make the cursor: {}", SDL_GetError());
        return;
    }
    SDL_SetCursor(cursor);
    if (impl_->cursor) SDL_FreeCursor(impl_->cursor);
    impl_->cursor = cursor;
}

void Window::SetVSync(bool on) {
    if (impl_->window && impl_->renderer) SDL_RenderSetVSync(impl_->renderer, on ? 1 : 0);
}

void Window::SetSystemCursor() {
    if (!impl_->window) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (impl_->cursor) SDL_FreeCursor(impl_->cursor);
    impl_->cursor = nullptr;
}

void Window::SetTextInput(bool on) {
    if (!impl_->window) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace zirra
