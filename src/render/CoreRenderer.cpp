/*
 * Keeps one shared paused flag: calls do not nest, so the last SetPaused wins.
 */
#include "render/CoreRenderer.h"

#include "engine/core/Global.h"

namespace velmora {

namespace {

Global<bool> isPaused;

} // namespace

bool CoreRenderer::Paused() {
    return *isPaused;
}

void CoreRenderer::SetPaused(bool paused) {
    *isPaused = paused;
}

} // namespace velmora
