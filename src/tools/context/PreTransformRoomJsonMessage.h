#pragma once

#include "messages/vip/VIPMessages.h"
#include "tools/context/AuthoringRows.h"

namespace velmora {

/// The whole authoring document: one member a table.
class PreTransformRoomJsonMessage : public Record {
    RECORD(PreTransformRoomJsonMessage);

    /// The document that a tool has last loaded.
    static Ptr<PreTransformRoomJsonMessage> CachedInstance();
    static void SetCachedInstance(const Ptr<PreTransformRoomJsonMessage>& document);
    /// From the cached document. English for an unknown language; empty for an unknown key.
    static std::string GetAppString(std::string_view key, std::string_view languageCode);

    /// Both go by the name of the scene's folder.
    Ptr<RoomInfoJson> GetRoomInfoForScene(const std::filesystem::path& scenePath) const;
    Ptr<DIYWorkshopJson> GetDIYWorkshopForScene(const std::filesystem::path& scenePath) const;
    /// The highest bundle version of each character folder.
    OrderedMap<std::string, int> GetRepeatedCharacterBundles() const;
    const OrderedMap<int64_t, OrderedSet<std::string>>& GetAllNarrativeImages();
    OrderedSet<std::string> GetNarrativeImages(int64_t roomId);

    Rows<RoomInfoJson> rooms;
    Rows<AltRoomJson> altRooms;
    Rows<CellJson> cells;
    Rows<CellJson> altCells;
    Rows<CellCustomCategoryJson> cellCustomCategories;
    Rows<NarrativeJson> narratives;
    Rows<NarrativeJson> altNarratives;
    Rows<RepeatedCharactersJson> repeatedCharacters;
    Rows<AppStringJson> appStrings;
    Rows<LTEJson> productionLTEsLegacy;
    Rows<LTEJson> productionLTEs;
    Rows<DIYItemJson> diyItems;
    Rows<MustHaveJson> mustHaves;
    Rows<MustHaveJson> altMustHaves;
    Rows<EventSchedulerJson> eventSchedulers;
    Rows<QuestJson> quests;
    Rows<TeamLocationJson> teamLocations;
    Rows<SocialAvatarJson> socialAvatars;
    Rows<SocialAvatarJson> socialAvatarsV2;
    Rows<ExpansionScheduleJson> expansionSchedule;
    Rows<ExpansionScheduleJson> expansionScheduleV2;
    Rows<SeasonPassThemeInfoJson> seasonPassThemeInfo;
    Rows<SeasonPassThemedAssetBundleJson> seasonPassThemedAssetBundles;
    Rows<Legacy2VIPChapterScheduleMessage> legacy2VipChapterSchedule;
    Rows<DIYWorkshopJson> diyWorkshops;
    Rows<DIYInactiveCellJson> diyInactiveCells;
    Rows<TextBundleJson> textBundles;
    /// A JSON array of the rows of the categories that register themselves.
    std::string autoRegisteredJson;
    bool directImport = false;

private:
    std::optional<OrderedMap<int64_t, OrderedSet<std::string>>> _narrativeImagesByRoomId;
};

/// One room with its rows of every table.
struct RoomJsonMessage {
    RoomJsonMessage(const PreTransformRoomJsonMessage& document, const Ptr<RoomInfoJson>& room);

    int64_t id;
    Ptr<RoomInfoJson> room;
    Rows<CellJson> cells, altCells;
    Rows<CellCustomCategoryJson> cellCustomCategories;
    Rows<NarrativeJson> narratives, altNarratives;
    Rows<AltRoomJson> altRooms;
    Rows<MustHaveJson> mustHaves, altMustHaves;
};

/// The rows that pass a test, in their order.
template <class Row, class Test>
Rows<Row> RowsWhere(Rows<Row> rows, Test test) {
    std::erase_if(rows, [&](const Ptr<Row>& row) { return !test(*row); });
    return rows;
}

} // namespace velmora
