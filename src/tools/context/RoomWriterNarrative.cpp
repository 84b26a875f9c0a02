/*
 * Turns a room's authored narrative rows into conversation lines and files their texts under
 * generated keys. ProcessLine stores a row's text, builds its line and attaches must-have hints
 * when the mode asks for them. The room's own lines then pass through PlaceLine, which folds
 * options into the choice before them, while variant lines are appended as they come. Row order
 * matters: it sets the step in each key, and options are read against the mode of the row before.
 * _expansion and _room must be set first.
 */
#include "tools/context/RoomWriter.h"

#include "engine/core/Strings.h"
#include "tools/context/AuthoredText.h"

namespace velmora {

namespace {

using Line = ConversationMessage;
using Row = NarrativeJson;

/// The game shows these before their room's data is loaded.
const std::set<std::string> kKeysOfTheMainTable = {"N:51001:10", "N:462001:14"};

// Ties an authored column to the line's field that takes it. A null blank means the column has no
// flag for being left blank on purpose.
struct Column {
    std::string Row::* source;
    std::string Line::* text;
    bool Line::* blank = nullptr;
};

constexpr Column kColumns[] = {
    {&Row::leftImage, &Line::leftCharacterImagePath, &Line::leftCharacterBlank},
    {&Row::left2Image, &Line::leftCharacter2ImagePath, &Line::leftCharacter2Blank},
    {&Row::left3Image, &Line::leftCharacter3ImagePath, &Line::leftCharacter3Blank},
    {&Row::left4Image, &Line::leftCharacter4ImagePath, &Line::leftCharacter4Blank},
    {&Row::rightImage, &Line::rightCharacterImagePath, &Line::rightCharacterBlank},
    {&Row::right2Image, &Line::rightCharacter2ImagePath, &Line::rightCharacter2Blank},
    {&Row::right3Image, &Line::rightCharacter3ImagePath, &Line::rightCharacter3Blank},
    {&Row::right4Image, &Line::rightCharacter4ImagePath, &Line::rightCharacter4Blank},
    {&Row::centerImage, &Line::centerCharacterImagePath, &Line::centerCharacterBlank},
    {&Row::centerLeftImage, &Line::centerLeftCharacterImagePath, &Line::centerLeftCharacterBlank},
    {&Row::centerRightImage, &Line::centerRightCharacterImagePath, &Line::centerRightCharacterBlank},
    {&Row::leftName, &Line::leftName, &Line::leftNameBlank},
    {&Row::rightName, &Line::rightName, &Line::rightNameBlank},
    {&Row::centerName, &Line::centerName, &Line::centerNameBlank},
    {&Row::itemImage, &Line::itemImagePath},
    {&Row::backgroundAnim, &Line::backgroundAnimationPath},
    {&Row::leftEmote, &Line::leftEmote},
    {&Row::rightEmote, &Line::rightEmote},
    {&Row::bubbleType, &Line::bubbleType},
};

// An empty mode becomes "post". Background images may be separated by list entries or by commas:
// {"a,b", "c"} is joined to "a,b c", then "a b c", and split into three paths.
Ptr<Line> ProcessNarrativeJson(const Row& row, const std::string& key) {
    auto line = New<Line>();
    line->id = row.id;
    line->mode = row.mode.empty() ? "post" : row.mode;
    line->messageKey = key;
    line->speaker = row.speaker;
    line->voiceOverIds = row.voiceOverIds;
    line->backgroundImagePaths = SplitWords(ReplaceAll(Join(row.backgroundImages, " "), ",", " "));
    line->leftCharacterFlipped = line->leftCharacter2Flipped = true;
    line->leftCharacter3Flipped = line->leftCharacter4Flipped = true;
    for (const Column& column : kColumns) {
        (*line).*column.text = NullOrValidString(row.*column.source);
        if (column.blank) {
            (*line).*column.blank = IsIntentionallyBlank(row.*column.source);
        }
    }
    return line;
}

/// Numbers the rows of a group that stand together. A group that comes back would take its own keys again.
class StepCounter {
public:
    // Counts up while the group stays the same and restarts at 0 when it changes: groups 7, 7, 9,
    // 7 give 0, 1, 0, 0. The last one repeats the key of the first, which Claim reports.
    int Next(const std::string& group) {
        _step = group == _previous ? _step + 1 : 0;
        _previous = group;
        return _step;
    }

    // A repeated key is only logged; the row is still processed, so the later text replaces the
    // earlier one in its table.
    void Claim(const std::string& key) {
        if (!_keys.insert(key).second) {
            Log::Error("The rows of {0} do not stand together, so the text {1} is written twice", _previous, key);
        }
    }

