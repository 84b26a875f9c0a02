/*
 * Fills the total-wins race's places in the level-start dialog: a prompt to start a race or claim
 * a place, and a short table of standings. The shared race panels run the flow and call the
 * overrides here for the theme, the claim test and each row made. One threshold,
 * TotalWinsManager::kMaxScore, decides who can claim, where the finish line falls and what a row's
 * score is shown against.
 */
#include "leaderboards/races/totalwins/TotalWinsLevelStartPanels.h"

#include "core/themes/ThemedObject.h"
#include "engine/scene/Transform.h"
#include "leaderboards/races/RaceScene.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {} // namespace

// The lambda captures nothing, so it stays valid after the panel is gone.
std::function<void(const Ptr<LeaderboardEventMessage>&)> TotalWinsJoinOrClaimLevelStartPanel::RecordMaker() const {
    return [](const Ptr<LeaderboardEventMessage>& event) {
        TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    };
}

void TotalWinsJoinOrClaimLevelStartPanel::ShowStart(const LeaderboardEventMessage&) {
    if (!themes.empty()) {
        ApplyThemeIfNotNull(theme, themes.back());
    }
}

bool TotalWinsJoinOrClaimLevelStartPanel::ShowClaim(const LeaderboardEventMessage& event,
                                                    const RaceManager::Entries& entries, int index) {
    // With three rewards, index 2 goes on to the score test, while -1 and 3 return false. The
    // range is tested first so that a negative index never reaches the cast to size_t.
    if (index < 0 || index >= static_cast<int>(event.rankRewards.size()) ||
        entries[static_cast<size_t>(index)]->score < TotalWinsManager::kMaxScore) {
        return false;
    }
    // An index past the themes can still be claimed; the panel then keeps the look it had.
    if (index < static_cast<int>(themes.size())) {
        ApplyThemeIfNotNull(theme, themes[static_cast<size_t>(index)]);
    }
    return true;
}

DESCRIBE(TotalWinsJoinOrClaimLevelStartPanel) {}

void TotalWinsLeaderboardViewLevelStartPanel::RowMade(const ScoreLeaderboardEntry& entry) {
    // The rows are made from the last place up, so the line ends just past the best racer still going.
    if (finishLineDivider && entry.score < TotalWinsManager::kMaxScore) {
        // For rows made with 4 wins, 9 wins and then a finisher, the divider moves twice and the
        // finisher's row leaves it alone.
        finishLineDivider->GetTransform()->SetAsLastSibling();
    }
}

DESCRIBE(TotalWinsLeaderboardViewLevelStartPanel) {
    OPTIONAL_FIELD(finishLineDivider);
}

void TotalWinsSmallLeaderboardItemView::Configure(const Ptr<ScoreLeaderboardEntry>& entry,
                                                  const Ptr<LeaderboardEventMessage>& event) {
    // The base runs first, so the texts set below are the ones that stay.
    SmallLeaderboardItemView::Configure(entry, event);
    if (PlayerOnBoard::IsMe(*entry)) {
        for (const Ref<FontController>& text : nameTexts) {
            text->SetLiteralText(RaceScene::DisplayName(*entry, true));
        }
    }
    for (const Ref<FontController>& text : scoreTexts) {
        // With kMaxScore at 15, a score of 4 reads "4/15".
        text->SetText(Concat(entry->score, "/", TotalWinsManager::kMaxScore));
    }
}

DESCRIBE(TotalWinsSmallLeaderboardItemView) {}

} // namespace velmora
