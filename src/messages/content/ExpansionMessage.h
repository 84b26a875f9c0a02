#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/content/CellMessage.h"

namespace velmora {

class LanguageSupportMessage;

/// Another version of a room: its character art and, unless there are none, its cells.
class ExpansionVariantMessage : public ProtobufMessage {
    RECORD(ExpansionVariantMessage);

    std::string characterImage;
    OrderedMap<int64_t, Ptr<CellMessage>> cells;
};

/// One room of the content. Its kind follows from its id alone, so the kind tests work for rooms that are not loaded.
class ExpansionMessage : public ProtobufMessage {
    RECORD(ExpansionMessage);

    /// Kinds repeat with this period in the ids.
    static constexpr int64_t GameIdOffset = 10000;
    /// The coming-soon entry at the end of the room list.
    static constexpr int64_t kPlaceholderId = 99;

    static bool IsNormalExpansion(int64_t id);
    /// A limited-time room or a furniture room.
    static bool IsLTE(int64_t id);
    static bool IsLTERoom(int64_t id);
    static bool IsDIY(int64_t id);
    static bool IsDIYTemplate(int64_t id);
    static bool IsRewardedFurniture(int64_t id);
    static bool IsVIP(int64_t id);
    static bool IsPVPBaseId(int64_t id);
    static bool IsPVP(int64_t id);
    static bool IsGDT(int64_t id);
    static bool IsRepeatedExpansion(int64_t id);
    /// Whether the room's data is downloaded when it is needed.
    static bool IsRemoteExpansion(int64_t id);
    static bool IsValidExpansion(int64_t id);
    static int64_t GetRepeatedExpansionBaseId(int64_t id);
    /// The room that this one counts as in the room order; most count as themselves.
    static int64_t GetCollapsedExpansionID(int64_t id);

    /// Bundle names with their generation's suffix, which the setters take off again. The game loads the plain ones.
    std::string BundleName() const;
    std::string UiBundleName() const;
    std::vector<std::string> NarrativeBundleNames() const;
    void SetBundleName(const std::string& value);
    void SetUiBundleName(const std::string& value);
    void SetNarrativeBundleNames(const std::vector<std::string>& values);

    std::string BundleName2021() const;
    std::string UiBundleName2021() const;
    std::vector<std::string> NarrativeBundleNames2021() const;
    void SetBundleName2021(const std::string& value);
    void SetUiBundleName2021(const std::string& value);
    void SetNarrativeBundleNames2021(const std::vector<std::string>& values);

    std::string BundleName63() const;
    std::string UiBundleName63() const;
    std::vector<std::string> NarrativeBundleNames63() const;
    void SetBundleName63(const std::string& value);
    void SetUiBundleName63(const std::string& value);
    void SetNarrativeBundleNames63(const std::vector<std::string>& values);

    const std::string& BaseBundleName() const { return bundleName63; }
    const std::string& BaseBundleName63() const { return bundleName63; }
    const std::string& BaseBundleName2021() const { return bundleName; }
    bool IsBundled() const { return !bundleName63.empty(); }

    bool IsSecondary() const { return primaryExpansionId >= 1 && primaryExpansionId != id; }
    int64_t CollapsedExpansionID() const { return GetCollapsedExpansionID(id); }
    bool IsLocalized(std::string_view code) const;
    std::string RoomImage() const;
    /// The cells of that variant, or the room's own when it has none.
    const CellMap& CellsOfVariant(int variant) const;
    /// The key of one of the room's texts, such as "NAME", in that variant.
    std::string KeyOfVariant(std::string_view keyName, int variant) const;

    int64_t id = 0;
    std::string prefab;
    std::string name;
    std::string blueprint;
    std::string characterImage;
    std::string roomImage;
    std::string description;
    std::string rewardItemType;
    int rewardItemOption = 0;
    std::string bundleNameLegacy;
    std::string resourcesPrefabLegacy;
    int64_t secondaryExpansionId = 0;
    /// For a second or third room, its main room; otherwise 0.
    int64_t primaryExpansionId = 0;
    /// Keyed by variant number, from 2.
    OrderedMap<int, Ptr<ExpansionVariantMessage>> variants;
    std::string uiBundleNameLegacy;
    std::string folder;
    /// Absent when the room exists in every language.
    Ptr<LanguageSupportMessage> languageSupport;
    int64_t thirdExpansionId = 0;
    std::string location;
    std::string narrativeBundleNameLegacy;
    std::string scene;
    std::string lteSeason;
    std::string bundleName;
    std::string uiBundleName;
    std::vector<std::string> narrativeBundleNames;
    int diyWorkshopId = 0;
    OrderedMap<int64_t, Ptr<CellMessage>> cells;
    std::string bundleName63;
    std::string uiBundleName63;
    std::vector<std::string> narrativeBundleNames63;

    /// Not saved: the cells' costs were already replaced by those of a tournament, or of a match.
    bool ItemCostPatchedByGDT = false;
    bool ItemCostPatchedByPVP = false;
    /// Not saved: the groups of related cells, and the variant that they were worked out for.
    std::optional<std::vector<std::vector<int64_t>>> _relatedCells;
    int _relatedCellsVariant = 0;
};

} // namespace velmora
