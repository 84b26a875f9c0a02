#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <vector>

namespace velmora {

class DIYItemMessage;
class Image;
class Sprite;

/// The player's own pieces of furniture, which features give and which stand as options in the cells of the rooms
/// whose categories they fit. The feature that keeps them says which load with a room and shows a piece's picture;
/// the home sets each piece into its cells.
struct RoomFurniture {
    struct Entry {
        /// The pieces to load with the room, those in use first.
        std::vector<Ptr<DIYItemMessage>> (*forRoom)(int64_t expansionId) = nullptr;
        /// Hands over the piece's picture, at once or once it is drawn; drawing it again is left to
        /// `drawWhenMissing`.
        void (*withThumbnail)(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing,
                              Action<Ptr<Sprite>> show) = nullptr;
    };

    static std::vector<Ptr<DIYItemMessage>> ForRoom(int64_t expansionId);
    /// False when no feature shows pictures of furniture.
    static bool ShowThumbnail(const Ptr<DIYItemMessage>& item, const Ref<Image>& image, bool small = true);
    /// False when no feature shows pictures of furniture.
    static bool WithThumbnail(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing,
                              Action<Ptr<Sprite>> show);
};

} // namespace velmora
