#pragma once

namespace velmora {

/// When referring friends is open to the player.
namespace ReferralGates {

bool IsSocialReferral();

} // namespace ReferralGates

} // namespace velmora
