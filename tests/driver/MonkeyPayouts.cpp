#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/ServiceLocator.h"
#include "driver/GrantHistory.h"
#include "driver/HomeDriver.h"
#include "driver/Monkey.h"
#include "driver/PuzzleDriver.h"
#include "driver/Tappable.h"
#include "engine/app/Application.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/RoomQueries.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileManager.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "quests/PlayerQuests.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestNodeView.h"
#include "teams/teamchest/TeamChestManager.h"
#include "vip/VIPManager.h"

#include <ostream>

// The paths to the features' pay-outs that the game offers only now and then: a veteran plays levels on, claims each
// quest that waits, turns the wheel after a win, and sees a tournament's day through to its results and its finals to
// their reward. The summary counts what each feature's pay-outs reached.

namespace velmora {

namespace {

/// A veteran who plays on makes so many moves of a level in one go, as a player who stays with it.
constexpr int kMovesPlayedOn = 12;
/// One wheel in so many that waits for its Collect after a spin is closed instead, as a player closes the game; a run's
/// first Collect is always pressed and the Collect after it always closed, so that every run that meets two wheels
/// takes both paths.
constexpr int kCloseBeforeCollectEvery = 4;
/// One spin offered in so many is taken for gems rather than collected.
constexpr int kExtraSpinEvery = 5;
/// The wheel turns and shows its prize within so many seconds of a spin.
constexpr double kWheelPatience = 10;
/// A tournament's day is seen to its results a little after the room's end and the pause that follows it.
constexpr int kResultsLateByAtMost = 600;
/// A tournament's day is played as a player who plays to place plays it: up to so many of its levels, buying what the
/// room's currency pays for before each, until the room is finished.
constexpr int kTournamentLevelsADay = 40;
/// A level of the day is played out, up to more hinted moves than any level gives with the moves bought for it, and
/// where its moves run out, goes on with moves bought for the gems held, so many times.
constexpr int kMovesALevelAtMost = 200;
constexpr int kMovesBoughtALevel = 2;
/// The moves that the level's end offers for gems.
constexpr const char* kMovesOffer = "LevelLoseUpsellDialog/Buy";
/// The lives that the shop refills for gems, where a player cannot wait for the next before the day's room closes.
constexpr const char* kLivesRefill = "OutOfEnergyDialog/Refill";
/// A level loads and its board takes moves within so many seconds of the start dialog's Play.
constexpr double kLevelStartPatience = 30;
/// The level that the monkey plays on gets so many goes of its own.
constexpr int kGoesAtALevel = 5;
/// A player who plays the day's room goes on while the pickups of a level's end and their notes go by, since they let
/// presses through.
constexpr bool kNotesLetThrough = true;
/// More cells than a tournament's room holds.
constexpr int kMostCellsARoom = 20;
/// A player out of lives waits for the next one, as long as it comes so many seconds before the room ends.
constexpr int64_t kLifeWaitMargin = 600;
/// A player who wants the finals comes back to the game so long before the day's room closes, or before it can no
/// longer be joined, to play it through; and failing that, so long before, for its last levels.
constexpr int64_t kTimeForTheDaysRoom = 12 * 3600;
constexpr int64_t kTimeForItsLastLevels = 3600;
/// More days than a tournament lasts, and more presses than its results and reward take.
constexpr int kTournamentDaysAtMost = 9;
constexpr int kResultsPressesAtMost = 16;
/// What a level or a cell paid flies to the HUD and is gone within so many seconds.
constexpr double kNotesPatience = 10;
/// The day's room comes in and settles within so many seconds of the press that enters it, and its pictures download
/// within so many more over a slow connection.
constexpr double kRoomPatience = 20;
constexpr double kRoomDownloadPatience = 90;
/// Actions between two asks for a tournament's results that are still being judged.
constexpr int kResultsAskedAgainAfter = 20;
/// A member comes back to a contest that they played in a little after its end, when the home fetches and shows its
/// results.
constexpr int kContestResultsLateByAtLeast = 60;
constexpr int kContestResultsLateByAtMost = 3600;
constexpr double kContestResultsPatience = 60;
constexpr const char* kContestResultsOkay = "TeamContestResultStatsDialog/Okay";
/// A member who plays for the team's place plays their attempts, up to so many levels in one go: the team tab, its
/// contest's tab, an open level of the board, its preview's Play and the start dialog's, past the introductions that
/// come on the way.
constexpr int kContestLevelsInOneGo = 5;
constexpr int kPressesIntoAContestLevel = 10;
constexpr double kContestStepPatience = 10;
constexpr const char* kTeamsTab = "BottomMenuHUDView/Teams";
constexpr const char* kTeamsScreen = "TeamCentralDialog";
constexpr const char* kContestTab = "TeamCentralDialog/Contest";
constexpr const char* kContestPreviewPlay = "TeamContestGamePreviewDialog/Play/Rect";
/// The contest tab's tutorial notes and the notices it explains the board with, which come over the board and its tab.
constexpr std::array kContestNotes{"Note/Next", "TeamConfirmationDialog/Green", "Okay", "Go"};
/// The team chest that the player's keys helped fill is claimed on its panel in the team's chat, and its reward taken.
constexpr const char* kChatTab = "TeamCentralDialog/Chat";
constexpr std::array kTeamChestButtons{"TeamChestRewardView/Collect", "TeamChestRewardView/Okay",
                                       "TeamChestRewardView/Claim", "TeamChestView/Claim"};
constexpr int kPressesToTheChest = 8;
/// A kill inside a pay-out path falls within so many frames of the path's first press.
constexpr int kPayoutKillFrames = 600;

constexpr const char* kStartDialogPlay = "LevelStartDialogLandscape/Play";
constexpr const char* kBoostTutorial = "LevelStartDialogLandscape/Part1";
constexpr const char* kBoostTutorialTap = "LevelStartDialogLandscape/BoostSpotlight/Tap";
constexpr const char* kQuestIcon = "QuestHUDIcon(Clone)/Button";
constexpr const char* kQuestClaim = "QuestListDialog/Claim/Button";
constexpr const char* kQuestInfoOkay = "QuestInfoDialog/Okay";
constexpr const char* kWheel = "VIPWheelView";
constexpr std::array kWheelButtons{"FreeSpin", "FreeExtraSpin", "Collect", "ExtraSpin"};
constexpr std::array kResultsViews{"GDTResultsView", "GDTRewardView"};
/// The ways into the tournament, and the buttons that take the player on into the day's room, the screen that comes
/// last first: the profile that the first entry asks for (a name typed, then Save), the rewards' tiers, the
/// requirements, the day's introduction, the tournament's dialog, the events tab's card and the tournament's own
/// introduction.
constexpr std::array kTournamentWaysIn{"GDTHUDIcon(Clone)/Button", "BottomMenuHUDView/Events"};
constexpr std::array kIntoTheDaysRoom{
    "UpdateProfileDialog/Save",  "ProfileView/Save",     "GDTRewardInfoView/Close", "GDTRequirementsView/Next",
    "GDTRequirementsView/Start", "GDTPopupDialog/Enter", "GDTDialog/Enter",         "GDTEventItemView/Enter",
    "GDTEventItemView/View",     "GDTFTUEView/Events",   "GDTFTUEView/Go"};
/// The tournament's own screens over the home that offer the way into the day.
constexpr std::array kTournamentScreens{"GDTEventItemView/Enter",    "GDTDialog/Enter", "GDTPopupDialog/Enter",
                                        "GDTRequirementsView/Start", "GDTFTUEView/Go",  "GDTFTUEView/Events"};
constexpr int kPressesIntoTheRoom = 12;
constexpr const char* kTournamentDialogClose = "GDTDialog/Close";
/// The tournament dialog's note that the judges are still scoring the round's day, under which its Enter opens nothing.
constexpr const char* kJudgesScoring = "GDTDialog/ResultsPending";
/// The buttons that take the player back into the day's room, once entered, from another room: the day's in the
/// tournament's dialog, and the events tab's card.
constexpr std::array kBackIntoTheDaysRoom{"GDTDialog/Enter", "GDTDialog/Edit", "GDTEventItemView/Enter",
                                          "GDTEventItemView/View"};
/// The tournament's currency in the HUD's counters: the counter in front, or its cell in the counters' dropdown.
constexpr std::array kTournamentCurrency{"WorldMapRootViewHUDCurrencyCellView_GDT(Clone)", "Dropdown/GDT/Rect"};
constexpr const char* kCurrencyDropdown = "EventCurrencies/CurrencyDropdown";
constexpr std::array kProfilePictures{"UpdateProfileDialog/ProfileAvatarItemView", "ProfileView/ProfileAvatarItemView"};
constexpr const char* kProfileSave = "UpdateProfileDialog/Save";
/// The profile's Save, and its name field, whose name the profile refuses with a note (too long, say) and keeps for
/// the player to mend.
constexpr std::array kProfileSaves{"UpdateProfileDialog/Save", "ProfileView/Save"};
constexpr std::array kProfileNameFields{"UpdateProfileDialog/Name", "ProfileView/Name"};
/// The events tab lists the tournament's card among the others, perhaps below them: a slow drag of so many frames
/// scrolls the list by up to that share of half the screen.
constexpr const char* kEventsList = "EventsView";
constexpr const char* kTournamentCard = "GDTEventItemView";
constexpr float kScrollReach = 0.6f;
constexpr int kScrollFrames = 30;
/// The results' own ways on: a press on the board moves its animation on, then Continue or Okay; the reward's Collect.
constexpr std::array kResultsButtons{"Collect", "Continue", "Okay", "Body"};

/// What the summary counts of each feature's pay-outs and of the presses and views on the way to them. Each is printed
/// even where the run never reached it, so that a miss shows.
constexpr std::array<std::pair<const char*, const char*>, 18> kMilestones{{
    {"quests", "claims"},
    {"quests", "pay-outs"},
    {"wheel", "wheels"},
    {"wheel", "spins"},
    {"wheel", "free spins"},
    {"wheel", "collects"},
    {"wheel", "closes before Collect"},
    {"wheel", "pay-outs"},
    {"tournament", "day results"},
    {"tournament", "finals rewards"},
    {"tournament", "finals reward collects"},
    {"tournament", "pay-outs"},
    {"match", "pay-outs"},
    {"team chat", "pay-outs"},
    {"team contest", "results"},
    {"team contest", "pay-outs"},
    {"mastery", "pay-outs"},
    {"season pass", "pay-outs"},
}};
/// The grants' sources by which the history names each feature's pay-outs.
constexpr std::array<std::pair<const char*, const char*>, 8> kPayoutSources{{
    {"Quest_", "quests"},
    {"vip_wheel", "wheel"},
    {"GDT_", "tournament"},
    {"PVP", "match"},
    {"TeamChest_", "team chat"},
    {"team_contest_", "team contest"},
    {"mastery_", "mastery"},
    {"Season Pass", "season pass"},
}};
/// The views that tell a pay-out is offered, as each comes in front.
constexpr std::array<std::tuple<const char*, const char*, const char*>, 4> kPayoutViews{{
    {"VIPWheelView", "wheel", "wheels"},
    {"GDTResultsView", "tournament", "day results"},
    {"GDTRewardView", "tournament", "finals rewards"},
    {"TeamContestResultStatsDialog", "team contest", "results"},
}};

std::string CountName(std::string_view feature, std::string_view what) {
    return Concat("reached: ", feature, ": ", what);
}

/// The tappable objects that answer to one of the names, under the view where one is given.
template <size_t N>
std::vector<Ref<GameObject>> Tappable(const std::array<const char*, N>& names, std::string_view under = {}) {
    std::vector<Ref<GameObject>> found;
    for (const Ref<GameObject>& object : TappableObjects()) {
        if (std::ranges::any_of(names, [&](const char* name) {
                return Driver::Matches(*object, under.empty() ? std::string(name) : Concat(under, "/", name));
            })) {
            found.push_back(object);
        }
    }
    return found;
}

Ref<GameObject> TappableOne(std::string_view name) {
    const Ref<GameObject> object = Driver::Find(name);
    return object && IsTappable(*object) ? object : Ref<GameObject>();
}

/// The home's play button where it takes a press. The note of the tournament's tutorial that points at it in the day's
/// room bears its name too, and comes later among the objects.
Ref<GameObject> PlayButton() {
    const std::vector<Ref<GameObject>> found = Tappable(std::array{"PlayLevel"});
    return found.empty() ? Ref<GameObject>() : found.front();
}

/// The gems that a button's label asks, grouped as the locale groups it; empty where it shows no number.
std::optional<int> PriceOn(const GameObject& button) {
    std::string digits;
    std::ranges::copy_if(Driver::Texts(button), std::back_inserter(digits),
                         [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() || digits.size() > 6 ? std::nullopt : std::optional(std::stoi(digits));
}

/// The tournament's icon where the HUD shows it, else the events tab; absent where neither takes a press.
Ref<GameObject> TournamentsWayIn() {
    const Ref<GameObject> icon = TappableOne(kTournamentWaysIn[0]);
    return icon ? icon : TappableOne(kTournamentWaysIn[1]);
}

bool AQuestWaitsForItsClaim() {
    return std::ranges::any_of(PlayerQuests::VisibleActiveQuests(), [](const Ptr<UserQuestProgressMessage>& quest) {
        return quest && quest->Complete() && !quest->Claimed;
    });
}

/// Whether a way into the day's room shows how much of the room's pictures have come, as it does while they download.
bool TheDaysRoomDownloading() {
    return std::ranges::any_of(Tappable(kIntoTheDaysRoom), [](const Ref<GameObject>& button) {
        return Driver::Texts(*button).find('%') != std::string::npos;
    });
}

/// Whether the tournament offers the player its room of the day, which they have not entered yet.
/// The events tab lists the tournament only once its introduction has been passed.
bool TournamentDayOffered() {
    GDTManager& manager = GDTManager::Instance();
    return manager.ActiveEvent() && IsReadyForNextExpansion(manager.UserEvent()) &&
           (TappableOne(kTournamentWaysIn[0]) || (manager.CanShowEventsTab() && TappableOne(kTournamentWaysIn[1])));
}

/// Whether the clock has ended the player's room of the day, their match or their round, whose results the backend
/// has yet to give: meanwhile the tournament's dialog still offers an Enter, which opens nothing.
bool TheResultsAreStillToCome() {
    const auto [round, match, room] = CurrentMessages(GDTManager::Instance().UserEvent());
    return (IsActive(room) && IsExpired(room)) || (IsActive(match) && IsExpired(match)) ||
           (IsActive(round) && IsExpired(round));
}

/// Whether one of the tournament's own screens over the home (its introduction, its dialog that the day's results go
/// on to, the events tab's card) offers the press that goes on into a day that the player may join.
bool TournamentDayAsked() {
    GDTManager& manager = GDTManager::Instance();
    return manager.ActiveEvent() && IsReadyForNextExpansion(manager.UserEvent()) &&
           !Tappable(kTournamentScreens).empty();
}

/// Where the player's match stands, for the trace: the player's score and place, and the score of the last place that
/// goes through, by the board as last fetched.
std::string TheMatchsStanding() {
    GDTManager& manager = GDTManager::Instance();
    const auto [round, match, room] = CurrentMessages(manager.UserEvent());
    const GDTMatchInfo* info = match ? GDTRoundInfos::Match(match->roundIndex, match->matchIndex) : nullptr;
    if (!info) {
        return "no match";
    }
    int line = 0;
    for (const Ptr<GDTLeaderboardEntryJson>& entry : manager.GetLeaderboardEntries(manager.CurrentMatchKey())) {
        if (entry && entry->displayRank == info->howManyAdvance) {
            line = entry->score;
        }
    }
    return Format("round {0} day {1}: score {2}, place {3}, the {4}th's score {5}", round->roundIndex,
                  room ? room->dayIndex : -1, GetMatchScore(match, GetBracket(round)), match->rank,
                  info->howManyAdvance, line);
}

/// The tournament's room of the day while the player decorates it.
Ptr<UserGDTExpansionMessage> TournamentRoomUnderWay() {
    GDTManager& manager = GDTManager::Instance();
    if (!manager.ActiveEvent()) {
        return nullptr;
    }
    const auto [round, match, room] = CurrentMessages(manager.UserEvent());
    return room && IsActive(room) && !IsExpired(room) ? room : nullptr;
}

} // namespace

const std::vector<Monkey::Action>& Monkey::PayoutActions() {
    static const std::vector<Action> actions{
        {"play a level", 8, &Monkey::LevelOffered, &Monkey::PlayALevel},
        {"play on", 12, &Monkey::InLevel, &Monkey::PlayOn},
        {"claim a quest", 30, &Monkey::QuestClaimable, &Monkey::ClaimAQuest},
        {"wheel", 150, &Monkey::WheelShows, &Monkey::TurnTheWheel},
        {"tournament day", 30, &Monkey::TournamentDayUnderWay, &Monkey::SeeTheDayToItsResults},
        {"tournament results", 60, &Monkey::TournamentResultsShow, &Monkey::PassTheResults},
        {"team chest's claim", 30, &Monkey::TeamChestClaimable, &Monkey::ClaimTheTeamChest},
        {"team contest's levels", 20, &Monkey::ContestLevelOpen, &Monkey::PlayTheContestsLevels},
        {"team contest's end", 20, &Monkey::ContestPlayedAndRunning, &Monkey::SeeTheContestToItsEnd},
    };
    return actions;
}

bool Monkey::LevelOffered() const {
    return AtHomeAtRest() && PlayButton();
}

/// Presses the home's play button and the start dialog's, as a player goes on with their levels.
void Monkey::PlayALevel() {
    _driver->TapAt(Driver::ScreenCentre(*PlayButton()));
    _driver->Advance(_random.Range(1.f, 2.f));
    if (const Ref<GameObject> play = TappableOne(kStartDialogPlay)) {
        _driver->TapAt(Driver::ScreenCentre(*play));
        _driver->Advance(_random.Range(1.f, 3.f));
    }
}

/// Plays the hinted moves of a level one after another, as a player who stays with it plays it out.
void Monkey::PlayOn() {
    for (int move = 0; move < kMovesPlayedOn && InLevel() && !PuzzleDriver::IsOver(); ++move) {
        PlayHintedMove();
    }
}

bool Monkey::QuestClaimable() const {
    return QuestClaimShows() || (AtHomeAtRest() && TappableOne(kQuestIcon) && AQuestWaitsForItsClaim());
}

bool Monkey::QuestClaimShows() const {
    return static_cast<bool>(TappableOne(kQuestClaim));
}

/// Opens the quests' list where it is not open, past its introduction the first time, and claims a quest that waits.
void Monkey::ClaimAQuest() {
    if (!TappableOne(kQuestClaim)) {
        _driver->TapAt(Driver::ScreenCentre(*TappableOne(kQuestIcon)));
        _driver->Advance(_random.Range(1.f, 2.f));
    }
    if (const Ref<GameObject> okay = TappableOne(kQuestInfoOkay)) {
        _driver->TapAt(Driver::ScreenCentre(*okay));
        _driver->Advance(_random.Range(1.f, 2.f));
    }
    const Ref<GameObject> claim = TappableOne(kQuestClaim);
    if (!claim) {
        return;
    }
    Reached("quests", "claims");
    Doing("the quest's Claim");
    _driver->TapAt(Driver::ScreenCentre(*claim));
    _driver->Advance(_random.Range(0.5f, 2.f));
}

bool Monkey::WheelShows() const {
    return !Tappable(kWheelButtons, kWheel).empty();
}

/// Spins the wheel after a win, its free spin when it offers one, and collects; or, now and then, takes a spin for gems
/// or closes the game between a spin and its Collect.
void Monkey::TurnTheWheel() {
    const std::vector<Ref<GameObject>> buttons = Tappable(kWheelButtons, kWheel);
    const auto named = [&](const char* name) {
        const auto found = std::ranges::find_if(
            buttons, [&](const Ref<GameObject>& button) { return ReplaceAll(button->Name(), "(Clone)", "") == name; });
        return found == buttons.end() ? Ref<GameObject>() : *found;
    };
    // A player new to the wheel is offered a free spin on the upgraded wheel after the first, and waits for it rather
    // than collecting what the first spin won; what the free spin won is collected or closed on at once.
    const bool firstWheel = !HasCompletedTutorial(Tutorials::VIPWheel);
    Ref<GameObject> press;
    if ((press = named("FreeSpin"))) {
        Reached("wheel", "spins");
    } else if ((press = named("FreeExtraSpin"))) {
        // Counted among the free spins once it has turned, whichever press took it.
    } else if (firstWheel && named("Collect") && TakeTheFirstWheelsFreeSpin()) {
        return CollectOrClose();
    } else if (named("Collect") && ClosesBeforeThisCollect()) {
        return CloseBeforeCollect();
    } else if ((press = named("ExtraSpin")) && _random.Next(kExtraSpinEvery) == 0) {
        Reached("wheel", "spins");
    } else if ((press = named("Collect"))) {
        Reached("wheel", "collects");
    }
    if (!press) {
        return;
    }
    Doing(Concat("the wheel's ", press->Name()));
    _driver->TapAt(Driver::ScreenCentre(*press));
    // A player watches the wheel turn, and what it offers next.
    _driver->Advance(0.5);
    (void)_driver->TryWaitUntil([] { return !Driver::Find(kWheel) || !Tappable(kWheelButtons, kWheel).empty(); },
                                kWheelPatience);
    _driver->Advance(_random.Range(0.2f, 1.f));
    if (firstWheel && ReplaceAll(press->Name(), "(Clone)", "") == "FreeSpin" && TakeTheFirstWheelsFreeSpin()) {
        CollectOrClose();
    }
}

/// In a player's first wheel, after its first spin: waits for the upgraded wheel's free spin, which the wheel offers
/// once it has upgraded, and takes it, as a player whom the wheel's tutorial shows it does; false where it never came.
bool Monkey::TakeTheFirstWheelsFreeSpin() {
    const auto freeSpin = [] { return Tappable(std::array{"FreeExtraSpin"}, kWheel); };
    if (!_driver->TryWaitUntil([&] { return !Driver::Find(kWheel) || !freeSpin().empty(); }, kWheelPatience) ||
        freeSpin().empty()) {
        return false;
    }
    Doing("the first wheel's free spin");
    _driver->TapAt(Driver::ScreenCentre(*freeSpin().front()));
    _driver->Advance(0.5);
    (void)_driver->TryWaitUntil(
        [] { return !Driver::Find(kWheel) || !Tappable(std::array{"Collect"}, kWheel).empty(); }, kWheelPatience);
    _driver->Advance(_random.Range(0.2f, 1.f));
    return true;
}

/// The wheel's Collect once its spins are over, pressed or, where it is the wheel's turn, closed on instead.
void Monkey::CollectOrClose() {
    const std::vector<Ref<GameObject>> collects = Tappable(std::array{"Collect"}, kWheel);
    if (collects.empty()) {
        return;
    }
    const Ref<GameObject>& collect = collects.front();
    if (ClosesBeforeThisCollect()) {
        return CloseBeforeCollect();
    }
    Reached("wheel", "collects");
    Doing(Concat("the wheel's ", collect->Name()));
    _driver->TapAt(Driver::ScreenCentre(*collect));
    _driver->Advance(0.5);
    (void)_driver->TryWaitUntil([] { return !Driver::Find(kWheel); }, kWheelPatience);
    _driver->Advance(_random.Range(0.2f, 1.f));
}

/// Whether the Collect that the wheel offers now is closed on rather than pressed: never a run's first, always the one
/// after it, and one in kCloseBeforeCollectEvery from then on.
bool Monkey::ClosesBeforeThisCollect() {
    const auto count = [&](const char* what) {
        const auto found = _report.counts.find(CountName("wheel", what));
        return found == _report.counts.end() ? 0 : found->second;
    };
    const bool drawn = _random.Next(kCloseBeforeCollectEvery) == 0;
    return count("collects") > 0 && (count("closes before Collect") == 0 || drawn);
}

/// Closes the game as a player does while the wheel waits for its Collect after a spin; the relaunched game has kept
/// the tickets that the spin won.
void Monkey::CloseBeforeCollect() {
    Reached("wheel", "closes before Collect");
    Doing("a close between the wheel's spin and its Collect");
    const int held = VIPManager::Instance().Tickets();
    _cutShort = Before(CutShort::Inside::Claim);
    _cutShort->feature = "wheel";
    NoteTheClockForTheRelaunch();
    _driver.reset();
    Engine::Shutdown();
    Launch();
    if (!GameState::IsInitialized()) {
        return;
    }
    if (const int tickets = VIPManager::Instance().Tickets(); tickets < held) {
        Note(Format("a close between the wheel's spin and its Collect lost its prize: {0} tickets became {1}", held,
                    tickets));
    }
}

/// A player who stays with the tournament does so while the backend can be reached, which each day's entry needs: one
/// whom the tournament's dialog told so comes back once the game is signed in to it again. One whose day has ended
/// comes back for its results by the tournament's icon.
bool Monkey::TournamentDayUnderWay() const {
    return !Network::IsCutOff() && IGDTAPI::Instance().IsEnabled() &&
           ((AtHomeAtRest() && (TournamentRoomUnderWay() || TournamentDayOffered() ||
                                (TheResultsAreStillToCome() && TappableOne(kTournamentWaysIn[0])))) ||
            TournamentDayAsked());
}

// TODO(soak-claims): whether every long run enters and finishes every day of a round in time for the finals is not
// shown yet; a HUD once seen put away in the day's room after a match's Start (seed 471 of 20,000 actions, action
// 1483) no longer replays and is not traced.
/// Goes into the tournament's room of the day by the tournament's own buttons, as a player joins the day: the day's
/// introduction where it shows, else the tournament's icon or the events tab, and on through its dialogs; false where
/// the judges were still scoring the round's day, which is come back to later.
bool Monkey::EnterTheTournamentsDay() {
    if (Tappable(kIntoTheDaysRoom).empty() && TournamentDayOffered()) {
        _driver->TapAt(Driver::ScreenCentre(*TournamentsWayIn()));
        _driver->Advance(_random.Range(1.f, 2.f));
    }
    bool savePressed = false;
    for (int press = 0; press < kPressesIntoTheRoom && !TournamentRoomUnderWay(); ++press) {
        if (AnswerANetworkError()) {
            continue;
        }
        // The tournament's icon shows the last day's results first where they are still to be seen: a player goes on
        // through them to the tournament's dialog and its Enter.
        if (PassTheResultsInFront()) {
            continue;
        }
        if (TheResultsAreStillToCome()) {
            // Asked for a little while ago and still not in, they are being judged: the day is come back to later.
            if (ResultsAskedOfLate()) {
                Doing("the day put off while its results are still to come");
                return false;
            }
            if (AskForTheResults()) {
                continue;
            }
        }
        if (std::exchange(savePressed, false) && MendARefusedName()) {
            continue;
        }
        if (TypeIntoAField()) {
            continue;
        }
        // A dialog on its way takes its presses once it has come in; so do the results that an Enter brings first.
        (void)_driver->TryWaitUntil(
            [this] {
                return !Tappable(kIntoTheDaysRoom).empty() || TournamentRoomUnderWay() || TournamentResultsShow();
            },
            kRoomPatience);
        if (TournamentResultsShow()) {
            continue;
        }
        // The profile that the first entry asks for saves once something in it has changed: a name, or a picture.
        if (const std::vector<Ref<GameObject>> pictures = Tappable(kProfilePictures);
            !pictures.empty() && !TappableOne(kProfileSave)) {
            _driver->TapAt(
                Driver::ScreenCentre(*pictures[static_cast<size_t>(_random.Next(static_cast<int>(pictures.size())))]));
            _driver->Advance(_random.Range(0.5f, 1.f));
            continue;
        }
        // While the judges score the round's day, the dialog's Enter opens nothing: a player closes the dialog and
        // comes back later rather than pressing it again and again.
        if (Driver::Shown(kJudgesScoring) && TappableOne(kTournamentDialogClose)) {
            ++_report.counts["tournament dialogs closed while judged"];
            Doing("the dialog closed while the judges score");
            _driver->TapAt(Driver::ScreenCentre(*TappableOne(kTournamentDialogClose)));
            _driver->Advance(_random.Range(1.f, 2.f));
            return false;
        }
        const std::vector<Ref<GameObject>> buttons = Tappable(kIntoTheDaysRoom);
        if (buttons.empty() && ScrollToTheTournamentsCard()) {
            continue;
        }
        // Back at home after a dialog that said the backend could not be reached, the player tries the way in again.
        if (buttons.empty() && AtHomeAtRest() && TournamentDayOffered()) {
            _driver->TapAt(Driver::ScreenCentre(*TournamentsWayIn()));
            _driver->Advance(_random.Range(1.f, 2.f));
            continue;
        }
        if (buttons.empty()) {
            return true;
        }
        // The screens come one over another, and the list runs from the last to come to the first: a press goes to
        // the one on top, not to a dialog beneath it.
        const auto next = std::ranges::find_if(kIntoTheDaysRoom,
                                               [](const char* name) { return !Tappable(std::array{name}).empty(); });
        savePressed =
            std::ranges::any_of(kProfileSaves, [&](const char* save) { return save == std::string_view(*next); });
        Doing(Concat("the way into the day's room by ", *next));
        _driver->TapAt(Driver::ScreenCentre(*Tappable(std::array{*next}).front()));
        _driver->Advance(_random.Range(1.5f, 3.f));
        // The day's room comes once its pictures are in, which its Enter counts up in per cent meanwhile: a player
        // watches it rather than pressing it again, which would start the count over.
        (void)_driver->TryWaitUntil([] { return !TheDaysRoomDownloading(); }, kRoomDownloadPatience);
    }
    return true;
}

/// While the last day's results are still to come, closes the tournament's dialog, whose Enter opens nothing
/// meanwhile, and presses the tournament's icon, which asks the backend for them and shows them once they are in, as a
/// player does who finds the Enter dead; false where neither the dialog's Close nor the icon takes a press.
bool Monkey::AskForTheResults() {
    const Ref<GameObject> press = TappableOne(kTournamentDialogClose) ? TappableOne(kTournamentDialogClose)
                                  : AtHomeAtRest()                    ? TappableOne(kTournamentWaysIn[0])
                                                                      : Ref<GameObject>();
    if (!press) {
        return false;
    }
    _resultsAskedAt = _action;
    ++_report.counts["tournament results asked for"];
    Doing(Concat("the results asked for by ", press->Name()));
    _driver->TapAt(Driver::ScreenCentre(*press));
    _driver->Advance(_random.Range(1.f, 2.f));
    (void)_driver->TryWaitUntil([this] { return !TheResultsAreStillToCome() || TournamentResultsShow(); },
                                kRoomPatience);
    // The note that the results are still being judged is put away as a player does, for the icon to be pressed again.
    if (!TournamentResultsShow() && !AtHomeAtRest() && Tappable(kIntoTheDaysRoom).empty()) {
        CheckWayOut();
    }
    return true;
}

/// Whether the results were asked for within the last few actions: while they are judged, asking again at every
/// action would only wait out the same answer each time.
bool Monkey::ResultsAskedOfLate() const {
    return _resultsAskedAt && _action - *_resultsAskedAt < kResultsAskedAgainAfter;
}

/// Erases the name that the profile refused at its Save, as a player who reads its note clears the field to type a
/// shorter one; false where the profile's field holds no such name.
bool Monkey::MendARefusedName() {
    for (const Ref<InputField>& field : FindObjectsOfType<InputField>()) {
        if (!field || !IsTappable(*field->GetGameObject()) ||
            std::ranges::none_of(kProfileNameFields,
                                 [&](const char* name) { return Driver::Matches(*field->GetGameObject(), name); })) {
            continue;
        }
        const std::string name(Unicode::Trim(field->GetText()));
        if (name.empty() || !ProfileManager::Instance().CheckName(name)) {
            continue;
        }
        ++_report.counts["refused names mended"];
        _driver->TapAt(Driver::ScreenCentre(*field->GetGameObject()));
        Input::InjectKey(Key::SelectAll);
        Input::InjectKey(Key::Backspace);
        _driver->Advance(_random.Range(0.5f, 1.f));
        return true;
    }
    return false;
}

/// Brings the tournament's card in the events tab up into view, as a finger scrolls the list to it; false where the
/// tab is not open or holds no such card.
bool Monkey::ScrollToTheTournamentsCard() {
    const Ref<GameObject> list = Driver::Find(kEventsList);
    const Ref<GameObject> card = Driver::Find(kTournamentCard);
    if (!list || !card) {
        return false;
    }
    const Vec2 centre = Driver::ScreenCentre(*list);
    const float reach = std::abs(centre.y) * kScrollReach;
    const float offset = std::clamp(Driver::ScreenCentre(*card).y - centre.y, -reach, reach);
    _driver->Drag({centre.x, centre.y + offset}, centre, kScrollFrames);
    _driver->Advance(_random.Range(1.f, 1.5f));
    return true;
}

/// Buys the open cells of the day's room that its currency pays for, one after another, as a player who plays to
/// place spends what each level brought.
void Monkey::DecorateTheDaysRoom() {
    for (int cell = 0; cell < kMostCellsARoom && AtHomeAtRest(kNotesLetThrough); ++cell) {
        std::vector<Ref<CellBehaviour>> open;
        for (const Ref<CellBehaviour>& candidate : HomeController::Instance()->RoomCells().Cells()) {
            if (candidate && candidate->Cell() && !Completed(*candidate->Cell()) && candidate->CTAShowing() &&
                UserCells().CanCompleteCell(candidate->Cell()->id, false)) {
                open.push_back(candidate);
            }
        }
        if (open.empty()) {
            return;
        }
        DecorateCell(open[static_cast<size_t>(_random.Next(static_cast<int>(open.size())))]);
    }
}

/// Whether the home shows the day's room, which the player may have left for another, such as a match's.
bool Monkey::InTheDaysRoom() const {
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<UserGDTExpansionMessage> room = TournamentRoomUnderWay();
    return home && room && home->ActiveExpansion() && home->ActiveExpansion()->id == room->expansionId;
}

/// Goes back from another room into the day's, as a player does by the tournament's icon or the events tab's card and
/// the day's Enter in the tournament's dialog; the dialog that says the backend could not be reached is closed and the
/// way tried again.
void Monkey::GoBackIntoTheDaysRoom() {
    // The HUD that brings the tournament's icon comes back a moment after the home does.
    (void)_driver->TryWaitUntil([] { return static_cast<bool>(TournamentsWayIn()); }, kNotesPatience);
    for (int press = 0; press < kPressesIntoTheRoom && !(InTheDaysRoom() && AtHomeAtRest(kNotesLetThrough)); ++press) {
        if (AnswerANetworkError() || PassTheResultsInFront()) {
            continue;
        }
        const std::vector<Ref<GameObject>> buttons = Tappable(kBackIntoTheDaysRoom);
        if (!buttons.empty()) {
            Doing("the way back into the day's room");
            _driver->TapAt(Driver::ScreenCentre(*buttons.front()));
        } else if (AtHomeAtRest(kNotesLetThrough) && TournamentsWayIn()) {
            Doing(Concat("the way back by ", TournamentsWayIn()->Name()));
            _driver->TapAt(Driver::ScreenCentre(*TournamentsWayIn()));
        } else if (!PressTheTournamentsCurrency() && !ScrollToTheTournamentsCard()) {
            Doing(Concat("no way back from ", Whereabouts()));
            CheckWayOut();
            return;
        }
        _driver->Advance(_random.Range(1.f, 2.f));
        (void)_driver->TryWaitUntil(
            [this] {
                return (InTheDaysRoom() && AtHomeAtRest(kNotesLetThrough)) || !Tappable(kBackIntoTheDaysRoom).empty();
            },
            kRoomPatience);
    }
}

/// Presses the tournament's currency among the HUD's counters, which leads to the tournament as its icon does, opening
/// the counters' dropdown first where another currency is in front: the way back that a player finds once the icon has
/// lost its place on a full rail and the bottom menu has no events tab. False where the HUD shows no such currency.
bool Monkey::PressTheTournamentsCurrency() {
    if (Tappable(kTournamentCurrency).empty()) {
        const Ref<GameObject> dropdown = TappableOne(kCurrencyDropdown);
        if (!dropdown) {
            return false;
        }
        _driver->TapAt(Driver::ScreenCentre(*dropdown));
        _driver->Advance(_random.Range(0.5f, 1.f));
    }
    const std::vector<Ref<GameObject>> currency = Tappable(kTournamentCurrency);
    if (currency.empty()) {
        return false;
    }
    ++_report.counts["tournament rooms gone back to by the currency"];
    Doing("the way back by the tournament's currency");
    _driver->TapAt(Driver::ScreenCentre(*currency.front()));
    return true;
}

/// The home's play button, where a player in the day's room can press it: the pickups that a level's end brings to the
/// room and their notes let presses through.
bool Monkey::TheDaysLevelOffered() const {
    return AtHomeAtRest(kNotesLetThrough) && PlayButton();
}

/// Whether the day's room has a cell left to buy, by its own record, which holds in a level as at home.
bool Monkey::TheDaysRoomIsOpen() const {
    const Ptr<UserGDTExpansionMessage> room = TournamentRoomUnderWay();
    const Ptr<ExpansionMessage> expansion = room ? App::Context()->GetExpansion(room->expansionId) : nullptr;
    return expansion && std::ranges::any_of(Cells(*expansion), [](const auto& entry) {
               return entry.second && !Completed(*entry.second);
           });
}

/// Goes into the next level from home, by the play button and the start dialog's Play, pressed once the dialog has come
/// in and settled as a finger waits for it, and waits for the level to load; false where it did not.
bool Monkey::StartTheDaysLevel() {
    _driver->TapAt(Driver::ScreenCentre(*PlayButton()));
    (void)_driver->TryWaitUntil([] { return static_cast<bool>(TappableOne(kStartDialogPlay)); }, kNotesPatience);
    _driver->Advance(_random.Range(1.f, 2.f));
    // A boost that the player has never used is spotlit in the dialog, with a note that asks for a tap on it, and
    // holds every other press of the dialog, its Play's too, until it is tapped: a player taps it, then presses Play.
    if (Driver::Shown(kBoostTutorial)) {
        if (const Ref<GameObject> boost = TappableOne(kBoostTutorialTap)) {
            ++_report.counts["boosts' notes passed"];
            Doing("the boost's note passed");
            _driver->TapAt(Driver::ScreenCentre(*boost));
            (void)_driver->TryWaitUntil([] { return !Driver::Shown(kBoostTutorial); }, kNotesPatience);
            _driver->Advance(_random.Range(0.5f, 1.f));
        }
    }
    const Ref<GameObject> play = TappableOne(kStartDialogPlay);
    if (!play) {
        return false;
    }
    Doing("the day's level");
    _driver->TapAt(Driver::ScreenCentre(*play));
    return _driver->TryWaitUntil([this] { return InLevel(); }, kLevelStartPatience);
}

/// Plays the level out on the board's suggested moves, past its tutorial's dialogs and the note on the first VIP
/// ticket, and where its moves run out, goes on with moves bought for the gems held, as a player who needs the level's
/// win for the day's room does.
void Monkey::PlayTheLevelOut() {
    int bought = 0;
    for (int move = 0; move < kMovesALevelAtMost && InLevel(); ++move) {
        if (PuzzleDriver::WaitsForTutorialDialog()) {
            PuzzleDriver(*_driver).CloseTutorialDialog();
        } else if (PuzzleDriver::WaitsForVIPNote()) {
            PuzzleDriver(*_driver).CloseVIPNote();
        } else if (!PuzzleDriver::IsOver()) {
            PlayHintedMove();
        } else if (bought < kMovesBoughtALevel && BuyMovesWithGemsHeld()) {
            ++bought;
        } else {
            return;
        }
    }
}

/// Takes the moves that the end of a level's moves offers, where the gems held pay for them; false where they do not,
/// as after a win, or the offer never came.
bool Monkey::BuyMovesWithGemsHeld() {
    if (GameController::Instance().Flow().IsWonOrLost()) {
        return false;
    }
    (void)_driver->TryWaitUntil([] { return static_cast<bool>(TappableOne(kMovesOffer)); }, kNotesPatience);
    const Ref<GameObject> buy = TappableOne(kMovesOffer);
    const std::optional<int> price = buy ? PriceOn(*buy) : std::nullopt;
    if (!price || UserWallet().Gems() < *price) {
        return false;
    }
    ++_report.counts["tournament moves bought"];
    Doing("the moves bought for gems");
    _driver->TapAt(Driver::ScreenCentre(*buy));
    return _driver->TryWaitUntil([this] { return !InLevel() || !PuzzleDriver::IsOver(); }, kNotesPatience);
}

/// Refills the lives for gems held, by the play button and the shop of lives that it opens; false where the shop did
/// not refill them.
bool Monkey::RefillLivesWithGemsHeld() {
    _driver->TapAt(Driver::ScreenCentre(*PlayButton()));
    (void)_driver->TryWaitUntil([] { return static_cast<bool>(TappableOne(kLivesRefill)); }, kNotesPatience);
    const Ref<GameObject> refill = TappableOne(kLivesRefill);
    const std::optional<int> price = refill ? PriceOn(*refill) : std::nullopt;
    if (price && UserWallet().Gems() >= *price) {
        ++_report.counts["tournament lives refilled"];
        Doing("the lives refilled for gems");
        _driver->TapAt(Driver::ScreenCentre(*refill));
        (void)_driver->TryWaitUntil([] { return UserLives().Energy() > 0; }, kNotesPatience);
    }
    CheckWayOut();
    return UserLives().Energy() > 0;
}

/// Plays the day's levels with the board's suggested moves and spends their currency on the room's cells, until the
/// room is finished, as a player who plays to place in the top ten does; out of lives, waits for the next while the
/// room has time left, and else refills them for gems.
void Monkey::PlayTheDay(int life) {
    for (int level = 0; level < kTournamentLevelsADay && _life == life && TournamentRoomUnderWay(); ++level) {
        // A level that the last one's end went on to, as the upright layout's start of the next level does, is
        // played as the day's.
        if (InLevel()) {
            PlayTheLevelOut();
        }
        // What the day's entry, a cell or the last level left in front (the room's host with a word, a note) is passed
        // as a player passes it, rather than taken for the end of the day.
        if (!AtHomeAtRest(kNotesLetThrough)) {
            CheckWayOut();
        }
        if (_life != life || Application::IsQuitting() || !TournamentRoomUnderWay()) {
            return Doing("the day's room gone");
        }
        // A match's room or the room list may have taken the player elsewhere since the day was entered.
        if (!InTheDaysRoom()) {
            ++_report.counts["tournament rooms gone back to"];
            GoBackIntoTheDaysRoom();
        }
        if (_life != life || !InTheDaysRoom()) {
            return Doing(Concat("the day's room not gone back to, at ", Whereabouts()));
        }
        DecorateTheDaysRoom();
        // What the cells and the level paid flies to the HUD and goes by itself: a player lets it land.
        (void)_driver->TryWaitUntil([this] { return AtHomeAtRest(kNotesLetThrough); }, kNotesPatience);
        if (!AtHomeAtRest(kNotesLetThrough)) {
            CheckWayOut();
        }
        if (_life != life || Application::IsQuitting()) {
            return;
        }
        if (!TheDaysRoomIsOpen()) {
            return Doing("the day's room finished");
        }
        // A dialog that came in after the way out had found the home at rest (the room's host with a word, one of the
        // home's popups) is passed at the next go.
        if (!AtHomeAtRest(kNotesLetThrough)) {
            Doing("the day's room with something in front");
            continue;
        }
        // A feature's first showing that comes over the home meanwhile holds the play button until it is answered: a
        // note at the events tab, for one, until the tab is pressed.
        if (!_driver->TryWaitUntil([this] { return TheDaysLevelOffered(); }, kNotesPatience)) {
            if (const Ref<GameObject> tab = PointedEventsTab()) {
                _driver->TapAt(Driver::ScreenCentre(*tab));
                _driver->Advance(_random.Range(1.f, 2.f));
            }
            CheckWayOut();
        }
        if (_life != life || !_driver->TryWaitUntil([this] { return TheDaysLevelOffered(); }, kNotesPatience)) {
            return Doing("the day's room left with no level offered");
        }
        PlayerLives& lives = UserLives();
        if (!lives.IsInfiniteEnergy() && lives.Energy() == 0) {
            const int64_t nextLife = Clock::UnixSeconds() + lives.TimeUntilNextEnergy() + 1;
            if (nextLife + kLifeWaitMargin < EndTime(TournamentRoomUnderWay())) {
                Clock::Simulate(nextLife);
                _driver->Advance(1);
            } else if (!RefillLivesWithGemsHeld()) {
                return Doing("the day's room left with no lives");
            }
            (void)_driver->TryWaitUntil([this] { return TheDaysLevelOffered(); }, kNotesPatience);
            if (!TheDaysLevelOffered()) {
                return Doing("the day's room left with no level offered after the lives");
            }
        }
        if (!StartTheDaysLevel()) {
            Doing(Concat("the day's level not started, at ", Whereabouts()));
            CheckWayOut();
            continue;
        }
        ++_report.counts["tournament levels"];
        PlayTheLevelOut();
        CheckWayOut();
    }
}

/// Stays with the tournament as a player who wants its finals does: plays each day's room through, lets the clock run
/// to the room's end and a little past the pause that follows it, where the home shows the day's results, goes on
/// through them, and enters the next day's room, round after round, to the finals and their reward. A room left open
/// while it has time is come back to later, as a player puts the game down for a while. It stops where the player is
/// out of the tournament, or where the game goes elsewhere.
void Monkey::SeeTheDayToItsResults() {
    const int life = _life;
    for (int day = 0; day < kTournamentDaysAtMost && _life == life; ++day) {
        if (!TournamentRoomUnderWay()) {
            if (!TournamentDayUnderWay() && Tappable(kIntoTheDaysRoom).empty()) {
                return;
            }
            if (!EnterTheTournamentsDay()) {
                return;
            }
            (void)_driver->TryWaitUntil([this] { return AtHomeAtRest(); }, kRoomPatience);
            const bool entered = static_cast<bool>(TournamentRoomUnderWay());
            ++_report.counts[entered ? "tournament days entered" : "tournament days not entered"];
            if (!entered) {
                Doing("the day not entered");
            }
        }
        PlayTheDay(life);
        const Ptr<UserGDTExpansionMessage> room = _life == life ? TournamentRoomUnderWay() : nullptr;
        if (!room) {
            return;
        }
        const int64_t end = EndTime(room);
        const bool open = TheDaysRoomIsOpen();
        if (open && Clock::UnixSeconds() + kTimeForItsLastLevels < end) {
            ++_report.counts["tournament days put off"];
            return Doing("the day put off");
        }
        ++_report.counts[open ? "tournament days left open" : "tournament days finished"];
        Doing(Concat("the day ended at ", TheMatchsStanding()));
        Clock::Simulate(end + GDTManager::kExpansionDowntime + _random.Range(1, kResultsLateByAtMost));
        _driver->Advance(_random.Range(2.f, 5.f));
        (void)PassTheResultsInFront();
        if (_life != life) {
            return;
        }
        Doing(Concat("the day judged at ", TheMatchsStanding()));
        CheckWayOut();
    }
}

bool Monkey::PlaysATournament() const {
    if (!GameState::IsInitialized()) {
        return false;
    }
    const GDTBracket bracket = CurrentBracket(GDTManager::Instance().UserEvent());
    return bracket != GDTBracket::None && bracket != GDTBracket::Eliminated;
}

std::optional<int64_t> Monkey::BackForTheTournamentsDay() const {
    const Ptr<GDTEventMessage> event = PlaysATournament() ? GDTManager::Instance().ActiveEvent() : nullptr;
    if (!event) {
        return std::nullopt;
    }
    const int64_t today = DayIndex(event);
    const auto joinBy = [&](int64_t day) {
        return StartTime(event) + day * GDTManager::kDaySeconds + GDTManager::kExpansionLength -
               GDTManager::kExpansionJoinCutoff;
    };
    // The day's room, once entered, is played until it closes; one not entered yet may be joined until an hour before.
    const Ptr<UserGDTExpansionMessage> room = TournamentRoomUnderWay();
    const int64_t deadline = room && TheDaysRoomIsOpen() ? EndTime(room) : joinBy(today);
    const int64_t now = Clock::UnixSeconds();
    for (const int64_t back : {deadline - kTimeForTheDaysRoom, deadline - kTimeForItsLastLevels}) {
        if (back > now) {
            return back;
        }
    }
    return std::max(now, joinBy(today + 1) - kTimeForTheDaysRoom);
}

/// A kill or a close takes the player out of the game for a moment, not for days: one who plays a tournament's round
/// reopens the game at the clock the run had and goes on with the round.
void Monkey::NoteTheClockForTheRelaunch() {
    _relaunchAt = _options.everyFeature && PlaysATournament() ? std::optional(Clock::UnixSeconds()) : std::nullopt;
}

bool Monkey::TournamentResultsShow() const {
    return std::ranges::any_of(kResultsViews,
                               [](const char* view) { return !Tappable(kResultsButtons, view).empty(); });
}

/// Goes on through the day's results or the finals' reward that stand in front, to their end; false where none does.
bool Monkey::PassTheResultsInFront() {
    if (!TournamentResultsShow()) {
        return false;
    }
    for (int press = 0; press < kResultsPressesAtMost && TournamentResultsShow(); ++press) {
        PassTheResults();
    }
    return true;
}

/// Goes on through the results of the day, or the finals' reward, by their own buttons.
void Monkey::PassTheResults() {
    std::vector<Ref<GameObject>> buttons;
    for (const char* view : kResultsViews) {
        std::ranges::copy(Tappable(kResultsButtons, view), std::back_inserter(buttons));
    }
    // The last is the one on top, under the view that came last.
    const Ref<GameObject> press = buttons.back();
    if (Driver::Matches(*press, "GDTRewardView/Collect")) {
        Reached("tournament", "finals reward collects");
    }
    Doing(Concat("the tournament's ", press->Name()));
    _driver->TapAt(Driver::ScreenCentre(*press));
    _driver->Advance(_random.Range(0.5f, 2.f));
}

/// The team's screens need the backend and its live connection, without which the Teams tab only says that the
/// network failed: a player who has seen that comes back once it is up.
bool TeamsReachable() {
    return !Network::IsCutOff() && Locate<WebSocketManager>().IsConnected();
}

/// The team's screens need the backend: a player who has seen that it cannot be reached comes back once it can.
bool Monkey::TeamChestClaimable() const {
    if (!AtHomeAtRest() || !TeamsReachable() || !PlayerTeam::Team() || !TappableOne(kTeamsTab)) {
        return false;
    }
    return std::ranges::any_of(TeamChestManager::TeamChestEvents(),
                               [](const Ptr<TeamChestEventMessage>& event) { return event && CanBeClaimed(*event); });
}

/// Presses the Teams tab and waits for the team's screen, which asks the backend for the team before it comes; the
/// home is given back where the answer failed.
void OpenTheTeamsScreen(Driver& driver) {
    driver.TapAt(Driver::ScreenCentre(*TappableOne(kTeamsTab)));
    (void)driver.TryWaitUntil([] { return static_cast<bool>(Driver::Find(kTeamsScreen)) || !TappableOne(kTeamsTab); },
                              Tracker::ApiTimeout + 1.0);
}

/// Goes to the team's chat, where the chest that the team filled shows its Claim, claims it and takes its reward.
void Monkey::ClaimTheTeamChest() {
    OpenTheTeamsScreen(*_driver);
    _driver->Advance(_random.Range(0.5f, 1.5f));
    for (int press = 0; press < kPressesToTheChest; ++press) {
        if (AnswerANetworkError()) {
            continue;
        }
        // The reward's view comes over the chest's panel, and the list runs from the one on top.
        Ref<GameObject> next;
        for (const char* name : kTeamChestButtons) {
            if ((next = TappableOne(name))) {
                break;
            }
        }
        if (!next) {
            next = TappableOne(kChatTab);
        }
        if (!next) {
            return;
        }
        Doing(Concat("the team chest's ", next->Name()));
        _driver->TapAt(Driver::ScreenCentre(*next));
        _driver->Advance(_random.Range(1.f, 2.f));
    }
}

/// A level of the running contest's board that the player may take, where its preview offers Play: unlocked, nobody on
/// it, and not yet won, or won and filling up to its most flags in bonus mode.
bool ContestLevelIsOpen(const TeamContest& contest, int index) {
    if (!contest.IsLevelUnlocked(index) || !contest.ActiveAttemptsForLevel(index).empty()) {
        return false;
    }
    return !contest.IsLevelComplete(index) ||
           (contest.IsBonusMode() && contest.GetFlagsForLevel(index) < contest.GetMaxFlagsForLevel(index));
}

/// The presses that take the player on towards a contest's level, the nearest first: the start dialog's Play, the
/// level preview's, the notes and notices that the contest's tab lays over its board, the board's open levels, and the
/// contest's tab; empty where none shows.
std::vector<Ref<GameObject>> NextContestStep() {
    for (const char* name : {kStartDialogPlay, kContestPreviewPlay}) {
        if (const Ref<GameObject> play = TappableOne(name)) {
            return {play};
        }
    }
    if (const std::vector<Ref<GameObject>> notes = Tappable(kContestNotes); !notes.empty()) {
        return {notes.back()};
    }
    std::vector<Ref<GameObject>> open;
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current()) {
        for (const Ref<TeamContestNodeView>& node : FindObjectsOfType<TeamContestNodeView>()) {
            if (node && IsTappable(*node->GetGameObject()) && ContestLevelIsOpen(*contest, node->Index())) {
                open.push_back(node->GetGameObject());
            }
        }
    }
    if (!open.empty()) {
        return open;
    }
    if (const Ref<GameObject> tab = TappableOne(kContestTab)) {
        return {tab};
    }
    return {};
}

bool Monkey::ContestLevelOpen() const {
    if (!AtHomeAtRest() || !TeamsReachable() || !PlayerTeam::Team() || !TappableOne(kTeamsTab)) {
        return false;
    }
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest || contest->State() != TeamContestState::Active || contest->GetMyRemainingAttempts() <= 0) {
        return false;
    }
    for (int index = 0; index < TeamContest::LevelCount; ++index) {
        if (ContestLevelIsOpen(*contest, index)) {
            return true;
        }
    }
    return false;
}

/// Plays the contest's levels, one attempt after another, as a member who plays for the team's place does: a place pays
/// only to a member who made attempts.
void Monkey::PlayTheContestsLevels() {
    const int life = _life;
    for (int level = 0; level < kContestLevelsInOneGo && _life == life && ContestLevelOpen(); ++level) {
        if (!PlayAContestLevel()) {
            return;
        }
        CheckWayOut();
    }
}

/// Goes from home to an open level of the contest's board and plays it out; false where the way there gave out.
bool Monkey::PlayAContestLevel() {
    OpenTheTeamsScreen(*_driver);
    _driver->Advance(_random.Range(0.5f, 1.5f));
    for (int press = 0; press < kPressesIntoAContestLevel && !InLevel(); ++press) {
        if (AnswerANetworkError()) {
            continue;
        }
        // The start asks the backend before the level loads, and a refused start comes back to the level's preview:
        // a finger waits for either.
        (void)_driver->TryWaitUntil([this] { return InLevel() || !NextContestStep().empty(); }, Tracker::ApiTimeout);
        if (InLevel()) {
            break;
        }
        const std::vector<Ref<GameObject>> step = NextContestStep();
        if (step.empty()) {
            return false;
        }
        const Ref<GameObject> next = step[static_cast<size_t>(_random.Next(static_cast<int>(step.size())))];
        const std::string pressed = next->Name();
        Doing(Concat("the contest's ", pressed));
        _driver->TapAt(Driver::ScreenCentre(*next));
        _driver->Advance(_random.Range(0.5f, 1.f));
        // The tab loads the board, a level's preview comes in over it, and its Play asks the backend for the attempt:
        // a finger waits for what each offers next.
        (void)_driver->TryWaitUntil(
            [&] {
                const std::vector<Ref<GameObject>> after = NextContestStep();
                return InLevel() || (!after.empty() && after.front()->Name() != pressed);
            },
            kContestStepPatience);
    }
    if (!InLevel()) {
        return false;
    }
    ++_report.counts["team contest levels"];
    for (int go = 0; go < kGoesAtALevel && InLevel() && !PuzzleDriver::IsOver(); ++go) {
        PlayOn();
    }
    return true;
}

bool Monkey::ContestPlayedAndRunning() const {
    if (!AtHomeAtRest() || !PlayerTeam::Team()) {
        return false;
    }
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    return contest && contest->State() == TeamContestState::Active &&
           contest->GetMyRemainingAttempts() < contest->GetMyInitialAttempts();
}

/// Waits for the end of a contest that the player has played in, as a member comes back to the game once it is over:
/// the clock runs past its end, the home shows its results with what the team's place pays, and their Okay goes on.
void Monkey::SeeTheContestToItsEnd() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    Clock::Simulate(Clock::UnixSeconds() + contest->RemainingActiveTime() +
                    _random.Range(kContestResultsLateByAtLeast, kContestResultsLateByAtMost));
    _driver->Advance(_random.Range(2.f, 5.f));
    (void)_driver->TryWaitUntil([] { return static_cast<bool>(TappableOne(kContestResultsOkay)); },
                                kContestResultsPatience);
    if (const Ref<GameObject> okay = TappableOne(kContestResultsOkay)) {
        Doing("the contest results' Okay");
        _driver->TapAt(Driver::ScreenCentre(*okay));
        _driver->Advance(_random.Range(0.5f, 2.f));
    }
}

