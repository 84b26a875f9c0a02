/*
 * Chooses and builds the single card of the workshop's tab, and ties the tab's taps, badge and
 * refresh to the furniture events. ReloadDIY tries a furniture weekend first, then the season pass
 * and owned furniture through FindSubject, then the locked, coming-soon and plain event cards. Two
 * pieces of shared state last between calls: `listed` remembers what the last fill saw, so that
 * Outdated can ask for another, and `spotlit` remembers the frame of a tutorial tap, so that
 * OpenWorkshop opens the list instead of entering a room.
 */
#include "lte/diy/DIYWorkshop.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "home/HomeController.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/LTE.h"
#include "lte/LTEEntering.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DiyFTUEView.h"
#include "lte/diy/WorkshopSeasons.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora::DIYWorkshop {

namespace {

// One day in seconds: both how early an event opens the tab and the unit that DaysUntil counts in.
constexpr int64_t kTabLeadSeconds = 86'400;

Ptr<ExpansionMessage> Room(int64_t id) {
    return App::Context() ? App::Context()->GetExpansion(id) : nullptr;
}

/// What the card shows, found by the first rule that finds something.
struct Subject {
    // The event takes precedence when the card's room is looked up; a season pass may come with a
    // piece, and a piece may stand alone.
    Ptr<LTE> diy;
    Ptr<SeasonPassEventMessage> seasonPass;
    int64_t diyItemId = 0;

