#pragma once

#include "engine/core/Ref.h"
#include "engine/types/TypeInfo.h"

#include <optional>
#include <string>

namespace velmora {

class FontController;
class GameObject;
class Image;
class TeamProfileJson;

/// What every view of one member shows of their team: its badge and name, and the member's part in what the team runs,
/// their team chest keys or, while contests run, their contest figures everywhere and here and whether they take part.
struct TeamSummaryFields {
    DESCRIBED_RECORD(TeamSummaryFields)

    void ShowTeam(const TeamProfileJson& team) const;
    /// Shows the contest's part or the chest's, as the teams run now.
    void ShowContestOrChest(bool contest) const;
    void ShowChestKeys(const std::string& keys, const std::optional<std::string>& current) const;
    /// One row of figures: the member's contests, and per contest their attempts, won levels and flags.
    void ShowFigures(bool teamOnly, const std::string& count, float attempts, float wins, float flags) const;
    void ShowOptIn(bool me, bool optedIn) const;

    Ref<Image> teamAvatar;
    Ref<FontController> teamName;
    Ref<GameObject> chestContainer;
    Ref<FontController> keysText;
    Ref<GameObject> currentKeysContainer;
    Ref<FontController> currentKeysText;
    Ref<GameObject> contestContainer;
    Ref<FontController> totalCountText;
    Ref<FontController> totalAttemptsText;
    Ref<FontController> totalWinsText;
    Ref<FontController> totalFlagsText;
    Ref<FontController> teamCountText;
    Ref<FontController> teamAttemptsText;
    Ref<FontController> teamWinsText;
    Ref<FontController> teamFlagsText;
    Ref<GameObject> optInContainer;
    Ref<GameObject> meOptInContainer;
    Ref<GameObject> meOptOutContainer;
    Ref<GameObject> otherOptInContainer;
    Ref<GameObject> otherOptOutContainer;
};

} // namespace velmora
