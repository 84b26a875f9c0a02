#pragma once

#include <string>

namespace velmora {

/// A level at which the game thanks the player, and the address of its video on the content network (empty for a
/// milestone without one).
class FanAppreciationMessage {
public:
    int minLevel = 0;
    std::string videoPath;

    /// Downloads the video into the offline cache, unless it is there already.
    void Prepare() const;
    /// The video has been downloaded.
    bool IsReady() const;
};

} // namespace velmora
