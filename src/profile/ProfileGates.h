#pragma once

namespace velmora {

/// The social features whose data the backend keeps with the player's profile, each from its own folder: while one is
/// open, the player has social data.
struct SocialFeatureGates {
    struct Entry {
        bool (*open)() = nullptr;
    };
};

/// Whether the player has anything social that the backend keeps.
namespace ProfileGates {

/// A name set on the profile, or any social feature open.
bool HasSocialData();

} // namespace ProfileGates

} // namespace velmora