    const std::string& Previous() const { return _previous; }

private:
    std::set<std::string> _keys;
    std::string _previous;
    int _step = 0;
};

// Handles "choice_N" rows. Without a header, choice_1, choice_1, choice_2 gives one "choice" line
// with two options: the first row opens it, the second becomes a followup of option one, the third
// adds option two. After a header, the first choice_1 adds an option to that header instead and is
// kept as its fallback message.
void PlaceOption(const Ptr<Line>& line, const std::string& previousMode, Rows<Line>& list) {
    const std::string mode = line->mode;
    auto choice = New<ChoiceMessage>();
    choice->promptKey = line->messageKey;
    bool followsHeader = previousMode == "choice_header" || previousMode == "pre_choice_header";
    if (mode == "choice_1" && mode != previousMode && !followsHeader) {
        line->mode = "choice";
        // The key has moved to the option's prompt, so the line that now holds the choice shows no
        // text of its own.
        line->messageKey.clear();
        line->choices.push_back(choice);
        list.push_back(line);
        return;
    }

    Ptr<Line> header = list.empty() ? nullptr : list.back();
    // An option needs a choice as the last line of the list, and a followup also needs an option
    // already in it.
    if (!header || !header->mode.ends_with("choice") || (mode == previousMode && header->choices.empty())) {
        throw std::runtime_error(Format("The option line {0} follows no choice", line->messageKey));
    }
    line->mode = header->mode == "pre_choice" ? "pre" : "post";
    if (mode == previousMode) {
        header->choices.back()->followup.push_back(line);
        return;
    }
    choice->fallbackMessage = mode == "choice_1" ? line : nullptr;
    header->choices.push_back(choice);
}

// The header modes are tested first because "choice_header" also starts with "choice_" and would
// be taken for an option.
void PlaceLine(const Ptr<Line>& line, const std::string& previousMode, Rows<Line>& list) {
    if (line->mode == "choice_header" || line->mode == "pre_choice_header") {
        line->mode = ReplaceAll(line->mode, "_header", "");
    } else if (line->mode.starts_with("choice_")) {
        PlaceOption(line, previousMode, list);
        return;
    }
    list.push_back(line);
}

} // namespace

// Narrative 5 at step 3 gives "N:5:3" for the room and "N:5:V2:3" for variant 2.
std::string RoomWriter::GetNarrativeAppStringKey(int64_t narrativeId, int step, int variant) {
    return Format("N:{0}{1}:{2}", narrativeId, variant >= 1 ? Concat(":V", variant) : "", step);
}

void RoomWriter::ProcessNarrative(const RoomJsonMessage& roomJson) {
    StepCounter steps;
    std::string previousMode;
    for (const Ptr<Row>& row : roomJson.narratives) {
        if (row->id == 0) {
            Log::Error("Narrative has no id! Prev id: {0}", steps.Previous());
            continue;
        }
        Ptr<Line> line = ProcessLine(*row, steps.Next(Concat(row->id)), 0, roomJson.mustHaves);
        // Must come before PlaceLine, which can clear the key of a line that opens a choice.
        steps.Claim(line->messageKey);
        // The exchange hands over the mode of the row before and keeps this row's mode as it was
        // before PlaceLine rewrites it; comparing rewritten modes would break the matching of
        // options.
        PlaceLine(line, std::exchange(previousMode, line->mode), _room->cellConversations[row->id]);
    }
}

// Rejected rows are logged and take no step. An accepted row needs its variant in _expansion
// already; the variant's entry in the room is made on its first line.
void RoomWriter::ProcessVariantNarrative(const RoomJsonMessage& roomJson) {
    StepCounter steps;
    for (const Ptr<Row>& row : roomJson.altNarratives) {
        if (row->id == 0) {
            Log::Error("Narrative has no id! Prev id: {0}", steps.Previous());
        } else if (row->variant <= 1) {
            Log::Error("altNarrative variant <= 1");
        } else if (!_expansion->variants.contains(row->variant)) {
            Log::Error("Error! altRooms is missing expansion {0} variant {1}", roomJson.id, row->variant);
        } else {
            Ptr<Line> line = ProcessLine(*row, steps.Next(Concat(row->id)), row->variant, roomJson.altMustHaves);
            steps.Claim(line->messageKey);
            auto variant = _room->variants.try_emplace(row->variant, New<ExpansionRoomVariantMessage>()).first->second;
            variant->cellConversations[row->id].push_back(line);
        }
    }
}

Ptr<Line> RoomWriter::ProcessLine(const Row& row, int step, int variant, const Rows<MustHaveJson>& mustHaves) {
    const std::string key = GetNarrativeAppStringKey(row.id, step, variant);
    (kKeysOfTheMainTable.contains(key) ? _context.strings : _room->strings)[key] = CleanTexts(row.text, row);
    Ptr<Line> line = ProcessNarrativeJson(row, key);
    if (line->mode == "mustHave") {
        ProcessMustHaves(mustHaves, *line, variant);
    }
    return line;
}

void RoomWriter::ProcessMustHaves(const Rows<MustHaveJson>& rows, Line& conversation, int variant) {
    StepCounter indexes;
    for (const Ptr<MustHaveJson>& row : rows) {
        // The index advances before other variants are skipped, so a hint keeps its place among
        // the rows of its type: variants 2, 3, 2 of type A give variant 2 the keys MH:A:0:V2 and
        // MH:A:2:V2.
        std::string key = Format("MH:{0}:{1}", row->type, indexes.Next(row->type));
        if (variant > 1 && row->variant != variant) {
            continue;
        }
        key += variant > 1 ? Format(":V{0}", variant) : "";
        indexes.Claim(key);

        auto hint = New<MustHaveMessage>();
        hint->roomId = _expansion->id;
        hint->type = row->type;
        hint->text = ProcessIndividualString(row->text);
        hint->localizationKey = key;
        hint->relatedCells = row->relatedCells;
        conversation.mustHaves.push_back(hint);

        // A row with a `de` text counts as translated and refreshes the cache. An untranslated row
        // borrows the translation cached under exactly the same text, so it benefits only from
        // rows processed before it.
        bool isTranslated = !Trim(row->de).empty();
        bool isKnown = !Trim(row->text).empty() && _localizationCache.contains(row->text);
        _room->strings[key] = !isTranslated && isKnown ? _localizationCache[row->text] : CleanTexts(row->text, *row);
        if (isTranslated) {
            _localizationCache[row->text] = _room->strings[key];
        }
    }
}

} // namespace velmora
