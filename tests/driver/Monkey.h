#pragma once

#include "driver/Driver.h"
#include "driver/GrantHistory.h"
#include "engine/app/Engine.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

#include <csignal>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace velmora {

class CellBehaviour;
class UserRewardEventMessage;

/// Where the game stands, for a finding or the trace: its state, the board's, the views in front and a view on its way.
std::string Whereabouts();

/// A soak run: plays the real game with random but real inputs, from one seed, so that a finding replays exactly.
/// It taps what is on screen, drags on the board, presses Escape, pauses and resumes the app, jumps the clock,
/// decorates, presses the HUD's buttons and the events tab, joins events and races, buys the offers, and kills and
/// relaunches the game on the same data folder, between actions or inside a purchase, a placement or a room's
/// completion. After every action it checks that nothing was logged as an exception, that no balance is negative and
/// that no order was credited twice; now and then, that Escape and the close buttons lead home or into a level; and
/// after each kill, that the relaunched player has kept what had been saved, and that a purchase or a cell that the
/// kill cut short was paid once or not at all.
///
/// With `everyFeature`, the player is a veteran from the first launch, and the monkey also plays the features through
/// their own buttons: teams and their chat and contests, matches, the tournament, event rooms and the workshop, and
/// claims quests, masteries, the pass's steps, the wheel's prizes and the piggy bank, with kills inside those claims.
/// Without it, the run draws what it drew before the features were added, so that an older finding still replays.
///
/// A kill ends the run as the death of the process would (`Engine::Abandon`), after the writes under way.
class Monkey {
public:
    /// The backend's misbehaviour in a soak run, as percentages of replies: see `NetworkFaults`.
    static constexpr char kFaults[] = "drop=8,delay=8,garble=8,cut=8";

    struct Options {
        uint64_t seed = 1;
        int actions = 300;
        int kills = 2;
        /// Each launch draws its device shape and locale, as if the player turned the tablet or changed the language.
        bool varyDevice = true;
        /// When given, two lives in three start at this time or up to twenty days after it, inside the events'
        /// schedules; the others at the launch's own time.
        std::optional<int64_t> eventsTime;
        /// Every launch uses these; its seed is drawn from `seed`. Set the data folder and the backend here.
        LaunchOptions launch;
        /// Answers the exceptions logged since it was last asked.
        std::function<std::vector<std::string>()> takeExceptions;
        /// Ends the run early, after this action, to look at a finding; the rest is drawn as before.
        std::optional<int> stopAfter;
        /// When given and set, the run ends after the action under way, its summary as far as it came.
        const volatile std::sig_atomic_t* stopAsked = nullptr;
        /// When given, a line for each finding and a progress line now and then.
        std::ostream* progress = nullptr;
        /// From this action on, a line for each action on `progress`: what it was and where it left the game. The run
        /// is the same as without.
        std::optional<int> traceFrom;
        /// Plays every feature as a veteran, with its own actions and kill points; see `Features`.
        bool everyFeature = false;
        /// With `everyFeature`: a feature that pays, none of whose pay-outs the run reached, is a finding. The long
        /// form plays long enough to reach them all.
        bool everyPayoutDue = false;
        /// Called after each frame of every life, as the driver's `AfterEachFrame`: where the screen is drawn as a
        /// window would draw it.
        std::function<void(double milliseconds)> afterEachFrame;
    };

    struct Report {
        /// How often each action was taken, and other events: "kills", "levels", "wins".
        std::map<std::string, int> counts;
        /// The views that it saw over the home and the board.
        std::set<std::string> screens;
        /// What went wrong, each with the action's number, in order.
        std::vector<std::string> findings;
    };

    explicit Monkey(Options options);
    ~Monkey();

