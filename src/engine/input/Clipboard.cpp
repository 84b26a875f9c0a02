/*
 * Uses SDL's clipboard while its video subsystem is initialised, and otherwise a string held in
 * this process.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace velmora::Clipboard {
namespace {

Global<std::string> windowless;

} // namespace

std::string GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return *windowless;
    }
    // SDL allocates the returned text and leaves it to the caller to free with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    } else {
        *windowless = text;
    }
}

} // namespace velmora::Clipboard
