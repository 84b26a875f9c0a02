/*
 * Builds the messages of one room at a time and stores them in the context. Write makes a fresh
 * _expansion and _room, which the following steps fill: room details go into the first, cells and
 * their texts into the second. Base cells come before the variants, because a variant row takes
 * from its base cell what it leaves out. At the end the cells are shared with _expansion and _room
 * is serialized into roomBytes, so whatever is added to _room later doesn't reach those bytes.
 */
#include "tools/context/RoomWriter.h"

#include "engine/core/Strings.h"
#include "messages/content/BundleSuffix.h"
#include "tools/context/AuthoredText.h"

namespace velmora {

namespace {

constexpr int kFirstVariant = 2;

std::string OrElse(const std::string& text, const std::string& fallback) {
    return Trim(text).empty() ? fallback : text;
}

template <class T>
std::vector<T> OrElse(const std::vector<T>& list, const std::vector<T>& fallback) {
    return list.empty() ? fallback : list;
}

template <std::integral T>
T OrElse(T number, T fallback) {
    // A number below 1 counts as left out, so a variant can't bring a value down to 0: a cost of 0
    // over a base cost of 150 gives 150.
    return number >= 1 ? number : fallback;
}

std::vector<int64_t> InRoom(std::vector<int64_t> cellIds, int64_t roomId) {
    for (int64_t& id : cellIds) {
        id = CellMessage::IdInExpansion(roomId, id);
    }
    return cellIds;
}

/// The row's cell; what the row leaves out is the base's.
Ptr<CellMessage> MakeCell(const CellJson& row, const CellMessage& base, int order) {
    auto cell = New<CellMessage>();
    cell->id = row.id;
    cell->expansionID = CellMessage::GetExpansionId(row.id);
    cell->order = order;
    cell->cost = OrElse(row.cost, base.cost);
    cell->phase = OrElse(row.phase, base.phase);
    cell->ctaAction = OrElse(row.ctaAction, base.ctaAction);
    cell->thumbnail = OrElse(row.thumbnail, base.thumbnail);
    cell->name = ProcessIndividualString(OrElse(row.name, base.name));
    // Only the row's ids go through InRoom. The base's lists were converted when the base cell was
    // made, so they are taken as they are.
    cell->parentIds = OrElse(InRoom(row.parentIds, cell->expansionID), base.parentIds);
    cell->obsoleteIds = OrElse(InRoom(row.obsoleteIds, cell->expansionID), base.obsoleteIds);
    cell->contingentId = OrElse(row.contingentId, base.contingentId);
    cell->customCategories = OrElse(row.customCategories, base.customCategories);
    cell->diyExpansionsExcluded = OrElse(row.diyExpansionsExcluded, base.diyExpansionsExcluded);
    cell->preferredOptions = OrElse(row.preferredOptions, base.preferredOptions);
    return cell;
}

void NoteLanguages(const CellJson& row, LanguageSupportMessage& support) {
    // One cell with a text is enough to mark the language for the whole room, as |= never takes a
    // mark back.
    support.de |= !row.de.empty();
    support.es |= !row.es.empty();
    support.fr |= !row.fr.empty();
    support.it |= !row.it.empty();
    support.ja |= !row.ja.empty();
    support.ko |= !row.ko.empty();
    support.zh_hans |= !row.zh_hans.empty();
    support.pt_br |= !row.pt_br.empty();
    support.zh_hant |= !row.zh_hant.empty();
}

} // namespace

void RoomWriter::Write(const RoomJsonMessage& roomJson) {
    _expansion = New<ExpansionMessage>();
    _room = New<ExpansionRoomMessage>();
    // Has to come before CheckCellVariants: ProcessRoomVariant puts a new message under the
    // variant's number, which would discard cells already set there.
    ProcessRoom(roomJson);
    ProcessCells(roomJson);
    ProcessNarrative(roomJson);
    ProcessCellVariants(roomJson);
    CheckCellVariants();
    ProcessVariantNarrative(roomJson);
    _expansion->cells = _room->cells;
    _context.expansions[roomJson.id] = _expansion;
    _context.roomBytes[roomJson.id] = _room->Serialize();
}

void RoomWriter::ProcessRoom(const RoomJsonMessage& roomJson) {
    const RoomInfoJson& row = *roomJson.room;
    for (const Ptr<AltRoomJson>& variant : roomJson.altRooms) {
        if (variant->variant >= kFirstVariant) {
            ProcessRoomVariant(row, *variant);
        }
    }
    _context.strings[Format("ROOM:NAME:{0}", row.id)] = CleanTexts(row.name, row, "name_");
    _context.strings[Format("ROOM:DESCRIPTION:{0}", row.id)] = CleanTexts(row.description, row, "desc_");
    _context.strings[Format("ROOM:LOCATION:{0}", row.id)] = CleanTexts(row.location, row, "location_");

    ExpansionMessage& room = *_expansion;
    bool isPlaceholder = row.id == ExpansionMessage::kPlaceholderId;
    // The placeholder's two bundle names aren't set; another room without an authored name falls
    // back to "room_everything" with the matching suffix.
    if (!isPlaceholder) {
        room.SetBundleName2021(OrElse(row.BundleName2021(), Concat("room_everything", BundleSuffix::k2021)));
        room.SetBundleName(OrElse(row.BundleName(), Concat("room_everything", BundleSuffix::kCurrent)));
    }
    room.id = row.id;
    room.bundleNameLegacy = row.BundleNameLegacy();
    room.SetUiBundleName2021(row.UiBundleName2021());
    room.SetUiBundleName(row.UiBundleName());
    room.uiBundleNameLegacy = row.UiBundleNameLegacy();
    room.SetNarrativeBundleNames2021(row.NarrativeBundleNames2021());
    room.SetNarrativeBundleNames(row.NarrativeBundleNames());
    room.narrativeBundleNameLegacy = row.NarrativeBundleNameLegacy();
    room.prefab = room.resourcesPrefabLegacy = row.prefab;
    room.name = ProcessIndividualString(row.name);
    room.location = ProcessIndividualString(row.location);
    room.description = ProcessIndividualString(row.description);
    room.blueprint = "blueprint";
    room.characterImage = row.clientArt;
    // The coming-soon room has a picture of its own.
    room.roomImage = isPlaceholder ? "art/room99.png" : Format("room{0}", row.id);
    room.folder = row.folder;
    room.rewardItemType = row.rewardItemType;
    room.rewardItemOption = row.rewardItemOption;
    // The primary isn't set here: LinkBranchRooms does that once the rooms are written, and takes
    // a primary other than 0 as already linked.
    room.secondaryExpansionId = row.secondaryExpansionId;
    room.thirdExpansionId = row.thirdExpansionId;
    room.lteSeason = row.lteSeason;
    room.diyWorkshopId = row.diyWorkshopId;
    room.scene = row.ScenePath();
}

void RoomWriter::ProcessRoomVariant(const RoomInfoJson& room, const AltRoomJson& variant) {
    auto& written = _expansion->variants[variant.variant] = New<ExpansionVariantMessage>();
    // The variant's own picture wins, else the base room's. The variant's texts get keys of their
    // own, such as "ROOM:NAME:12:V2".
    written->characterImage = OrElse(variant.clientArt, room.clientArt);
    _context.strings[Format("ROOM:NAME:{0}:V{1}", room.id, variant.variant)] =
        CleanTexts(variant.name, variant, "name_", RawTexts(room.name, room, "name_"));
    _context.strings[Format("ROOM:DESCRIPTION:{0}:V{1}", room.id, variant.variant)] =
        CleanTexts(variant.description, variant, "desc_", RawTexts(room.description, room, "desc_"));
}

void RoomWriter::ProcessCells(const RoomJsonMessage& roomJson) {
    for (const Ptr<CellJson>& row : RowsWhere(roomJson.cells, [](auto& cell) { return cell.id != 0; })) {
        // An empty CellMessage serves as the base, so omitted values get its defaults. The order
        // is the number of cells already stored, starting at 0.
        Ptr<CellMessage> cell = MakeCell(*row, CellMessage(), static_cast<int>(_room->cells.size()));
        std::vector<int> categories;
        for (const Ptr<CellCustomCategoryJson>& extra : roomJson.cellCustomCategories) {
            if (extra->id == row->id && (extra->readyToGo || _includeUnready)) {
                categories.push_back(extra->customCategory);
            }
        }
        // Extra rows replace the row's own categories instead of adding to them: extras 3 and 4
        // over an authored 1 give {3, 4}. The authored list stays when no extra row qualifies.
        cell->customCategories = OrElse(categories, row->customCategories);
        _room->cells[row->id] = cell;
        _room->strings[Format("CN:{0}", row->id)] = CleanTexts(row->name, *row);
        if (!_expansion->languageSupport) {
            _expansion->languageSupport = New<LanguageSupportMessage>();
        }
        NoteLanguages(*row, *_expansion->languageSupport);
    }
}

void RoomWriter::ProcessCellVariants(const RoomJsonMessage& roomJson) {
    // Runs on from one variant to the next; rows that are skipped use up no number.
    int order = 1;
    for (const Ptr<CellJson>& row : roomJson.altCells) {
        if (row->id == 0 || row->variant < kFirstVariant) {
            continue;
        }
        if (!_room->cells.contains(row->id)) {
            throw std::runtime_error(Format("Variant {0} of cell {1} has no base cell", row->variant, row->id));
        }
        Ptr<CellMessage> cell = MakeCell(*row, *_room->cells.at(row->id), order++);
        cell->variant = row->variant;
        _room->variants.try_emplace(row->variant, New<ExpansionRoomVariantMessage>()).first->second->cells[row->id] =
            cell;
        Ptr<LocalizableStringMessage> baseName = _room->strings.at(Format("CN:{0}", row->id));
        _room->strings[Format("CN:{0}:V{1}", row->id, row->variant)] = CleanTexts(row->name, *row, "", baseName);
    }
}

// Every cell of a variant has a base cell by now, so equal counts mean equal cells.
void RoomWriter::CheckCellVariants() {
    for (const auto& [number, variant] : _room->variants) {
        // A variant must cover the whole room: with 40 base cells, one with 39 stops the run. A
        // variant without cell rows isn't in _room->variants and so isn't checked.
        if (variant->cells.size() != _room->cells.size()) {
            throw std::runtime_error(Format("Error: Room {0} Variant {1} cell count mismatch", _expansion->id, number));
        }
        // try_emplace keeps the message that ProcessRoomVariant made, with its characterImage; a
        // variant known only from its cells gets a new one.
        _expansion->variants.try_emplace(number, New<ExpansionVariantMessage>()).first->second->cells = variant->cells;
    }
}

} // namespace velmora
