#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// A piece of furniture that the player can earn and place in other rooms.
class DIYItemMessage : public ProtobufMessage {
    RECORD(DIYItemMessage);

    static std::string DIYCellBundleNameForExpansion(const std::string& expansionBaseBundleName);

    bool IsRewardedFurniture() const;
    std::string FirstLargeThumbnailAssetPath() const;
    std::string FirstSmallThumbnailAssetPath() const;

    int64_t id = 0;
    /// The room entry that holds the piece's model, name and bundle.
    int64_t expansionId = 0;
    /// It fits the cells whose custom categories include this.
    int category = 0;
    int64_t artExpansionId = 0;

    /// Not saved: whether the thumbnail files exist, once checked.
    std::optional<bool> _hasLargeThumbnail;
    std::optional<bool> _hasSmallThumbnail;
    /// Not saved: how often the piece has been drawn into its thumbnails in this run, so that a view that shows an
    /// earlier drawing, such as the planks of a sofa since built, takes the new one.
    int _thumbnailDrawings = 0;
};

/// A piece of furniture that the player owns.
class UserDIYItemMessage : public ExtensibleProtobufMessage {
    RECORD(UserDIYItemMessage);

    /// Whether the player's pieces hold this one.
    static bool Owns(const std::vector<Ptr<UserDIYItemMessage>>& owned, int64_t diyItemId);

    int64_t diyItemId = 0;
    /// The limited-time event that gave it, or 0.
    int64_t diyId = 0;
};

/// The scene in which furniture is built.
class DIYWorkshopMessage : public ProtobufMessage {
    RECORD(DIYWorkshopMessage);

    /// Each is empty when its base name is.
    std::string BundleName() const;
    std::string BundleName2021() const;
    std::string BundleName63() const;

    int id = 0;
    std::string bundleName;
    std::string scene;
    std::string folder;
    std::string bundleName63;
};

/// The cells of a furniture room that are switched off for one category.
class DIYInactiveCellRuleMessage : public ProtobufMessage {
    RECORD(DIYInactiveCellRuleMessage);

    int64_t diyExpansionId = 0;
    int category = 0;
    std::vector<int64_t> inactiveCells;
};

/// The pieces that the player built in the workshop.
extern const ContributedField<std::vector<Ptr<UserDIYItemMessage>>> kSavedDIYItems;

} // namespace velmora
