/*
 * Checks finished game content and gathers the problems in a report, sorted by id and kind,
 * instead of stopping at the first. ValidateContent runs the checks on one validator, whose report
 * and set of translated rooms they share. Overlapping events come first, then the rooms' bundle
 * names and texts, then the cells and conversations unpacked from each room's bytes, and last the
 * season pass dates. The room check must precede the room data check, because it fills the set
 * that decides whether missing translations there are reported.
 */
#include "tools/context/ContextValidator.h"

#include "engine/core/Strings.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/lte/LTEMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Strings = OrderedMap<std::string, Ptr<LocalizableStringMessage>>;
using Line = ConversationMessage;

// The order decides which gap is named, since only the first missing language is reported. zh_hant
// is not in the list, so its absence raises no error.
constexpr std::string_view kCheckedLanguages[] = {"de", "es", "fr", "it", "zh_hans", "pt_br", "ko", "ja"};
// Left out of the bundle and text checks. It therefore never counts as translated, but its costs
// and conversations are still checked if it has room data.
constexpr int64_t kUncheckedRoom = 201;
// Its name and description are not checked, yet it counts as translated, so gaps in its cells and
// lines are reported.
constexpr int64_t kUntranslatedRoom = 75;
/// From this room on a cell's cost is its rank.
constexpr int64_t kFirstRankedRoom = 1001;
// Costs up to this one must be unique, and in ranked rooms the first cells in sorted order must
// have exactly these costs.
constexpr int kUniqueRanks = 3;
constexpr int kLastPhase = 9;
constexpr size_t kTranslationErrorsPerRoom = 5;

// A rule for one value of a line's speaker: the needed fields must all be filled and the forbidden
// ones all empty. Pointers to members let one loop test whichever fields a rule lists.
struct Speaker {
    std::string_view name;
    std::vector<std::string Line::*> needed;
    std::vector<std::string Line::*> forbidden;
};

// Entries with the same name are alternatives, so "all" is satisfied by a left name or a right
// name. A speaker that is not in the table fails validation, so a new one has to be added here.
const Speaker kSpeakers[] = {
    {"left", {&Line::leftName, &Line::leftCharacterImagePath}},
    {"left2", {&Line::leftName, &Line::leftCharacter2ImagePath}},
    {"left3", {&Line::leftName, &Line::leftCharacter3ImagePath}},
    {"left4", {&Line::leftName, &Line::leftCharacter4ImagePath}},
    {"right", {&Line::rightName, &Line::rightCharacterImagePath}},
    {"right2", {&Line::rightName, &Line::rightCharacter2ImagePath}},
    {"right3", {&Line::rightName, &Line::rightCharacter3ImagePath}},
    {"right4", {&Line::rightName, &Line::rightCharacter4ImagePath}},
    {"leftBoth", {&Line::leftName, &Line::leftCharacterImagePath, &Line::leftCharacter2ImagePath}},
    {"leftBoth2", {&Line::leftName, &Line::leftCharacterImagePath, &Line::leftCharacter2ImagePath}},
    {"rightBoth", {&Line::rightName, &Line::rightCharacterImagePath, &Line::rightCharacter2ImagePath}},
    {"rightBoth2", {&Line::rightName, &Line::rightCharacterImagePath, &Line::rightCharacter2ImagePath}},
    {"centerLeft", {&Line::leftName, &Line::centerLeftCharacterImagePath}},
    {"centerRight", {&Line::rightName, &Line::centerRightCharacterImagePath}},
    {"centerLeftBoth", {&Line::leftName, &Line::centerLeftCharacterImagePath, &Line::centerRightCharacterImagePath}},
    {"centerRightBoth", {&Line::centerLeftCharacterImagePath, &Line::centerRightCharacterImagePath}},
    {"bothOuter",
     {&Line::leftCharacterImagePath, &Line::rightCharacterImagePath},
     {&Line::leftCharacter2ImagePath, &Line::rightCharacter2ImagePath}},
    {"bothInner",
     {&Line::leftCharacter2ImagePath, &Line::rightCharacter2ImagePath},
     {&Line::leftCharacterImagePath, &Line::rightCharacterImagePath}},
    {"all", {&Line::leftName}},
    {"all", {&Line::rightName}},
};

// Both ends belong to the range.
bool InRange(int64_t id, int64_t first, int64_t last) {
    return id >= first && id <= last;
}

