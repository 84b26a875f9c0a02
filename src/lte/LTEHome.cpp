#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Contributions.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HomePopups.h"
#include "hud/episodes/EventRoomTabs.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"

// What the limited-time rooms and the furniture events change of the home besides the room they keep: the list of
// rooms opens in full with the furniture events, their rooms take furniture, the choice of rooms waits in an event's
// room, the rooms that stand in for a career room's first part get a copy of it, and the features' tutorials wait until
// the events open.

namespace velmora {

namespace {

/// The rooms where the chair tutorial of the furniture events shows.
constexpr int64_t kChairTutorialRooms[] = {51, 10};
/// The two furniture rooms in which art testing shows the blueprint button.
constexpr std::array<int64_t, 2> kBlueprintTestRooms{2202, 12202};

bool Furnishes(int64_t expansionId) {
    return LTEGates::IsDIY() && ExpansionMessage::IsDIY(expansionId);
}

/// The fly-through waits until the chair tutorial is done, so that it does not fly past the chair.
bool HoldsFlyThrough(int64_t expansionId) {
    const bool chairRoom = std::ranges::find(kChairTutorialRooms, expansionId) != std::end(kChairTutorialRooms);
    return LTEGates::IsDIY() && chairRoom && !HasCompletedTutorial(Tutorials::DIYSelectChair);
}

bool HoldsRoomSelection() {
    return LTEGates::IsLTERoom() && LTEExpansionID() > 0;
}

bool ShowsFurnitureSlider() {
    const Ptr<LTE> lte = PlayerLTE();
    return lte && lte->IsDIY();
}

/// A furniture event keeps the blueprint button away, but in the furniture rooms that art testing looks at; a room
/// event's room has its plan as a career room does.
bool HidesBlueprint() {
    const Ptr<LTE> lte = PlayerLTE();
    if (!lte || !lte->IsDIY()) {
        return false;
    }
    const bool testRoom = lte->IsDIY() && App::Config().IsArtTestingBuild() &&
                          std::ranges::find(kBlueprintTestRooms, lte->expansionId) != kBlueprintTestRooms.end();
    return !testRoom;
}

void StandInRooms(std::vector<int64_t>& ids) {
    for (const Ptr<UserLTEReplacementMessage>& replacement : LTEManager::Instance().GetPart1Replacements()) {
        ids.push_back(replacement->expansionId);
    }
}

CONTRIBUTE(FeatureRooms, 150, "lte home",
           {.hidesBlueprint = &HidesBlueprint,
            .opensEveryRoom = &LTEGates::IsDIY,
            .furnishes = &Furnishes,
            .holdsFlyThrough = &HoldsFlyThrough,
            .holdsRoomSelection = &HoldsRoomSelection,
            .standInRooms = &StandInRooms,
            .showsFurnitureSlider = &ShowsFurnitureSlider});

/// A furniture event's rooms have a tab of their own, which its buttons open.
std::optional<EpisodeViewState> ChallengesTab() {
    const Ptr<LTE> lte = PlayerLTE();
    return lte && lte->IsDIY() ? std::optional(EpisodeViewState::DIY) : std::nullopt;
}

/// The running event's tickets lead to its tab: the workshop's for a furniture event, else the challenges.
std::optional<EpisodeViewState> CurrencyTab() {
    const Ptr<LTE> lte = LTEManager::Instance().ActiveLTE();
    if (!lte) {
        return std::nullopt;
    }
    return lte->IsDIY() ? EpisodeViewState::DIY : EpisodeViewState::Challenges;
}

std::optional<EpisodeViewState> HeldTab() {
    const Ptr<LTE> lte = PlayerLTE();
    if (!lte) {
        return std::nullopt;
    }
    return lte->IsDIY() ? EpisodeViewState::DIY : EpisodeViewState::Challenges;
}

/// Back in the career from a limited-time room, the player has learnt the way.
void BackToCareer() {
    if (ExpansionMessage::IsLTERoom(LTEExpansionID())) {
        UserTutorials().Complete(Tutorials::LTEBackToCareer);
    }
}

bool OwnsRewardedFurniture() {
    return DIYManager::Instance().UserHasRewardedFurnitureItems();
}

CONTRIBUTE(EventRoomTabs, 100, "diy",
           {.challenges = &ChallengesTab,
            .currency = &CurrencyTab,
            .held = &HeldTab,
            .backToCareer = &BackToCareer,
            .ownsRewardedFurniture = &OwnsRewardedFurniture});

// The features' tutorials at home wait for the limited-time rooms.
CONTRIBUTE(HomePopupGates, 100, "lte", {.open = &LTEGates::IsLTE});

} // namespace

} // namespace velmora
