#include "app/content/AppContext.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "hud/HUDButtons.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/LTE.h"
#include "lte/LTEChallengesTabTip.h"
#include "lte/LTEEntering.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTERoomEpisodeCellView.h"
#include "lte/LTERoomList.h"
#include "lte/LTEUnlockManager.h"
#include "lte/LteFTUEView.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYWorkshop.h"
#include "messages/content/ExpansionMessage.h"

// The events' tabs of the list of rooms: the limited-time events' rooms in their own cells, with the coming unlock
// weekend after them.

namespace velmora {

namespace {

/// What the tabs listed when they were last filled, so that a tab chosen meanwhile fills again once that has changed.
struct Listed {
    bool challenges = false;
};

Global<Listed> listed;

Ref<EpisodeCellView> FillChallenges(EpisodeView& list) {
    listed->challenges = LTEManager::Instance().ActiveLTERoom() != nullptr;
    const LTERoomList::Listing listing = LTERoomList::Build();
    Ref<EpisodeCellView> selected;
    for (size_t index = 0; index < listing.rooms.size(); ++index) {
        const LTEExpansionCombo& combo = listing.rooms[index];
        const Ref<LTERoomEpisodeCellView> cell =
            list.MakeCell(LTERoomEpisodeCellView::kPrefabName).As<LTERoomEpisodeCellView>();
        if (!cell) {
            continue;
        }
        cell->Setup(Ref<EpisodeView>(&list), combo.expansion, combo.lte, combo.part, 0);
        if (int(index) == listing.selected) {
            list.SetSelectedCell(cell);
            selected = cell;
        }
        list.Append(cell, combo.expansion->name);
    }
    if (const Ref<LTERoomEpisodeCellView> chosen = selected.As<LTERoomEpisodeCellView>()) {
        chosen->ConfigureHints();
    }
    if (!listing.unlockComingSoon) {
        return selected;
    }
    const Ref<LTEUnlockComingSoonEpisodeCellView> weekend =
        list.MakeCell(LTEUnlockComingSoonEpisodeCellView::kPrefabName).As<LTEUnlockComingSoonEpisodeCellView>();
    if (!weekend) {
        return selected;
    }
    list.SetSelectedCell(weekend);
    weekend->Setup(Ref<EpisodeView>(&list));
    list.Append(weekend, "LTEUnlockComingSoon");
    return weekend;
}

bool HasRooms() {
    const LTERoomList::Listing listing = LTERoomList::Build();
    return !listing.rooms.empty() || listing.unlockComingSoon;
}

/// The list switches to the challenges while a limited-time room runs, starts within a day or stays the player's own
/// after its event, or while an unlock weekend is coming.
bool ChallengesCanShow() {
    return LTEGates::IsLTERoom() && (DIYWorkshop::CanShowTab([](const LTE& lte) { return !lte.IsDIY(); }) ||
                                     LTEUnlockManager::IsLTEUnlockUpcoming());
}

/// The room that the tab listed has run out.
bool ChallengesOutdated() {
    return LTEGates::IsLTERoom() && listed->challenges && !LTEManager::Instance().ActiveLTERoom();
}

/// Entering a room from the challenges ends the hint at the enter button.
void Entered(EpisodeView& list, const ExpansionMessage& /*room*/) {
    if (!list.IsLTE() || HasCompletedTutorial(Tutorials::LTEEnterEpisode)) {
        return;
    }
    for (const Ref<EpisodeCellView>& cell : list.Cells()) {
        if (const Ref<LTERoomEpisodeCellView> room = cell.As<LTERoomEpisodeCellView>()) {
            room->FinishEnterLTETutorial();
            return;
        }
    }
    UserTutorials().Complete(Tutorials::LTEEnterEpisode);
}

bool EnterHintShows(const EpisodeView& list) {
    return std::ranges::any_of(list.Cells(), [](const Ref<EpisodeCellView>& cell) {
        const Ref<LTERoomEpisodeCellView> room = cell.As<LTERoomEpisodeCellView>();
        return room && room->EnterHintShowing();
    });
}

/// The enter hint waits for its room, so the close button waits with it, but only while the hinted card's Enter takes
/// the player in at once: a room still to be downloaded may never come offline, and the list must not hold a player
/// who cannot get in.
bool EnterHintHoldsClose(const EpisodeView& list) {
    const Ref<HomeController> home = HomeController::Instance();
    return home && std::ranges::any_of(list.Cells(), [&home](const Ref<EpisodeCellView>& cell) {
               const Ref<LTERoomEpisodeCellView> room = cell.As<LTERoomEpisodeCellView>();
               return room && room->EnterHintShowing() && room->EnterButtonInteractable() && room->Expansion() &&
                      home->Downloads().ExpansionAssetsLoaded(room->Expansion()->id);
           });
}

} // namespace

CONTRIBUTE(EpisodeListHints, 750, "lte enter",
           {.showing = &EnterHintShows, .entered = &Entered, .holdsClose = &EnterHintHoldsClose});

/// With the list closed, the tab takes a player who is in no event room straight into the running limited-time room,
/// as the event's icon does; an unlock weekend's rooms are chosen from the list instead.
bool EntersRunningRoom() {
    if (!LTEGates::IsLTERoom() || LTEExpansionID() != 0 || LTEUnlockManager::IsLTEUnlockActive()) {
        return false;
    }
    const Ptr<LTE> running = LTEManager::Instance().ActiveLTERoom();
    if (!running) {
        return false;
    }
    OnLTEButtonPressed(running, true);
    return true;
}

/// The cells that the running room's tickets would buy now.
std::string Badge() {
    return CellsBadge(LTEManager::Instance().ActiveLTERoom());
}

namespace {

/// The frame of the tap that ended the introduction at the tab, which then leads to the list.
struct Introduced {
    int frame = -1;
};

Global<Introduced> introduced;

void IntroductionTapped() {
    introduced->frame = Time::FrameCount();
    FinishLTEIntroduction();
}

/// The tab stands in the menu from the start, to say when its rooms open.
bool AlwaysShows() {
    return true;
}

/// The home shows a limited-time room of the player's.
bool InChallengeRoom() {
    const Ptr<LTE> lte = PlayerLTE();
    return lte && !lte->IsDIY();
}

/// A tab without rooms to show says when they open, and goes no further.
bool RefusesWithoutRooms() {
    if (ChallengesCanShow()) {
        return false;
    }
    if (const Ref<LTEChallengesTabTip> tip = LTEChallengesTabTip::AtHome()) {
        tip->Show();
    }
    return true;
}

/// Straight into the running room, unless the introduction led here; else the list, at the room the player is in.
void OpenChallenges() {
    if (introduced->frame != Time::FrameCount() && EntersRunningRoom()) {
        return;
    }
    if (HUDButtons* const buttons = HUDButtons::AtHome()) {
        buttons->ShowEpisodeView(LTEExpansionID(), EpisodeViewState::Challenges, false);
    }
}

} // namespace

CONTRIBUTE(HomeTabs, 100, "lte challenges",
           {.templatePath = "features/lte/ChallengesMenuTab",
            .state = EpisodeViewState::Challenges,
            .shows = &AlwaysShows,
            .current = &InChallengeRoom,
            .tapped = &OpenChallenges,
            .refuses = &RefusesWithoutRooms,
            .listShows = &HasRooms,
            .fill = &FillChallenges,
            .spotlightTapped = &IntroductionTapped,
            .entersRoom = &EntersRunningRoom,
            .badge = &Badge,
            .canShow = &ChallengesCanShow,
            .outdated = &ChallengesOutdated});

} // namespace velmora