/// A text that is not there lacks every language.
Ptr<LocalizableStringMessage> findByKey(const Strings& dict, const std::string& key) {
    // Callers can dereference the result without a test for a missing key, and an absent text then
    // shows up as an ordinary localization error.
    auto found = dict.find(key);
    return found == dict.end() ? New<LocalizableStringMessage>() : found->second;
}

std::optional<std::string_view> FirstMissingLanguage(const LocalizableStringMessage& texts) {
    for (std::string_view code : kCheckedLanguages) {
        if (!texts.HasValue(code)) {
            return code;
        }
    }
    return std::nullopt;
}

/// Takes out of `remaining` the cells of a phase whose parents are all placed.
std::vector<Ptr<CellMessage>> TakeReadyCells(std::vector<Ptr<CellMessage>>& remaining, int phase,
                                             const std::set<int64_t>& placed, int64_t highestId,
                                             const Action<const CellMessage&, int64_t>& onInvalidParent) {
    // A parent whose position within its expansion is above that of the highest cell cannot exist.
    // If an expansion had 1000 ids and the highest cell were 12034, parent 12050 would be invalid,
    // as 50 is above 34. The cell is reported and then treated as ready, so it leaves `remaining`
    // and is not reported again on the next pass.
    auto isReady = [&](const CellMessage& cell) {
        for (int64_t parent : cell.parentIds) {
            if (parent % CellMessage::kIdsPerExpansion > highestId % CellMessage::kIdsPerExpansion) {
                onInvalidParent(cell, parent);
                return true;
            }
            if (!placed.contains(parent)) {
                return false;
            }
        }
        return true;
    };
    std::vector<Ptr<CellMessage>> batch;
    // The exchange empties `remaining` before the loop, which then refills it with the cells that
    // have to wait, in their former order.
    for (const Ptr<CellMessage>& cell : std::exchange(remaining, {})) {
        (cell->phase == phase && isReady(*cell) ? batch : remaining).push_back(cell);
    }
    // The id breaks ties, which keeps the order the same from run to run when costs are equal.
    std::sort(batch.begin(), batch.end(),
              [](auto& a, auto& b) { return std::tie(a->cost, a->id) < std::tie(b->cost, b->id); });
    return batch;
}

} // namespace

// Rooms are unpacked one at a time, and each message is needed only for its own check.
ContextValidator::Report ContextValidator::ValidateContent(const RemoteContextMessage& context) {
    ContextValidator validator(context);
    validator.CheckOverlaps();
    validator.CheckRooms();
    for (const auto& [roomId, bytes] : context.roomBytes) {
        validator.CheckRoomData(roomId, *ProtobufMessage::Deserialize<ExpansionRoomMessage>(bytes));
    }
    validator.CheckSeasons();
    return validator._report;
}

// Orders the cells by phase, parents before children, and by cost within each batch. Problems are
// appended to `errors`, and any problem means that no list is returned, so a caller never ranks
// cells from a broken order. A room without cells gives an empty list, not nullopt.
std::optional<std::vector<Ptr<CellMessage>>>
ContextValidator::sortCells(const ExpansionRoomMessage& r, int64_t expansionID, std::vector<std::string>& errors) {
    // The list may already hold errors of other rooms, so only growth during this call counts as
    // failure.
    const size_t errorsBefore = errors.size();
    std::vector<Ptr<CellMessage>> remaining;
    int64_t highestId = 0;
    for (const auto& [id, cell] : r.cells) {
        if (!InRange(cell->phase, 1, kLastPhase)) {
            errors.push_back(Concat("Expansion ", expansionID, ": Cell ", id, ": Phase (", cell->phase,
                                    ") should be between 1 and 10"));
        }
        remaining.push_back(cell);
        highestId = std::max(highestId, id);
    }

    auto onInvalidParent = [&](const CellMessage& cell, int64_t parent) {
        errors.push_back(Concat("Expansion ", expansionID, ": Cell ", cell.id, ": Invalid ParentId (", parent, ")"));
    };
    std::vector<Ptr<CellMessage>> sorted;
    std::set<int64_t> placed;
    // The phase moves on only after an empty batch, because placing cells can make others ready.
    // Take cell 1 without parents and cell 2 with parent 1, both in phase 1: the first pass places
    // 1, the second places 2, the third finds nothing and phase 2 begins. The loop ends because
    // every batch that is not empty shrinks `remaining`.
    for (int phase = 1; phase <= kLastPhase;) {
        std::vector<Ptr<CellMessage>> batch = TakeReadyCells(remaining, phase, placed, highestId, onInvalidParent);
        for (const Ptr<CellMessage>& cell : batch) {
            sorted.push_back(cell);
            placed.insert(cell->id);
        }
        phase += batch.empty() ? 1 : 0;
    }
    // Besides true cycles, this catches cells whose phase was out of range, cells whose parent
    // sits in a later phase, and cells with an absent parent not above the highest id.
    if (!remaining.empty()) {
        errors.push_back(Concat("Expansion ", expansionID, ": cell parentIds have cycles"));
    }
    return errors.size() == errorsBefore ? std::optional(sorted) : std::nullopt;
}

