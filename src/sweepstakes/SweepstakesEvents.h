#pragma once

namespace velmora {

// What the sweepstakes raise for the features that listen (core/events/Listeners.h).

/// The sweepstakes' end was shown to the player, with the place they finished in already counted.
struct SweepstakesEnded {};

/// A tier of the sweepstakes' meter was granted to the player.
struct SweepstakesMeterRewardCollected {};

} // namespace velmora
