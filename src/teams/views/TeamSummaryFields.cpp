/*
 * Writes a team and one member's part in it into whatever widgets a view has wired up. Every field
 * is optional and each setter passes over null, so a view can use just a few of them. The methods
 * are const because they change the widgets and not the references, and they keep no state, so
 * they can be called in any order.
 */
#include "teams/views/TeamSummaryFields.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamRecords.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamSummaryFields::ShowTeam(const TeamProfileJson& team) const {
    LoadSprite(teamAvatar, AvatarPath(team));
    SetTextIfNotNull(teamName, team.name);
}

void TeamSummaryFields::ShowContestOrChest(bool contest) const {
    SetActiveIfNotNull(chestContainer, !contest);
    SetActiveIfNotNull(contestContainer, contest);
}

// No value and an empty value differ: without `current` the container is hidden, while an empty
// string leaves it shown with no text.
void TeamSummaryFields::ShowChestKeys(const std::string& keys, const std::optional<std::string>& current) const {
    SetTextIfNotNull(keysText, keys);
    SetActiveIfNotNull(currentKeysContainer, current.has_value());
    SetTextIfNotNull(currentKeysText, current.value_or(""));
}

// A call fills one column set, the team's or the total, so a view that shows both calls it twice.
// The count arrives as finished text; the three averages are formatted by PerContest.
void TeamSummaryFields::ShowFigures(bool teamOnly, const std::string& count, float attempts, float wins,
                                    float flags) const {
    SetTextIfNotNull(teamOnly ? teamCountText : totalCountText, count);
    SetTextIfNotNull(teamOnly ? teamAttemptsText : totalAttemptsText, PerContest(attempts));
    SetTextIfNotNull(teamOnly ? teamWinsText : totalWinsText, PerContest(wins));
    SetTextIfNotNull(teamOnly ? teamFlagsText : totalFlagsText, PerContest(flags));
}

// Exactly one of the four containers is on. For the player's own entry without taking part, me
// true and optedIn false, that is meOptOutContainer. The enclosing optInContainer isn't touched.
void TeamSummaryFields::ShowOptIn(bool me, bool optedIn) const {
    SetActiveIfNotNull(meOptInContainer, me && optedIn);
    SetActiveIfNotNull(meOptOutContainer, me && !optedIn);
    SetActiveIfNotNull(otherOptInContainer, !me && optedIn);
    SetActiveIfNotNull(otherOptOutContainer, !me && !optedIn);
}

DESCRIBE(TeamSummaryFields) {
    OPTIONAL_FIELD(teamAvatar);
    OPTIONAL_FIELD(teamName);
    OPTIONAL_FIELD(chestContainer);
    OPTIONAL_FIELD(keysText);
    OPTIONAL_FIELD(currentKeysContainer);
    OPTIONAL_FIELD(currentKeysText);
    OPTIONAL_FIELD(contestContainer);
    OPTIONAL_FIELD(totalCountText);
    OPTIONAL_FIELD(totalAttemptsText);
    OPTIONAL_FIELD(totalWinsText);
    OPTIONAL_FIELD(totalFlagsText);
    OPTIONAL_FIELD(teamCountText);
    OPTIONAL_FIELD(teamAttemptsText);
    OPTIONAL_FIELD(teamWinsText);
    OPTIONAL_FIELD(teamFlagsText);
    OPTIONAL_FIELD(optInContainer);
    OPTIONAL_FIELD(meOptInContainer);
    OPTIONAL_FIELD(meOptOutContainer);
    OPTIONAL_FIELD(otherOptInContainer);
    OPTIONAL_FIELD(otherOptOutContainer);
}

} // namespace velmora
