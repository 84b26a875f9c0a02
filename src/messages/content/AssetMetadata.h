#pragma once

#include "engine/core/Math.h"
#include "messages/base/ProtobufMessage.h"

#include <optional>

namespace velmora {

class Vector3Message : public ProtobufMessage {
    RECORD(Vector3Message);

    Vector3Message() = default;
    explicit Vector3Message(Vec3 value) : x(value.x), y(value.y), z(value.z) {}

    float x = 0;
    float y = 0;
    float z = 0;
};

/// A box by its centre and its full extent on each axis.
class BoundsMessage : public ProtobufMessage {
    RECORD(BoundsMessage);

    BoundsMessage() = default;
    BoundsMessage(Vec3 center, Vec3 size) : center(New<Vector3Message>(center)), size(New<Vector3Message>(size)) {}

    Ptr<Vector3Message> center = New<Vector3Message>();
    Ptr<Vector3Message> size = New<Vector3Message>();
};

/// What the asset catalogue keeps about one art asset, and what a search of the catalogue asks of it.
class AssetMetadata : public ProtobufMessage {
    RECORD(AssetMetadata);

    struct SearchableKeyword {
        SearchableKeyword(std::string_view keyword, float scoreMultiplier);

        std::string keyword;
        float scoreMultiplier;
    };

    static constexpr int FileVersion = 0;
    static constexpr const char* FileExtension = ".info";
    static constexpr float SimilarFloorSizeThreshold = 0.15f;

    /// Makes the path's folder when needed. False when the file could not be written.
    static bool Save(const Ptr<AssetMetadata>& metadata, const std::filesystem::path& path);
    /// Null when there is no such file. Throws ProtobufError for one that is not a record.
    static Ptr<AssetMetadata> Load(const std::filesystem::path& path);
    /// Keeps ASCII letters, in lower case, digits, spaces, "/" and "_".
    static std::string FilteredTaxonomy(std::string_view taxonomy);

    bool IsValid() const;
    std::string Taxonomy() const;
    void SetTaxonomy(std::string_view value);

    /// Sorted, the special keywords (those with a colon) first.
    const std::vector<std::string>& Keywords() const;
    std::vector<std::string> UserKeywords() const;
    std::vector<std::string> SpecialKeywords() const;
    /// The guid, the taxonomy and the keywords, as they were at the first call since the keywords last changed.
    const std::vector<SearchableKeyword>& SearchableWords() const;

    /// Adding lower-cases and trims a keyword; removing and testing take it exactly as given.
    void AddKeyword(std::string_view keyword);
    void AddKeywords(const std::vector<std::string>& keywords);
    void RemoveKeyword(std::string_view keyword);
    bool ContainsKeyword(std::string_view keyword) const;
    void ClearKeywords();

    std::vector<std::string> Files() const { return _files; }
    void AddFile(std::string_view file);

    /// Whether the asset's width and depth are both close to those of `bounds`.
    bool MatchesFloorPlanSize(const BoundsMessage& bounds) const;

    void AfterProtobufDeserialize() override;

    std::string guid;
    std::string engineVersion;
    std::string version;
    std::string modifiedDate;
    std::string checksum;
    Ptr<BoundsMessage> boundingBox = New<BoundsMessage>();

private:
    void DropCaches();

    std::string _taxonomy;
    std::vector<std::string> _keywords;
    std::vector<std::string> _files;
    mutable std::optional<std::vector<std::string>> _cachedSortedKeywords;
    mutable std::optional<std::vector<SearchableKeyword>> _cachedAllSearchableWords;
};

} // namespace velmora
