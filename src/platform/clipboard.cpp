/*
 * Reads and writes the system clipboard once SDL's video subsystem is up, and until then a
 * mutex-guarded string of this process; text does not pass between the two.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#include <mutex>

#include "platform/log.h"

namespace zirra {

namespace {
std::mutex localMutex;
std::string local;

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

std::string ClipboardText() {
    if (!HasSystemClipboard()) {
        std::lock_guard lock(localMutex);
        return local;
    }
    char* text = SDL_GetClipboardText();
    // SDL allocates the text, so it is copied before being freed.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SetClipboardText(std::string_view text) {
    if (!HasSystemClipboard()) {
        std::lock_guard lock(localMutex);
        local = text;
        return;
    }
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) LogWarning("Clipboard: {}", SDL_GetError());
}

}  // namespace zirra
