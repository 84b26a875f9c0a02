/*
 * Puts a yes-or-no question to the contributed entries through a pointer to the member that
 * answers it; missing answers are skipped and the first yes ends the search.
 */
#include "hud/currencies/GemBadges.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

bool Any(bool (*GemBadges::Entry::*asked)()) {
    return std::ranges::any_of(Contributions<GemBadges>::All(),
                               [asked](const auto& badge) { return badge.entry.*asked && (badge.entry.*asked)(); });
}

} // namespace

bool GemBadges::VideoReady() {
    return Any(&Entry::videoReady);
}

bool GemBadges::PurchasePending() {
    return Any(&Entry::purchasePending);
}

} // namespace velmora