    /// Starts the game, shutting down a run that is under way, and leaves the last run going.
    Report Run();

private:
    struct Action {
        const char* name;
        int weight;
        bool (Monkey::*applies)() const;
        void (Monkey::*act)();
    };
    struct SavedPlayer {
        int level = 0;
        int coins = 0;
        int freeGems = 0;
        int paidGems = 0;
        OrderedMap<int, int> items;
    };
    /// What a kill inside a purchase or a placement may leave wrong, as it stood when the action began.
    /// A feature that the monkey plays: the buttons that take it in, and those that it presses once in.
    struct Feature {
        const char* name;
        std::vector<const char*> waysIn;
        std::vector<const char*> goals;
        /// Whether its goals pay the player, so that a kill may fall inside them.
        bool credits;
    };
    struct CutShort {
        enum class Inside { Purchase, Placement, RoomCompletion, Claim };
        Inside inside = Inside::Placement;
        int coins = 0;
        int gems = 0;
        int64_t room = 0;
        std::set<int64_t> cellsDone;
        /// What the room's open cells cost in coins: nothing for those paid in a feature's own currency.
        std::map<int64_t, int> costs;
        bool bonusPaid = false;
        /// The grants that the player had been given.
        std::multiset<GrantRecord> grants;
        std::set<std::string> creditedOrders;
        /// Whether the store had taken the money when the game died.
        bool moneyTaken = false;
        /// Inside a claim: the feature, and what the game had granted when it died, each grant as `GrantKey` gives it.
        std::string feature;
        std::multiset<std::string> grantedAtDeath;
    };

    const std::vector<Action>& Actions() const;
    static const std::vector<Feature>& Features();

    void Launch();
    void Kill();
    void KillInside();
    void CheckWhatWasCutShort(const CutShort& before);
    void TakeAction();
    void Check();
    void CheckWayOut();
    void Note(std::string finding);
    void Trace();
    /// Says what the action under way is doing now, for the trace and for a crash's report.
    void Doing(std::string what);
    void NoteForACrash() const;
    void CountNetworkFaults();
    int Weight(const Action& action) const;

    bool Always() const { return true; }
    bool InLevel() const;
    bool AtHomeAtRest() const;
    /// With `notesLetThrough`, floating notes and flying pickups, which take no touches and go by themselves, may
    /// still show over the home, as the pickups of a level's end do over the room for a while.
    bool AtHomeAtRest(bool notesLetThrough) const;
    void Decorate();
    void DecorateCell(const Ref<CellBehaviour>& cell);
    std::vector<Ref<CellBehaviour>> CellsToDecorate() const;
    Ref<CellBehaviour> LastCellOfTheRoom() const;
    void DecorateAndDie(const Ref<CellBehaviour>& cell, CutShort::Inside inside);
    CutShort Before(CutShort::Inside inside) const;
    bool HUDButtonShows() const;
    void PressHUDButton();
    bool EventsTabShows() const;
    void OpenEventsTab();
    bool JoinOffered() const;
    void JoinEvent();
    bool OfferOnSale() const;
    void BuyOffer();
    bool InAFinishedRoom() const;
    void EnterNextRoom();
    bool VIPTasksOffered() const;
    void SpendTheVIPTickets();
    /// The grants in the player's history, held, so that one that the history lets go of meanwhile cannot hand its
    /// address on to a new grant, which would then pass for an old one.
    static std::vector<Ptr<UserRewardEventMessage>> Grants();
    static int CoinsGrantedSince(const std::vector<Ptr<UserRewardEventMessage>>& before);
    void TapSomething();
    void TapRapidly();
    void TapCell();
    void DragOnBoard();
    void PlayHintedMove();
    void PressBack();
    void PauseAndResume();
    /// Goes to another window, as to the browser for a web checkout, and comes back.
    void LeaveAndComeBack();
    void ComeBackFromTheBrowser();
    void JumpClock();
    void ToggleNetwork();
    void Wait();

    void BecomeAVeteran();
    std::vector<const Feature*> FeaturesShowing(bool crediting) const;
    bool FeatureShows() const;
    void PlayAFeature();
    /// A kill inside the feature's claim presses on through the wheel and the quests' claims; otherwise each is left to
    /// its own action.
    void PlayFeature(const Feature& feature, bool dying = false);
    bool TypeIntoAField();
    bool AnswerANetworkError();
    void ClaimAndDie();
    void CheckWhatAClaimLeft(const CutShort& before);