// For "left2" the left name and the second left image must be filled; other images may be present
// as well. Only the two rules with a forbidden list, "bothOuter" and "bothInner", object to extra
// images.
bool ContextValidator::validateCharacters(const Line& cc) {
    auto isEmpty = [&](std::string Line::* field) { return (cc.*field).empty(); };
    return std::ranges::any_of(kSpeakers, [&](const Speaker& speaker) {
        return speaker.name == cc.speaker && std::ranges::none_of(speaker.needed, isEmpty) &&
               std::ranges::all_of(speaker.forbidden, isEmpty);
    });
}

// These ids must also have legacy bundle names. The ranges have gaps, so 336 is legacy while 337
// to 999 are not.
bool ContextValidator::isLegacyExpansion(int64_t id) {
    return id <= 336 || InRange(id, 1000, 1281) || InRange(id, 2000, 2109) || InRange(id, 4000, 4025) ||
           InRange(id, 5000, 5309);
}

// The index operators create the entry for an id and kind on first use, so nothing has to be
// prepared.
void ContextValidator::addError(int64_t id, std::string message, ErrorType errorType) {
    _report.errors[id][errorType].push_back(std::move(message));
}

void ContextValidator::CheckOverlaps() {
    const int64_t early = TimeUtils::Now() - 30 * TimeUtils::Day;
    const int64_t late = TimeUtils::Now() + 180 * TimeUtils::Day;
    for (const Ptr<LTEMessage>& a : _context.limitedTimeEpisodes) {
        for (const Ptr<LTEMessage>& b : _context.limitedTimeEpisodes) {
            // A pair counts unless both events ended more than 30 days ago or both end more than
            // 180 days ahead.
            bool isNear = std::max(a->endTime, b->endTime) >= early && std::min(a->endTime, b->endTime) <= late;
            // Comparing ids reports each pair once, under the lower id, and keeps an event from
            // being compared with itself. The time tests are strict: an event that ends at 100
            // does not overlap one that starts at 100.
            if (a->id < b->id && isNear && a->endTime > b->startTime && b->endTime > a->startTime) {
                addError(a->id, Format("LTE {0} overlaps with LTE {1}", a->id, b->id), ErrorType::DEFAULT);
            }
        }
    }
}

void ContextValidator::CheckRooms() {
    // Filled in a pass of its own, because a room can come before the one that links to it.
    std::set<int64_t> linked;
    for (const auto& [id, room] : _context.expansions) {
        linked.insert({room->secondaryExpansionId, room->thirdExpansionId});
    }
    for (const auto& [id, room] : _context.expansions) {
        if (id == ExpansionMessage::kPlaceholderId || id == kUncheckedRoom) {
            continue;
        }
        CheckBundles(*room, linked.contains(id));
        // Linked rooms and those from 4000 to 5999 may go without a description.
        bool needsDescription = !InRange(id, 4000, 5999) && !linked.contains(id);
        // The order matters: a missing name stops the description check, so a room gets one text
        // error at a time and does not count as translated.
        if (id == kUntranslatedRoom ||
            (CheckRoomText(id, "ROOM:NAME:{0}", "Name Not Localized (") &&
             (!needsDescription || CheckRoomText(id, "ROOM:DESCRIPTION:{0}", "Description Not Localized (")))) {
            _translatedRooms.insert(id);
        }
    }
}

