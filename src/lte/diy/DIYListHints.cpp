#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"

// The workshop's hints on the list of rooms, which its card carries: the row of what the workshop builds and its
// enter button the first time a furniture event runs, where the first finished sofa can go, and the furniture weekend.

namespace velmora {

namespace {

Ref<DIYEpisodeCellView> WorkshopCard(const EpisodeView& list) {
    for (const Ref<EpisodeCellView>& cell : list.Cells()) {
        if (const Ref<DIYEpisodeCellView> card = cell.As<DIYEpisodeCellView>()) {
            return card;
        }
    }
    return nullptr;
}

bool Showing(const EpisodeView& list) {
    const Ref<DIYEpisodeCellView> card = WorkshopCard(list);
    return card && (card->TutorialShowing() || card->SeasonPassTutorialShowing());
}

/// Entering a room from the workshop's tab ends the hints that led there.
void Entered(EpisodeView& list, const ExpansionMessage& /*room*/) {
    const Ref<DIYEpisodeCellView> card = list.IsDIY() ? WorkshopCard(list) : nullptr;
    if (!card) {
        return;
    }
    if (!HasCompletedTutorial(Tutorials::DIYEnterEpisode)) {
        card->FinishEnterDIYTutorial();
    }
    if (HasCompletedTutorial(Tutorials::DIYPlacementStep1) && !HasCompletedTutorial(Tutorials::DIYPlacementStep2)) {
        card->FinishDIYPlacementTutorial();
    }
    const Ptr<DIYItemMessage> piece = card->DIYItem();
    if (piece && ExpansionMessage::IsRewardedFurniture(piece->expansionId) &&
        !HasCompletedTutorial(Tutorials::SeasonPassStudioPlacement)) {
        card->FinishSeasonPassPlacementTutorial();
    }
}

} // namespace

CONTRIBUTE(EpisodeListHints, 800, "diy workshop", {.showing = &Showing, .entered = &Entered});

} // namespace velmora