    bool Found() const { return diy || seasonPass || diyItemId > 0; }
};

/// A furniture event that runs now but that the player does not hold yet: the home starts it among its popups, and
/// the card's Enter starts it at once, so the tab shows it from the start instead of a workshop still to come.
Ptr<LTE> DueDIY() {
    LTEManager& manager = LTEManager::Instance();
    // An event already active blocks this, whatever its kind, as the player would have to leave it
    // for the furniture event to start.
    if (!LTEGates::IsLTE() || !LTEGates::IsDIY() || manager.ActiveLTE()) {
        return nullptr;
    }
    const Ptr<LTE> next = manager.FindNextDIY();
    // The event must also have its assets ready, so the tab does not offer a room that cannot be
    // entered yet.
    return next && next->IsActive() && next->AssetsReady(false) ? next : nullptr;
}

// The event the player holds wins over one that is merely due. It is returned without a look at
// IsActive, which FindSubject checks for itself where it matters.
Ptr<LTE> RunningDIY() {
    if (const Ptr<LTE> held = LTEManager::Instance().ActiveDIY()) {
        return held;
    }
    return DueDIY();
}

Ptr<LTE> DIYOfRoom(int64_t roomId) {
    for (const Ptr<LTE>& diy : LTEManager::Instance().DIYs()) {
        if (diy->expansionId == roomId) {
            return diy;
        }
    }
    return nullptr;
}

// Finds what belongs to the room of a piece waiting to be placed: its event, else an unowned piece
// of the running season, else an owned reward. During a tutorial just the event counts, so season
// furniture does not take the card from the hint.
Subject QueuedSubject(int64_t queued, const Ptr<SeasonPassEventMessage>& active, bool tutorial) {
    if (const Ptr<LTE> diy = DIYOfRoom(queued)) {
        return {.diy = diy};
    }
    if (tutorial) {
        return {};
    }
    if (active) {
        for (const Ptr<DIYItemMessage>& piece : WorkshopSeasons::UnownedPieces(*active)) {
            if (piece && piece->expansionId == queued) {
                return {.seasonPass = active, .diyItemId = piece->id};
            }
        }
    }
    if (const auto owned = DIYManager::Instance().UserRewardedFurnitureItems()) {
        for (const Ptr<UserDIYItemMessage>& record : *owned) {
            const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(record->diyItemId);
            if (item && item->expansionId == queued) {
                return {.diyItemId = item->id};
            }
        }
    }
    return {};
}

// The order of the rules is the priority: queued piece, the event the player is in, what runs,
// what is coming, the newest owned piece, the last season, then an event that was missed.
// `tutorial` shuts out the season pass and rewarded pieces throughout.
Subject FindSubject(const EpisodeView& list) {
    const bool tutorial = DIYTutorialShowing(list);
    LTEManager& manager = LTEManager::Instance();
    const Ptr<SeasonPassEventMessage> active = WorkshopSeasons::Running();
    // A queued room that matches nothing falls through to the other rules.
    if (const int64_t queued = list.QueuedDIYExpansionId(); queued >= 1) {
        if (Subject found = QueuedSubject(queued, active, tutorial); found.Found()) {
            return found;
        }
    }
    if (const Ptr<LTE> player = PlayerLTE(); player && player->IsDIY()) {
        return {.diy = player};
    }
    const Ptr<LTE> running = RunningDIY();
    if (running && active && !tutorial) {
        // When both run, the one that ends first is shown, as it leaves the least time. With the
        // season ending at 1,000 and the event at 2,000 the season is shown; a tie also goes to
        // the season.
        return WorkshopSeasons::EndTime(*active) <= running->endTime ? Subject{.seasonPass = active}
                                                                     : Subject{.diy = running};
    }
    if (running && running->IsActive()) {
        return {.diy = running};
    }
    if (active && !tutorial) {
        return {.seasonPass = active};
    }
    const Ptr<LTE> up = manager.UpcomingDIY();
    const Ptr<SeasonPassEventMessage> spUp = WorkshopSeasons::Coming();
    if (up && spUp && !tutorial) {
        // Of two to come, the one that starts first is shown, a tie again going to the season.
        return WorkshopSeasons::StartTime(*spUp) <= up->startTime ? Subject{.seasonPass = spUp} : Subject{.diy = up};
    }
    if (up) {
        return {.diy = up};
    }
    if (spUp && !tutorial) {
        return {.seasonPass = spUp};
    }
    const std::vector<Ptr<UserDIYItemMessage>>& owned = DIYManager::Instance().UserDIYItems();
    // The saved list runs oldest first, so the back is the newest piece.
    if (!owned.empty() && owned.back()) {
        const Ptr<UserDIYItemMessage>& last = owned.back();
        const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(last->diyItemId);
        const bool rewarded = item && item->IsRewardedFurniture();
        if (!rewarded || tutorial) {
            // A piece from an event leads back to that event. With no event id the subject is
            // empty, and the search ends here without trying the later rules.
            return {.diy = last->diyId > 0 ? manager.GetLTE(last->diyId) : nullptr};
        }
        return {.diyItemId = last->diyItemId};
    }
    if (!tutorial) {
        if (const Ptr<SeasonPassEventMessage> previous = WorkshopSeasons::Last()) {
            return {.seasonPass = previous};
        }
    }
    const std::vector<Ptr<LTE>> diys = manager.DIYs();
    // Walked from the back, so the last listed event that expired without being bought is found
    // first.
    for (auto each = diys.rbegin(); each != diys.rend(); ++each) {
        if ((*each)->IsExpired() && !(*each)->IsPurchased()) {
            return {.diy = *each};
        }
    }
    return {};
}

Ref<EpisodeCellView> AddCard(EpisodeView& list, const Ptr<ExpansionMessage>& room, const Subject& subject) {
    const Ref<DIYEpisodeCellView> cell = list.MakeCell(DIYEpisodeCellView::kPrefabName).As<DIYEpisodeCellView>();
    if (!cell) {
        return nullptr;
    }
    // The card is set up and selected before it goes into the list. The room may be null here, in
    // which case the entry gets an empty name.
    cell->Setup(Ref<EpisodeView>(&list), room, subject.diy, 1, list.PreviousDIYPlacementExpansionId(),
                subject.seasonPass, subject.diyItemId);
    list.SetSelectedCell(cell);
    list.Append(cell, room ? room->name : std::string());
    return cell;
}

/// What the tab listed when it was last filled, so that the tab fills again once that has changed.
struct Listed {
    bool running = false;
    bool coming = false;
};

Global<Listed> listed;

Ref<EpisodeCellView> Fill(EpisodeView& list) {
    // Noted before the card is built, so that Outdated compares with the state this fill was made
    // from.
    listed->running = RunningDIY() != nullptr;
    listed->coming = LTEManager::Instance().UpcomingDIY() != nullptr;
    return ReloadDIY(list);
}

/// With the list closed, the tab takes a player who is in no event room straight into the running furniture event's,
/// as the event's icon does; a furniture weekend's rooms are chosen from the list instead.
bool EntersRunningEvent() {
    // Room id 0 means that the player is in no event room.
    if (!LTEGates::IsDIY() || LTEExpansionID() != 0 || LTEUnlockManager::IsDIYUnlockActive()) {
        return false;
    }
    // Asks for the held event, not RunningDIY: an event that is merely due is left to the card's
    // Enter.
    const Ptr<LTE> running = LTEManager::Instance().ActiveDIY();
    if (!running) {
        return false;
    }
    EnterEventRoom(running, true);
    return true;
}

/// The frame of the tap that put out a spotlight or a note on the tab, which then leads to the list.
struct Spotlit {
    // Starts at -1, which matches no frame, so an ordinary first tap is not taken for a spotlit
    // one.
    int frame = -1;
};

Global<Spotlit> spotlit;

/// The workshop's tab was tapped while a tutorial spotlit it: the workshop's introduction has led the player there,
/// unless it is the note that follows the introduction, for the pass's furniture.
void SpotlightTapped() {
    // Stamped before the early return below, so that the note after the introduction leads to the
    // list as well. OpenWorkshop must run in the same frame to see it.
    spotlit->frame = Time::FrameCount();
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (menu && menu->PostDIYSeasonPassActive()) {
        return;
    }
    if (const Ref<DiyFTUEView> tutorial = GetDiyFTUE()) {
        tutorial->FinishDIYTutorial();
    }
}

/// The home shows the room of one of the player's furniture events.
bool InWorkshopRoom() {
    const Ptr<LTE> lte = PlayerLTE();
    return lte && lte->IsDIY();
}

/// With the list closed, the tab goes straight into the running furniture event's room, unless a tutorial led here or
/// a piece waits to be placed; else it opens the list on the workshop.
void OpenWorkshop() {
    const Ref<HomeController> home = HomeController::Instance();
    const bool queued = home && home->HasQueuedDIY();
    // EntersRunningEvent comes last because it really enters the room; the two tests before it
    // must be able to stop that.
    if (!queued && spotlit->frame != Time::FrameCount() && EntersRunningEvent()) {
        return;
    }
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->Buttons().ShowEpisodeView(0, EpisodeViewState::DIY, queued);
    }
}

