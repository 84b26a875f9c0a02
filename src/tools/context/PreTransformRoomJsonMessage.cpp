/*
 * Answers lookups over the authoring document and cuts it down to single rooms. The lookups scan
 * rows in their authored order and take the first match, or gather rows into a map. GetAppString
 * reads one process-wide instance, so SetCachedInstance has to supply a document before that call.
 * The RoomJsonMessage constructor picks one room's rows out of the document's tables, and
 * RoomContextWriter makes one for each room it writes.
 */
#include "tools/context/PreTransformRoomJsonMessage.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"
#include "messages/content/CellMessage.h"
#include "tools/context/AuthoredText.h"

namespace velmora {

namespace {

Global<Ptr<PreTransformRoomJsonMessage>> cachedInstance;

template <class Row, class Test>
Ptr<Row> FirstWhere(const Rows<Row>& rows, Test test) {
    // RowsWhere filters a copy of the list, so the search visits every row even after a match.
    // With several matches the earliest row wins; with none the answer is null.
    Rows<Row> found = RowsWhere(rows, test);
    return found.empty() ? nullptr : found.front();
}

} // namespace

Ptr<PreTransformRoomJsonMessage> PreTransformRoomJsonMessage::CachedInstance() {
    return *cachedInstance;
}

void PreTransformRoomJsonMessage::SetCachedInstance(const Ptr<PreTransformRoomJsonMessage>& document) {
    *cachedInstance = document;
}

std::string PreTransformRoomJsonMessage::GetAppString(std::string_view key, std::string_view languageCode) {
    Ptr<AppStringJson> row = FirstWhere(CachedInstance()->appStrings, [&](auto& r) { return r.key == key; });
    if (!row) {
        return "";
    }
    // Looking for a field named languageCode first keeps GetValue from being asked for a language
    // the message doesn't have; such a code gets the row's English text.
    Ptr<LocalizableStringMessage> texts = RawTexts(row->en, *row);
    return texts->MetaType().Find(languageCode) ? texts->GetValue(languageCode) : row->en;
}

Ptr<RoomInfoJson> PreTransformRoomJsonMessage::GetRoomInfoForScene(const std::filesystem::path& scenePath) const {
    // The folder is the last directory above the file: "rooms/Attic/main.scene" gives "Attic",
    // which also matches a row authored as "attic". GetDIYWorkshopForScene uses the same part of
    // the path but compares it exactly.
    std::string folder = scenePath.parent_path().filename();
    return FirstWhere(rooms, [&](auto& room) { return EqualsIgnoreCase(room.folder, folder); });
}

Ptr<DIYWorkshopJson> PreTransformRoomJsonMessage::GetDIYWorkshopForScene(const std::filesystem::path& scenePath) const {
    return FirstWhere(diyWorkshops, [&](auto& row) { return row.folder == scenePath.parent_path().filename(); });
}

OrderedMap<std::string, int> PreTransformRoomJsonMessage::GetRepeatedCharacterBundles() const {
    OrderedMap<std::string, int> versions;
    for (const Ptr<RepeatedCharactersJson>& row : repeatedCharacters) {
        // A new entry starts at 0, and lower-casing joins spellings: rows "Cat" with 3 and "cat"
        // with 5 leave one entry, "cat" with 5.
        int& version = versions[ToLower(row->folder)];
        version = std::max(version, row->bundleVersion);
    }
    return versions;
}

const OrderedMap<int64_t, OrderedSet<std::string>>& PreTransformRoomJsonMessage::GetAllNarrativeImages() {
    if (_narrativeImagesByRoomId) {
        return *_narrativeImagesByRoomId;
    }
    // Built once and then kept, so narratives added after the first call don't show up. A room
    // with lines but no pictures still gets an empty set.
    auto& byRoom = _narrativeImagesByRoomId.emplace();
    for (const Ptr<NarrativeJson>& line : narratives) {
        std::vector<std::string> images = line->backgroundImages;
        images.insert(images.end(),
                      {line->centerImage, line->itemImage, line->leftImage, line->left2Image, line->left3Image,
                       line->left4Image, line->rightImage, line->right2Image, line->right3Image, line->right4Image,
                       line->centerLeftImage, line->centerRightImage});
        std::erase_if(images, [](const std::string& image) { return NullOrValidString(image).empty(); });
        byRoom[CellMessage::GetExpansionId(line->id)].insert(images.begin(), images.end());
    }
    return byRoom;
}

OrderedSet<std::string> PreTransformRoomJsonMessage::GetNarrativeImages(int64_t roomId) {
    GetAllNarrativeImages();
    return (*_narrativeImagesByRoomId)[roomId];
}

RoomJsonMessage::RoomJsonMessage(const PreTransformRoomJsonMessage& document, const Ptr<RoomInfoJson>& roomRow)
    : id(roomRow->id), room(roomRow) {
    // Cells and narrative lines carry their room inside their own id, must-haves name it in
    // roomId, and an alternative room's id is the room's. The lambdas read the member id, which is
    // set before they run.
    auto inThisRoom = [this](const auto& row) { return CellMessage::GetExpansionId(row.id) == id; };
    auto namesThisRoom = [this](const MustHaveJson& row) { return row.roomId == id; };
    cells = RowsWhere(document.cells, inThisRoom);
    altCells = RowsWhere(document.altCells, inThisRoom);
    cellCustomCategories = RowsWhere(document.cellCustomCategories, inThisRoom);
    narratives = RowsWhere(document.narratives, inThisRoom);
    altNarratives = RowsWhere(document.altNarratives, inThisRoom);
    altRooms = RowsWhere(document.altRooms, [this](const AltRoomJson& row) { return row.id == id; });
    mustHaves = RowsWhere(document.mustHaves, namesThisRoom);
    altMustHaves = RowsWhere(document.altMustHaves, namesThisRoom);
}

RECORD_FIELDS(PreTransformRoomJsonMessage) {
    JSON_FIELD(rooms);
    JSON_FIELD(altRooms);
    JSON_FIELD(cells);
    JSON_FIELD(altCells);
    JSON_FIELD(cellCustomCategories);
    JSON_FIELD(narratives);
    JSON_FIELD(altNarratives);
    JSON_FIELD(repeatedCharacters);
    JSON_FIELD(appStrings);
    JSON_FIELD(productionLTEsLegacy);
    JSON_FIELD(productionLTEs);
    JSON_FIELD(diyItems);
    JSON_FIELD(mustHaves);
    JSON_FIELD(altMustHaves);
    JSON_FIELD(eventSchedulers);
    JSON_FIELD(quests);
    JSON_FIELD(teamLocations);
    JSON_FIELD(socialAvatars);
    JSON_FIELD(socialAvatarsV2);
    JSON_FIELD(expansionSchedule);
    JSON_FIELD(expansionScheduleV2);
    JSON_FIELD(seasonPassThemeInfo);
    JSON_FIELD(seasonPassThemedAssetBundles);
    JSON_FIELD(legacy2VipChapterSchedule);
    JSON_FIELD(diyWorkshops);
    JSON_FIELD(diyInactiveCells);
    JSON_FIELD(textBundles);
    JSON_FIELD(autoRegisteredJson);
    JSON_FIELD(directImport);
}

} // namespace velmora
