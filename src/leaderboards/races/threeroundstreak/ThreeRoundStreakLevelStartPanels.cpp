/*
 * Adds the rounds to the shared level-start panels of the races. The hooks take the round from the
 * player's record and use it to choose the theme, the label, the goal score and the number of
 * racers. The join-or-claim panel decides here whether a claim is due, the board panel fills its
 * free places with empty rows, and each racer's row shows the score against the round's goal.
 */
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakLevelStartPanels.h"

#include "app/localization/LocalizationManager.h"
#include "core/themes/ThemedObject.h"
#include "engine/scene/Transform.h"
#include "leaderboards/races/RaceScene.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "services/assets/PrefabLoader.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kRoundLabel = "3_ROUND_STREAK_RACE:ROUND_LABEL";

// Rounds count from zero, and a player without a record is in round 0.
int RoundOf(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(event);
    return record ? record->league : 0;
}

// An index outside the list gives null instead of reading past its end, so there may be fewer
// themes than rounds.
Ptr<Theme> ThemeAt(const std::vector<Ptr<Theme>>& themes, int index) {
    return index >= 0 && index < static_cast<int>(themes.size()) ? themes[static_cast<size_t>(index)] : nullptr;
}

} // namespace

std::function<void(const Ptr<LeaderboardEventMessage>&)>
ThreeRoundStreakJoinOrClaimLevelStartPanel::RecordMaker() const {
    return [](const Ptr<LeaderboardEventMessage>& event) {
        // Passes on the round of the present record, so a player whose league is 1 stays in that
        // round; without a record it starts at 0.
        ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, RoundOf(*event));
    };
}

void ThreeRoundStreakJoinOrClaimLevelStartPanel::ShowStart(const LeaderboardEventMessage& event) {
    ShowRound(RoundOf(event));
}

bool ThreeRoundStreakJoinOrClaimLevelStartPanel::ShowClaim(const LeaderboardEventMessage& event,
                                                           const RaceManager::Entries& entries, int index) {
    const int round = RoundOf(event);
    // The index test comes first, so entries[0] is read only when the player is the one in first
    // place. Leading is not enough: with a goal of 3, a leader on 2 has nothing to claim.
    if (index != 0 || entries[0]->score < ThreeRoundStreakManager::GetMaxScore(round)) {
        return false;
    }
    ShowRound(round);
    return true;
}

void ThreeRoundStreakJoinOrClaimLevelStartPanel::ShowRound(int round) {
    ApplyThemeIfNotNull(theme, ThemeAt(themes, round));
    if (roundLabel) {
        roundLabel->SetText(Localize(kRoundLabel, round + 1));
    }
}

DESCRIBE(ThreeRoundStreakJoinOrClaimLevelStartPanel) {
    OPTIONAL_FIELD(roundLabel);
}

void ThreeRoundStreakLeaderboardViewLevelStartPanel::ShowRace(const LeaderboardEventMessage& event) {
    const int round = RoundOf(event);
    ApplyThemeIfNotNull(themedObject, ThemeAt(roundThemes, round));
    if (roundLabel) {
        roundLabel->SetText(Localize(kRoundLabel, round + 1));
    }
}

void ThreeRoundStreakLeaderboardViewLevelStartPanel::AllRowsMade(const LeaderboardEventMessage& event, int rowCount) {
    // With room for 5 racers and 3 rows made, 2 empty rows are added. A full board gives 0, and a
    // negative count adds none either.
    const int empty = ThreeRoundStreakManager::GetMaxRacers(RoundOf(event)) - rowCount;
    for (int i = 0; i < empty; ++i) {
        if (const Ref<GameObject> row =
                PrefabLoader::InstantiateOnObject(leaderboardContainer, kEmptyRowTemplatePath)) {
            // Places each empty row ahead of the rows already in the container.
            row->GetTransform()->SetAsFirstSibling();
        }
    }
}

DESCRIBE(ThreeRoundStreakLeaderboardViewLevelStartPanel) {
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(roundThemes);
    OPTIONAL_FIELD(roundLabel);
}

void ThreeRoundStreakSmallLeaderboardItemView::Configure(const Ptr<ScoreLeaderboardEntry>& entry,
                                                         const Ptr<LeaderboardEventMessage>& event) {
    SmallLeaderboardItemView::Configure(entry, event);
    // The entry is dereferenced without a check, so it must not be null; the event may be.
    if (PlayerOnBoard::IsMe(*entry)) {
        for (const Ref<FontController>& text : nameTexts) {
            text->SetLiteralText(RaceScene::DisplayName(*entry, true));
        }
    }
    // Without an event the goal is that of round 0. A score of 2 against a goal of 3 reads 2/3.
    const int goal = ThreeRoundStreakManager::GetMaxScore(event ? RoundOf(*event) : 0);
    for (const Ref<FontController>& text : scoreTexts) {
        text->SetText(Concat(entry->score, "/", goal));
    }
    if (notTopThreeRankText) {
        notTopThreeRankText->SetText(Concat(entry->rank));
    }
}

DESCRIBE(ThreeRoundStreakSmallLeaderboardItemView) {}

} // namespace velmora
