#pragma once

namespace velmora {

/// Whether the player has anything social that the backend keeps.
namespace ProfileGates {

/// A name set on the profile, or any social feature open.
bool HasSocialData();

} // namespace ProfileGates

} // namespace velmora
