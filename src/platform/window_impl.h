#pragma once

// The SDL side of the window, shared by the files that open it, draw into it and read its events.

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/input_event.h"
#include "platform/texture_store.h"
#include "platform/window.h"

namespace zirra {

struct Window::Impl {
    SDL_Window* window = nullptr;    // none when headless
    SDL_Surface* surface = nullptr;  // the headless drawing surface
    // The headless renderer's triangles, cut to its surface (see CutToTarget).
    std::vector<SDL_Vertex> cutVertices;
    std::vector<int> cutIndices;
    SDL_Renderer* renderer = nullptr;
    SDL_Cursor* cursor = nullptr;
    bool minimised = false;

    struct Page {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        bool smooth = true;
        int width = 0, height = 0;
    };
    std::unordered_map<int, Page> pages;
    // The last list shown, drawn again for a screenshot or when the window is uncovered.
    DrawList lastList;
    const TextureStore* lastTextures = nullptr;

    // SDL's finger ids mapped to our pointer numbers, 1 and up, the lowest free one first.
    std::unordered_map<SDL_FingerID, int> fingers;

    ~Impl();
    void Draw(const DrawList& list, const TextureStore& textures);
    void Upload(const TextureStore& textures, int page);
    // The textures of pages the store released, freed here so that the renderer's copy goes too.
    void DropTexture(int page);
    void DropReleasedTextures(const TextureStore& textures);
    // Logical window points to drawing pixels.
    float Scale() const;
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
};

}  // namespace zirra
