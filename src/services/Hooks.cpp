/*
 * Holds the one set of hooks that callers share and change.
 */
#include "services/Hooks.h"

#include "engine/core/Global.h"

namespace velmora {
namespace {

Global<ServiceHooks> hooks;

} // namespace

ServiceHooks& Hooks() {
    return *hooks;
}

} // namespace velmora
