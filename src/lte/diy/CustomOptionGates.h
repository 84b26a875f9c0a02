#pragma once

namespace velmora {

/// The features that open the player's own furniture options beside the furniture that rewards gave, each from its own
/// folder: the options are open once any of them is.
struct CustomOptionGates {
    struct Entry {
        bool (*open)() = nullptr;
    };

    static bool Open();
};

} // namespace velmora