// A change of the running event counts both ways, but an upcoming one counts just when it appears.
// When a coming event starts, the running test already catches it.
bool Outdated() {
    LTEManager& manager = LTEManager::Instance();
    return LTEGates::IsDIY() &&
           ((RunningDIY() != nullptr) != listed->running || (!listed->coming && manager.UpcomingDIY() != nullptr));
}

} // namespace

// `filter` must hold a function, since calling an empty std::function throws.
bool CanShowTab(const std::function<bool(const LTE&)>& filter) {
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<LTE>& lte : LTEManager::Instance().LTEs()) {
        if (!filter(*lte)) {
            continue;
        }
        // The lead window includes now and leaves out its far end: with now at 1,000,000, a start
        // at 1,086,399 shows the tab and one at 1,086,400 does not.
        if (UserRooms().HasExpansion(lte->expansionId) || lte->IsActive() ||
            (lte->startTime >= now && lte->startTime < now + kTabLeadSeconds)) {
            return true;
        }
    }
    return false;
}

int64_t DaysUntil(int64_t startTime) {
    const int64_t left = startTime - TimeUtils::ServerTimeNow();
    // Rounds up while time is left: 1 second gives 1, 86,400 gives 1 and 86,401 gives 2. Once the
    // time has come, division drops the fraction towards zero, so 5 seconds past gives 0 and
    // 90,000 past gives -1.
    return left <= 0 ? left / kTabLeadSeconds : (left + kTabLeadSeconds - 1) / kTabLeadSeconds;
}

bool DIYToShow() {
    return CanShowTab([](const LTE& lte) { return lte.IsDIY(); }) || DueDIY() != nullptr;
}

