/*
 * Stores the opposite of what callers pass and read: SetIsPlayButtonShown(false) sets the flag to
 * true.
 */
#include "app/TutorialManager.h"

namespace velmora {

namespace {

Global<bool> playButtonSuppressed;

} // namespace

bool TutorialManager::IsPlayButtonShown() {
    return !*playButtonSuppressed;
}

void TutorialManager::SetIsPlayButtonShown(bool shown) {
    *playButtonSuppressed = !shown;
}

} // namespace velmora