void ContextValidator::CheckBundles(const ExpansionMessage& room, bool isLinked) {
    // Rooms from 5000 to 5999 are named after the number at the start of their folder, not after
    // their id: folder "312_garden" leads to bundles that start with "room312_v".
    std::optional<int64_t> number = InRange(room.id, 5000, 5999) ? ParseInt64(Split(room.folder, '_')[0]) : room.id;
    if (!number) {
        addError(room.id, Format("The folder \"{0}\" does not begin with a room number", room.folder),
                 ErrorType::ASSET_BUNDLE);
        return;
    }
    // The start includes the underscore after the number, so for room 31 "room31_v4" passes but
    // "room312_v4" does not.
    auto check = [&](bool applies, const std::string& name, std::string_view start, std::string_view complaint) {
        if (applies && !name.starts_with(Format(start, *number))) {
            addError(room.id, Format(complaint, *number, name), ErrorType::ASSET_BUNDLE);
        }
    };
    const bool isLegacy = isLegacyExpansion(room.id);
    // Rooms from 4000 to 4999 and linked rooms are not held to the pattern for UI bundles.
    const bool hasOwnUi = !InRange(room.id, 4000, 4999) && !isLinked;
    // The legacy checks have no test for an empty name, so a legacy room without one is reported.
    check(isLegacy && !InRange(room.id, 4500, 4599), room.bundleNameLegacy, "room{0}_v",
          R"(Legacy Bundle Name: Expected "room{0}_v", Actual "{1}")");
    check(isLegacy && hasOwnUi, room.uiBundleNameLegacy, "room{0}_ui_v",
          R"((Legacy UI Bundle Name): Expected starts with "room{0}_ui_v", Actual "{1}")");
    // Here an empty name is accepted, unlike in the legacy checks.
    check(!room.BundleName().empty(), room.BundleName(), "room{0}_v",
          R"((Bundle Name): Expected starts with "room{0}_v", Actual "{1}")");
    check(hasOwnUi && !room.UiBundleName().empty(), room.UiBundleName(), "room{0}_ui_v",
          R"((UI Bundle Name): Expected starts with "room{0}_ui_v", Actual "{1}")");
}

// Returns true when no checked language is missing, which CheckRooms uses to decide whether the
// room counts as translated.
bool ContextValidator::CheckRoomText(int64_t roomId, std::string_view keyPattern, std::string_view what) {
    std::optional<std::string_view> missing =
        FirstMissingLanguage(*findByKey(_context.strings, Format(keyPattern, roomId)));
    if (missing) {
        addError(roomId, Concat(what, *missing, ")"), ErrorType::LOCALIZATION);
    }
    return !missing;
}

void ContextValidator::CheckRoomData(int64_t roomId, const ExpansionRoomMessage& room) {
    CheckCosts(roomId, room);

    // Cells and lines share this count, so a room with four untranslated cells has just one more
    // translation error to spend on its lines.
    size_t translationErrors = 0;
    auto checkTranslation = [&](const std::string& subject, const LocalizableStringMessage& texts) {
        std::optional<std::string_view> missing = FirstMissingLanguage(texts);
        // The count is raised only after the first two tests hold, so gaps in a room that does not
        // count as translated use up nothing.
        if (missing && _translatedRooms.contains(roomId) && translationErrors++ < kTranslationErrorsPerRoom) {
            addError(roomId, Concat(subject, ": Localization Missing (", *missing, ")"), ErrorType::LOCALIZATION);
        }
    };
    for (const auto& [id, cell] : room.cells) {
        checkTranslation(Format("Cell {0}", id), *findByKey(room.strings, Format("CN:{0}", id)));
    }
    for (const auto& [id, lines] : room.cellConversations) {
        for (const Ptr<Line>& line : lines) {
            // Lines in other modes are checked for neither text nor images.
            if (line->mode != "pre" && line->mode != "post") {
                continue;
            }
            const std::string& key = line->messageKey;
            // The writer keeps two tutorial lines in the main table.
            Ptr<LocalizableStringMessage> texts =
                findByKey(room.strings.contains(key) ? room.strings : _context.strings, key);
            // Without English the line is reported as having no text, and its translations are not
            // looked at.
            if (texts->en.empty()) {
                addError(roomId, key + ": Text Missing", ErrorType::NARRATIVE);
            } else {
                checkTranslation(key, *texts);
            }
            // Runs even when the text is missing, so one line can give two narrative errors.
            if (!validateCharacters(*line)) {
                addError(roomId, key + " Image/Name Missing: (\"" + texts->en + "\")", ErrorType::NARRATIVE);
            }
        }
    }
}

