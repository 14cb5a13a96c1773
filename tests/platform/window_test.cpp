#include "platform/window.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/log.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0xFFFF0000, kGreen = 0xFF00FF00;  // 0xAABBGGRR

// Appends a rectangle in window pixels as one batch.
void AddRect(DrawList& list, float x0, float y0, float x1, float y1, uint32_t rgba, int texture = -1,
             const PixelRect* clip = nullptr) {
    const auto first = uint32_t(list.indices.size());
    const int base = int(list.vertices.size());
    const uint8_t r = rgba & 0xFF, g = (rgba >> 8) & 0xFF, b = (rgba >> 16) & 0xFF, a = rgba >> 24;
    list.vertices.push_back({x0, y0, r, g, b, a, 0, 0});
    list.vertices.push_back({x1, y0, r, g, b, a, 1, 0});
    list.vertices.push_back({x1, y1, r, g, b, a, 1, 1});
    list.vertices.push_back({x0, y1, r, g, b, a, 0, 1});
    for (int i : {0, 1, 2, 0, 2, 3}) list.indices.push_back(base + i);
    list.batches.push_back({texture, clip != nullptr, clip ? *clip : PixelRect{}, first, 6});
}

struct Shot {
    SDL_Surface* surface = nullptr;
    explicit Shot(const fs::path& file) : surface(IMG_Load(file.c_str())) {}
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    // The pixel as 0xRRGGBB.
    uint32_t At(int x, int y) const {
        uint8_t r, g, b;
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const uint32_t*>(row + x * surface->format->BytesPerPixel), surface->format, &r,
                   &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
};

// A headless window of 40 x 30 pixels, a 2 x 2 blue texture page and a draw list of the window's size; what the
// window shows is read back through a screenshot. Nothing is logged.
struct SmallWindow : ::testing::Test {
    LogCapture log;
    std::unique_ptr<Window> window;
    TextureStore textures;
    const int page = textures.AddPage(2, 2, false);
    DrawList list;
    const fs::path file = fs::temp_directory_path() / ("zirra-shot-" + std::to_string(::getpid()) + ".png");

    void SetUp() override {
        std::string error;
        window = Window::Open({.width = 40, .height = 30, .headless = true}, error);
        ASSERT_TRUE(window) << error;
        textures.page(page).pixels.assign(4, kBlue);
        list.width = 40;
        list.height = 30;
    }
    void TearDown() override {
        fs::remove(file);
        EXPECT_TRUE(log.Take().empty());
    }
    // Shows the list and reads the pixel at (x, y) of its screenshot as 0xRRGGBB.
    uint32_t ShownAt(int x, int y) {
        window->Present(list, textures);
        if (!window->SaveScreenshot(file)) {
            ADD_FAILURE() << "no screenshot saved";
            return 0;
        }
        const Shot shot(file);
        if (!shot.surface) {
            ADD_FAILURE() << "the screenshot does not read";
            return 0;
        }
        return shot.At(x, y);
    }
};

TEST_F(SmallWindow, HeadlessDrawsBatchesWithTexturesAndClipsAndSavesThem) {
    EXPECT_EQ(window->pixelWidth(), 40);
    EXPECT_EQ(window->pixelHeight(), 30);
    AddRect(list, 0, 0, 20, 30, kRed);
    AddRect(list, 20, 0, 40, 30, 0xFFFFFFFF, page);
    const PixelRect clip{0, 0, 10, 10};
    AddRect(list, 0, 0, 40, 30, kGreen, -1, &clip);
    EXPECT_EQ(ShownAt(5, 5), 0x00FF00u);    // inside the clip
    EXPECT_EQ(ShownAt(15, 20), 0xFF0000u);  // plain colour
    EXPECT_EQ(ShownAt(30, 5), 0x0000FFu);   // textured, outside the clip

    // A page whose version moved is uploaded again.
    textures.page(page).pixels.assign(4, kGreen);
    ++textures.page(page).version;
    EXPECT_EQ(ShownAt(30, 20), 0x00FF00u);
}

TEST_F(SmallWindow, APageReleasedDrawsNothingAndItsNumberMadeAgainDrawsTheNewPixels) {
    list.clearR = 255;  // a white background
    list.clearG = 255;
    list.clearB = 255;
    AddRect(list, 0, 0, 40, 30, 0xFFFFFFFF, page);
    EXPECT_EQ(ShownAt(20, 15), 0x0000FFu);

    // A list still naming the released page shows the background, not the old pixels.
    textures.ReleasePage(page);
    EXPECT_EQ(ShownAt(20, 15), 0xFFFFFFu);

    // The number comes back with another size and other pixels, and draws them.
    ASSERT_EQ(textures.AddPage(4, 4, false), page);
    textures.page(page).pixels.assign(16, kGreen);
    EXPECT_EQ(ShownAt(20, 15), 0x00FF00u);
}

TEST(Window, HeadlessStretchesASmallPageOverALargeWindowWhole) {
    std::string error;
    auto window = Window::Open({.width = 768, .height = 1024, .headless = true}, error);
    ASSERT_TRUE(window) << error;
    // A background made at half size and smoothed up over the whole window.
    TextureStore textures;
    const int page = textures.AddPage(455, 808, true);
    textures.page(page).pixels.assign(455 * 808, kBlue);
    DrawList list;
    list.width = 768;
    list.height = 1024;
    AddRect(list, 0, 0, 768, 1024, 0xFFFFFFFF, page);
    window->Present(list, textures);
    const fs::path file = fs::temp_directory_path() / ("zirra-big-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    Shot shot(file);
    ASSERT_TRUE(shot.surface);
    int wrong = 0;
    for (int y = 4; y < 1024; y += 16)
        for (int x = 4; x < 768; x += 16) wrong += shot.At(x, y) != 0x0000FFu;
    EXPECT_EQ(wrong, 0);
    fs::remove(file);
}

TEST(Window, AWindowsScreenshotShowsTheLastFrameShown) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = Window::Open({}, error);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(window) << error;
    TextureStore textures;
    DrawList list;
    AddRect(list, 0, 0, float(window->pixelWidth()), float(window->pixelHeight()), kRed);
    window->Present(list, textures);
    const fs::path file = fs::temp_directory_path() / ("zirra-window-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    Shot shot(file);
    ASSERT_TRUE(shot.surface);
    EXPECT_EQ(shot.surface->w, window->pixelWidth());
    EXPECT_EQ(shot.At(shot.surface->w / 2, shot.surface->h / 2), 0xFF0000u);
    fs::remove(file);
}

TEST(Window, ASaveToAnUnwritablePlaceFailsAndIsLogged) {
    LogCapture log;
    std::string error;
    auto window = Window::Open({.width = 4, .height = 4, .headless = true}, error);
    ASSERT_TRUE(window);
    TextureStore textures;
    window->Present(DrawList{}, textures);
    EXPECT_FALSE(window->SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Take().size(), 1u);
}

}  // namespace
}  // namespace zirra
