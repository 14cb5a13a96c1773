#pragma once

// The game's window: it opens, hears the player and the system, and shows each frame's draw list. Sizes are in
// pixels of the drawing surface, which on a high-density screen is larger than the window's logical size.
// A headless window draws the same lists into memory instead, for screenshots without a display.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/input_event.h"
#include "platform/texture_store.h"

namespace zirra {

struct WindowOptions {
    std::string title = "Zirra Words";
    int width = 540, height = 960;  // logical size; shrunk to fit a smaller screen, keeping its shape
    bool headless = false;          // draw into memory at width x height pixels; no display needed
};

// Whether a window can be opened here; the one-line reason in `why` when not. Opens nothing.
bool DisplayAvailable(std::string& why);

class Window {
public:
    // The window, or nullptr with a one-line reason in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int pixelWidth() const;
    int pixelHeight() const;
    // Drawing pixels per logical point.
    float density() const;
    bool headless() const;
    bool minimised() const;

    // Appends what happened since the last call. When nothing has, waits up to `waitSeconds` for something.
    void PollEvents(std::vector<InputEvent>& out, double waitSeconds);
    // Draws `list` and shows it, uploading the pages of `textures` that changed since they were last shown. The
    // window draws the last frame again by itself when it is uncovered, so `textures` must outlive it.
    void Present(const DrawList& list, const TextureStore& textures);
    // Writes the last frame shown as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file);

    // A cursor from an RGBA picture (rows from the top, `pitch` pixels apart) whose hotspot is at (hotX, hotY).
    void SetCursorImage(const uint32_t* rgba, int width, int height, int pitch, int hotX, int hotY);
    void SetSystemCursor();
    // Waits for the screen's refresh before showing a frame, or not.
    void SetVSync(bool on);
    // Whether typed text arrives as Text events (a text field has the focus).
    void SetTextInput(bool on);

    // The impl is private to the platform folder; declared public only so that its files can name it.
    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zirra