void ContextValidator::CheckCosts(int64_t roomId, const ExpansionRoomMessage& room) {
    const bool isRanked = roomId >= kFirstRankedRoom;
    // Sorting runs for unranked rooms too, since it also finds bad phases and parents. Its errors
    // go to the general list, not under the room's id.
    auto sorted = sortCells(room, roomId, _report.general);
    // In sorted order the first three cells must cost 1, 2 and 3. With costs 1, 2 and 4 the third
    // is told that it should be 3. Rooms with fewer than three cells are exempt, as are those
    // whose cells could not be sorted.
    for (int i = 0; isRanked && sorted && std::ssize(*sorted) >= kUniqueRanks && i < kUniqueRanks; ++i) {
        if (const CellMessage& cell = *(*sorted)[i]; cell.cost != i + 1) {
            addError(roomId, Format("Cell {0}: Cost ({1}) should be {2}", cell.id, cell.cost, i + 1),
                     ErrorType::CELL_COST);
        }
    }

    // One error stands for the whole room instead of one per cell. The test for emptiness is
    // needed because all_of is true for a room without cells.
    if (!room.cells.empty() && std::ranges::all_of(room.cells, [](auto& entry) { return entry.second->cost < 1; })) {
        addError(roomId, "All Cells have Cost = 0", ErrorType::CELL_COST);
        return;
    }
    const int count = static_cast<int>(room.cells.size());
    // Only costs up to 3, or up to the number of cells if that is lower, get into this set. With
    // five cells costing 1, 2, 2, 4 and 4 the second 2 is reported, but the repeated 4 is not.
    std::set<int> seen;
    for (const auto& [id, cell] : room.cells) {
        if (cell->cost < 1) {
            addError(roomId, Format("Cell {0}: Cost is zero", id), ErrorType::CELL_COST);
        } else if (cell->cost > count && isRanked) {
            addError(roomId, Format("Cell {0}: Cost ({1}) should be between 1 and {2}", id, cell->cost, count),
                     ErrorType::CELL_COST);
        } else if (cell->cost <= std::min(count, kUniqueRanks) && !seen.insert(cell->cost).second) {
            addError(roomId, Format("Cell {0}: Cost ({1}) not unique", id, cell->cost), ErrorType::CELL_COST);
        }
    }
}

// Joins the season pass infos to their scheduled events by id, then requires that all events of a
// season share start and length, that no two seasons share a start, and that season ids grow with
// time.
void ContextValidator::CheckSeasons() {
    if (!_context.autoRegisteredMessages) {
        return;
    }
    using Dates = std::pair<std::string, int>;
    std::map<int, Dates> datesOfEvent;
    for (const Ptr<EventSchedulerMessage>& event : _context.eventSchedulers) {
        if (event->eventType.starts_with("season_pass_")) {
            datesOfEvent[event->id] = {event->localStartDate, event->localDays};
        }
    }

    std::map<int, Dates> datesOfSeason;
    // Local dates are written year first, so their texts sort by time.
    std::map<std::string, int> seasonOfStart;
    for (const Ptr<SeasonPassEventInfoMessage>& info : _context.autoRegisteredMessages->seasonPassEventInfo) {
        // An info without a scheduled event gets blank dates from the index operator and is
        // skipped below.
        const Dates& dates = datesOfEvent[info->id];
        if (dates.first.empty() || dates.second < 1) {
            continue;
        }
        if (info->seasonId <= 0) {
            addError(info->id, Format("Season Pass Event Info {0}: Missing season id", info->id), ErrorType::DEFAULT);
        } else if (!datesOfSeason.contains(info->seasonId) && !seasonOfStart.contains(dates.first)) {
            // The first event seen for a season fixes its dates. Both maps are filled together, so
            // each season has exactly one start.
            datesOfSeason[info->seasonId] = dates;
            seasonOfStart[dates.first] = info->seasonId;
        } else if (!datesOfSeason.contains(info->seasonId) || datesOfSeason[info->seasonId] != dates) {
            // Reached when the season already has other dates or when its start belongs to another
            // season. If season 4 was entered with 28 days, a later event of it with 30 days is
            // reported.
            addError(
                info->id,
                Format("Season Pass Event Info {0}: Season {1} date/duration does not match other season {2} events",
                       info->id, info->seasonId, info->seasonId),
                ErrorType::DEFAULT);
        }
    }

    // Season ids in the map are above 0, so the first one always passes.
    int previous = 0;
    for (const auto& [start, season] : seasonOfStart) {
        if (season <= previous) {
            // Filed under the season id, whereas the errors above are filed under the event's id.
            addError(season,
                     Format("Season Pass Event Info: Season ids must increase over time. Check season(s) {0}, {1}",
                            season, previous),
                     ErrorType::DEFAULT);
        }
        // Moves on even after an error, so for seasons 3, 5, 4, 6 in order of time only 4 is
        // reported.
        previous = season;
    }
}

} // namespace velmora
