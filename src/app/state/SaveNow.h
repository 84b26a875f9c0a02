#pragma once

namespace velmora {

/// Writes the player's save before it returns: for a change, such as a purchase, that must outlive a kill at the next
/// moment together with what it paid for.
void SaveNow();

} // namespace velmora
