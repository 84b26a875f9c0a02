/*
 * Holds the one set of render hooks, handed out by reference.
 */
#include "render/pipeline/RenderHooks.h"

#include "engine/core/Global.h"

namespace velmora {
namespace {

Global<RenderHooks> hooks;

} // namespace

RenderHooks& InstalledRenderHooks() {
    return *hooks;
}

} // namespace velmora