bool HasRewardedFurnitureToShow() {
    // A closed workshop season hides owned rewards too, since this test comes before they are
    // looked at.
    if (!WorkshopSeasons::Open()) {
        return false;
    }
    return WorkshopSeasons::Running() || WorkshopSeasons::Coming() || WorkshopSeasons::Last() ||
           DIYManager::Instance().UserHasRewardedFurnitureItems();
}

// Serves as both the tab's and the list's test in the contribution below, so the two agree.
bool CanShowDIY() {
    return EpisodeView::ShouldShowFeaturePreviews() || DIYToShow() || HasRewardedFurnitureToShow() ||
           LTEUnlockManager::IsDIYUnlockUpcoming();
}

Ref<EpisodeCellView> ReloadDIY(EpisodeView& list) {
    // The weekend's card gives way while the list carries a room from an earlier placement, so
    // that the placement can go on.
    if (const Ptr<LTEUnlockEventMessage> weekend = LTEUnlockManager::NextDIYUnlockEvent();
        weekend && list.PreviousDIYPlacementExpansionId() == 0) {
        const Ref<DIYEpisodeCellView> cell = list.MakeCell(DIYEpisodeCellView::kPrefabName).As<DIYEpisodeCellView>();
        if (!cell) {
            return nullptr;
        }
        cell->SetupDIYUnlock(Ref<EpisodeView>(&list), LTEUnlockManager::StartTime(*weekend));
        list.SetSelectedCell(cell);
        list.Append(cell, "DIYUnlock");
        return cell;
    }
    // Tried before the level check, so a player below the level still sees season or owned
    // furniture.
    if (const Ref<EpisodeCellView> furniture = ReloadDIYWithSeasonPass(list)) {
        return furniture;
    }
    if (PlayerLevel() < DIYManager::MinLevel) {
        const Ref<DIYEpisodeCellView> cell =
            list.MakeCell(DIYEpisodeCellView::kLockedPrefabName).As<DIYEpisodeCellView>();
        if (cell) {
            cell->SetupLocked(Ref<EpisodeView>(&list));
            // The card to centre is sized as the chosen one, to fit a short list as that one does.
            list.SetSelectedCell(cell);
            list.Append(cell, "DIYLocked");
        }
        return cell;
    }
    if (!DIYToShow()) {
        const Ref<DIYEpisodeCellView> cell =
            list.MakeCell(DIYEpisodeCellView::kUnlockedPrefabName).As<DIYEpisodeCellView>();
        if (cell) {
            cell->SetupComingSoon(Ref<EpisodeView>(&list));
            list.SetSelectedCell(cell);
            list.Append(cell, "DIYComingSoon");
        }
        return cell;
    }
    LTEManager& manager = LTEManager::Instance();
    // Each later source is used just when the ones before it gave nothing: queued room, the
    // player's event, a running one, a coming one, then the last in the list.
    Ptr<LTE> diy = list.QueuedDIYExpansionId() > 0 ? DIYOfRoom(list.QueuedDIYExpansionId()) : nullptr;
    if (const Ptr<LTE> player = PlayerLTE(); !diy && player && player->IsDIY()) {
        diy = player;
    }
    if (!diy) {
        diy = RunningDIY();
    }
    if (!diy) {
        diy = manager.UpcomingDIY();
    }
    if (const std::vector<Ptr<LTE>> all = manager.DIYs(); !diy && !all.empty()) {
        diy = all.back();
    }
    const Ptr<ExpansionMessage> room = diy ? Room(diy->expansionId) : nullptr;
    // An event whose room the content does not know gives no card.
    return room ? AddCard(list, room, {.diy = diy}) : nullptr;
}