bool Monkey::PayoutOffered() const {
    return std::ranges::any_of(PayoutActions(), [&](const Action& action) {
        return action.act != &Monkey::PlayALevel && action.act != &Monkey::PlayOn && (this->*action.applies)();
    });
}

/// Takes one of the pay-out paths that the game offers and dies within a few seconds of its first press.
void Monkey::PayoutAndDie() {
    std::vector<const Action*> offered;
    for (const Action& action : PayoutActions()) {
        if (action.act != &Monkey::PlayALevel && action.act != &Monkey::PlayOn && (this->*action.applies)()) {
            offered.push_back(&action);
        }
    }
    const Action& action = *offered[static_cast<size_t>(_random.Next(static_cast<int>(offered.size())))];
    _cutShort = Before(CutShort::Inside::Claim);
    _cutShort->feature = action.name;
    ++_report.counts[Concat("kills inside the ", action.name)];
    _driver->InterruptAfter(_random.Next(kPayoutKillFrames));
    try {
        Doing(action.name);
        (this->*action.act)();
        _driver->Advance(kPayoutKillFrames * Driver::kFrame);
    } catch (const DriverInterrupted&) {
    }
    Doing(Concat("a kill inside the ", action.name));
    Kill();
}

void Monkey::Reached(const char* feature, const char* what) {
    ++_report.counts[CountName(feature, what)];
}

