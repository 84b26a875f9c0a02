#pragma once

namespace velmora {

/// A part of a hub: one of the classes into which a large owner (the player's facade, the home, its heads-up display)
/// is split by the duties it serves, each in its own header. The part knows the hub that owns it, through which it
/// reaches the hub's shared state and the other parts; it lives as long as its hub and is neither copied nor moved.
template <class Hub>
class HubPart {
public:
    HubPart(const HubPart&) = delete;
    HubPart& operator=(const HubPart&) = delete;

protected:
    explicit HubPart(Hub& owner) : _owner(owner) {}
    ~HubPart() = default;

    Hub& Owner() const { return _owner; }

private:
    Hub& _owner;
};

} // namespace velmora