Ref<EpisodeCellView> ReloadDIYWithSeasonPass(EpisodeView& list) {
    if (!HasRewardedFurnitureToShow()) {
        return nullptr;
    }
    const Subject subject = FindSubject(list);
    Ptr<ExpansionMessage> room;
    Subject shown = subject;
    if (subject.diy) {
        room = subject.diy->Expansion();
    } else if (subject.seasonPass) {
        // A season chosen for a queued piece names that piece; otherwise the season's featured
        // piece supplies the room.
        Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(subject.diyItemId);
        if (!item) {
            item = WorkshopSeasons::FeaturedPiece(*subject.seasonPass);
        }
        room = item ? RewardedFurniture::Expansion(*item) : nullptr;
        shown.diyItemId = room ? room->id : 0;
    } else if (const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(subject.diyItemId)) {
        room = RewardedFurniture::Expansion(*item);
    }
    return room ? AddCard(list, room, shown) : nullptr;
}

// Looks at the cards the list holds at this moment. FindSubject calls it before the new card is
// added, so the answer comes from cards already there. Cells of other kinds fail the cast and are
// skipped.
bool DIYTutorialShowing(const EpisodeView& list) {
    for (const Ref<EpisodeCellView>& cell : list.Cells()) {
        if (const Ref<DIYEpisodeCellView> card = cell.As<DIYEpisodeCellView>(); card && card->TutorialShowing()) {
            return true;
        }
    }
    return false;
}

bool SeasonPassTutorialShowing(const EpisodeView& list) {
    return std::ranges::any_of(list.Cells(), [](const Ref<EpisodeCellView>& cell) {
        const Ref<DIYEpisodeCellView> card = cell.As<DIYEpisodeCellView>();
        return card && card->SeasonPassTutorialShowing();
    });
}

bool ShowingDIYPlacementStep2(const Ref<EpisodeView>& list) {
    // Takes a reference that may be null, unlike its neighbours, and answers false for it.
    if (!list) {
        return false;
    }
    for (const Ref<EpisodeCellView>& cell : list->Cells()) {
        if (const Ref<DIYEpisodeCellView> card = cell.As<DIYEpisodeCellView>();
            card && card->ShowingDIYPlacementStep2()) {
            return true;
        }
    }
    return false;
}

namespace {

// The first workshop card in list order; null when the list holds none, and the two calls below
// then do nothing.
Ref<DIYEpisodeCellView> FirstCard(EpisodeView& list) {
    for (const Ref<EpisodeCellView>& cell : list.Cells()) {
        if (const Ref<DIYEpisodeCellView> card = cell.As<DIYEpisodeCellView>()) {
            return card;
        }
    }
    return nullptr;
}

} // namespace

void PrepareToShowSeasonPassFurnitureCollectTutorial(EpisodeView& list, const Ptr<DIYItemMessage>& diyItem) {
    if (const Ref<DIYEpisodeCellView> card = FirstCard(list)) {
        card->PrepareToShowSeasonPassFurnitureCollectTutorial(diyItem);
    }
}

// Comes after the prepare call above, which gives the card its piece; both pick the first card, so
// they reach the same one while the list is unchanged.
void ShowSeasonPassFurnitureCollectTutorial(EpisodeView& list, const std::string& furnitureName) {
    if (const Ref<DIYEpisodeCellView> card = FirstCard(list)) {
        card->ShowSeasonPassFurnitureCollectTutorial(furnitureName);
    }
}

} // namespace velmora::DIYWorkshop

namespace velmora {

// The badge counts for the held event alone, so an event that is merely due shows the tab without
// adding to the badge. `entersRoom` and an ordinary tap share EntersRunningEvent, which keeps
// their conditions the same.
CONTRIBUTE(HomeTabs, 200, "diy workshop",
           {.templatePath = "features/lte/DIYMenuTab",
            .state = EpisodeViewState::DIY,
            .current = &DIYWorkshop::InWorkshopRoom,
            .tapped = &DIYWorkshop::OpenWorkshop,
            .listShows = &DIYWorkshop::CanShowDIY,
            .fill = &DIYWorkshop::Fill,
            .spotlightTapped = &DIYWorkshop::SpotlightTapped,
            .entersRoom = &DIYWorkshop::EntersRunningEvent,
            .badge = [] { return CellsBadge(LTEManager::Instance().ActiveDIY()); },
            .canShow = &DIYWorkshop::CanShowDIY,
            .outdated = &DIYWorkshop::Outdated});

} // namespace velmora