    /// The paths to a feature's pay-out that the game offers only now and then, each an action of a veteran's table
    /// and a place for a kill: a level played on, a quest's claim, the wheel, a tournament's day to its results.
    static const std::vector<Action>& PayoutActions();
    bool LevelOffered() const;
    void PlayALevel();
    void PlayOn();
    bool QuestClaimable() const;
    bool QuestClaimShows() const;
    void ClaimAQuest();
    bool WheelShows() const;
    void TurnTheWheel();
    bool TakeTheFirstWheelsFreeSpin();
    void CollectOrClose();
    bool ClosesBeforeThisCollect();
    void CloseBeforeCollect();
    bool TournamentDayUnderWay() const;
    bool EnterTheTournamentsDay();
    bool AskForTheResults();
    bool ResultsAskedOfLate() const;
    bool ScrollToTheTournamentsCard();
    bool PressTheTournamentsCurrency();
    bool MendARefusedName();
    void DecorateTheDaysRoom();
    bool TheDaysRoomIsOpen() const;
    bool TheDaysLevelOffered() const;
    bool InTheDaysRoom() const;
    void GoBackIntoTheDaysRoom();
    bool StartTheDaysLevel();
    void PlayTheLevelOut();
    bool BuyMovesWithGemsHeld();
    bool RefillLivesWithGemsHeld();
    void PlayTheDay(int life);
    void SeeTheDayToItsResults();
    bool TournamentResultsShow() const;
    /// Whether the player is in a tournament that they have entered and are not out of.
    bool PlaysATournament() const;
    /// The latest a player who wants the tournament's finals comes back to the game, so as to play the day's room:
    /// empty where they play no tournament.
    std::optional<int64_t> BackForTheTournamentsDay() const;
    /// Where the game is about to die or close: the clock that the relaunch goes on at, if it must keep one.
    void NoteTheClockForTheRelaunch();
    bool TeamChestClaimable() const;
    void ClaimTheTeamChest();
    bool ContestLevelOpen() const;
    void PlayTheContestsLevels();
    bool PlayAContestLevel();
    bool ContestPlayedAndRunning() const;
    void SeeTheContestToItsEnd();
    void PassTheResults();
    bool PassTheResultsInFront();
    bool PayoutOffered() const;
    /// Dies inside one of the pay-out paths that applies.
    void PayoutAndDie();
    /// Counts what the run has reached of each feature's pay-outs, from the grants' history and the views in front.
    void CountWhatWasReached();
    void Reached(const char* feature, const char* what);
    /// At the end of a run that is held to them: a feature that pays, whose pay-outs the run never reached.
    void NoteWhatWasNeverReached();
    /// The grants in the player's history that were not there before: each as its source and what it gave, and
    /// their coins and gems.
    struct NewGrants {
        std::multiset<std::string> grants;
        int coins = 0;
        int gems = 0;
    };
    static NewGrants GrantsSince(const CutShort& before);
    /// The orders that the player's record lists as credited, and how many of them were not among `before`.
    static std::set<std::string> CreditedOrders();
    static size_t CreditedSince(const std::set<std::string>& before);

    static std::optional<SavedPlayer> ReadSavedPlayer();

    Options _options;
    Random _random;
    std::optional<Driver> _driver;
    std::ostringstream _driverOutput;
    Report _report;
    int _action = 0;
    /// The action that last asked the backend for a tournament's results that were still to come.
    std::optional<int> _resultsAskedAt;
    int _life = 0;
    bool _keenLife = false;
    /// Some seeds play as players whom the races reach: a shape and experiments that show them.
    bool _racer = false;
    /// A veteran in the middle of a tournament relaunches at the clock the run had, as a player reopens the game and
    /// goes on with the round, rather than at a launch time of its own, which would break the round off.
    std::optional<int64_t> _relaunchAt;
    std::optional<SavedPlayer> _savedBeforeKill;
    std::optional<CutShort> _cutShort;
    /// Kills inside a claim that fell where no feature that pays showed, each for a later action at home.
    int _claimKillsOwed = 0;
    /// The grants already counted among the features' pay-outs, and the views of theirs that were in front.
    std::multiset<GrantRecord> _grantsCounted;
    std::set<std::string> _payoutViewsShown;
    /// The tournaments' rounds, by tournament and round, that the counts have seen end.
    std::set<std::pair<int, int>> _roundsEnded;
    /// Whether the player had yet to spin the first wheel's free spin when the counts last looked.
    bool _wheelUntaught = false;
    /// The last credited order that the checks have looked at.
    std::string _lastOrderSeen;
    /// What the action under way is, for the trace.
    std::string _doing;
    /// What the action under way has done so far, and what the one before did, for a crash's report.
    std::string _trail;
    std::string _actionBefore;
};

} // namespace velmora