/// After every action of a veteran's run: the grants that the history shows for the first time, each counted under the
/// feature that its source names, and the pay-outs' views that have just come in front.
void Monkey::CountWhatWasReached() {
    if (!GameState::IsInitialized() || !App::State() || !App::State()->user) {
        return;
    }
    std::multiset<GrantRecord> seen = _grantsCounted;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        if (!grant) {
            continue;
        }
        const GrantRecord record = RecordOf(*grant);
        if (const auto counted = seen.find(record); counted != seen.end()) {
            seen.erase(counted);
            continue;
        }
        _grantsCounted.insert(record);
        for (const auto& [source, feature] : kPayoutSources) {
            if (grant->category.starts_with(source)) {
                Reached(feature, "pay-outs");
            }
        }
    }
    // The first wheel's free spin, whichever press spun it, is over when the wheel's tutorial is done, which nothing
    // else completes: a wheel that the way out or a tap spun, collected and closed within one action counts too.
    const bool wheelTaught = HasCompletedTutorial(Tutorials::VIPWheel);
    if (wheelTaught && _wheelUntaught) {
        Reached("wheel", "free spins");
    }
    _wheelUntaught = !wheelTaught;
    // A tournament's round ends with the player through to the next, or a bracket down (out, after a second).
    if (const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent()) {
        for (const Ptr<UserGDTRoundMessage>& round : event->rounds) {
            const GDTRoundState state = round ? GetState(round) : GDTRoundState::Locked;
            if ((state == GDTRoundState::Advanced || state == GDTRoundState::Demoted) &&
                _roundsEnded.emplace(event->gdtEventId, round->roundIndex).second) {
                ++_report.counts[state == GDTRoundState::Advanced ? "tournament rounds gone through"
                                                                  : "tournament rounds lost"];
            }
        }
    }
    std::set<std::string> shown;
    for (const auto& [view, feature, what] : kPayoutViews) {
        if (!Driver::Find(view)) {
            continue;
        }
        shown.insert(view);
        if (!_payoutViewsShown.contains(view)) {
            Reached(feature, what);
        }
    }
    _payoutViewsShown = std::move(shown);
}

void Monkey::NoteWhatWasNeverReached() {
    for (const auto& [feature, what] : kMilestones) {
        _report.counts.try_emplace(CountName(feature, what), 0);
    }
    if (!_options.everyPayoutDue) {
        return;
    }
    for (const auto& [feature, what] : kMilestones) {
        if (std::string_view(what) == "pay-outs" && _report.counts[CountName(feature, what)] == 0) {
            Note(Format("the run reached none of the pay-outs of the {0}", feature));
        }
    }
}

} // namespace velmora
