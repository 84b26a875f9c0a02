/*
 * Answers whether any contributed entry currently holds back the HUD or the calls to action.
 */
#include "home/HUDHolds.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// Takes a pointer to the Entry member to ask; entries that leave it null are skipped.
bool AnyHolds(bool (*HUDHolds::Entry::*holds)()) {
    return std::ranges::any_of(Contributions<HUDHolds>::All(),
                               [holds](const auto& hold) { return hold.entry.*holds && (hold.entry.*holds)(); });
}

} // namespace

bool HUDHolds::AnyHoldsHUD() {
    return AnyHolds(&Entry::holdsHUD);
}

bool HUDHolds::AnyHoldsCallsToAction() {
    return AnyHolds(&Entry::holdsCallsToAction);
}

} // namespace velmora
