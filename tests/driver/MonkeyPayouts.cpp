#include "app/App.h"
#include "app/state/GameState.h"
#include "driver/GrantHistory.h"
#include "driver/Monkey.h"
#include "driver/PuzzleDriver.h"
#include "driver/Tappable.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "quests/PlayerQuests.h"
#include "vip/VIPManager.h"

#include <ostream>

// The paths to the features' pay-outs that the game offers only now and then: a veteran plays levels on, claims each
// quest that waits, turns the wheel after a win, and sees a tournament's day through to its results and its finals to
// their reward. The summary counts what each feature's pay-outs reached.

namespace velmora {

namespace {

/// A veteran who plays on makes so many moves of a level in one go, as a player who stays with it.
constexpr int kMovesPlayedOn = 12;
/// One wheel in so many that waits for its Collect after a spin is closed instead, as a player closes the game.
constexpr int kCloseBeforeCollectEvery = 4;
/// One spin offered in so many is taken for gems rather than collected.
constexpr int kExtraSpinEvery = 5;
/// The wheel turns and shows its prize within so many seconds of a spin.
constexpr double kWheelPatience = 10;
/// A tournament's day is seen to its results a little after the room's end and the pause that follows it.
constexpr int kResultsLateByAtMost = 600;
/// A kill inside a pay-out path falls within so many frames of the path's first press.
constexpr int kPayoutKillFrames = 600;

constexpr const char* kQuestIcon = "QuestHUDIcon(Clone)/Button";
constexpr const char* kQuestClaim = "QuestListDialog/Claim/Button";
constexpr const char* kQuestInfoOkay = "QuestInfoDialog/Okay";
constexpr const char* kWheel = "VIPWheelView";
constexpr std::array kWheelButtons{"FreeSpin", "FreeExtraSpin", "Collect", "ExtraSpin"};
constexpr std::array kResultsViews{"GDTResultsView", "GDTRewardView"};
/// The results' own ways on: a press on the board moves its animation on, then Continue or Okay; the reward's Collect.
constexpr std::array kResultsButtons{"Collect", "Continue", "Okay", "Body"};

/// What the summary counts of each feature's pay-outs and of the presses and views on the way to them. Each is printed
/// even where the run never reached it, so that a miss shows.
constexpr std::array<std::pair<const char*, const char*>, 17> kMilestones{{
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
constexpr std::array<std::tuple<const char*, const char*, const char*>, 3> kPayoutViews{{
    {"VIPWheelView", "wheel", "wheels"},
    {"GDTResultsView", "tournament", "day results"},
    {"GDTRewardView", "tournament", "finals rewards"},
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

bool AQuestWaitsForItsClaim() {
    return std::ranges::any_of(PlayerQuests::VisibleActiveQuests(), [](const Ptr<UserQuestProgressMessage>& quest) {
        return quest && quest->Complete() && !quest->Claimed;
    });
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
        {"tournament day", 6, &Monkey::TournamentDayUnderWay, &Monkey::SeeTheDayToItsResults},
        {"tournament results", 60, &Monkey::TournamentResultsShow, &Monkey::PassTheResults},
    };
    return actions;
}

bool Monkey::LevelOffered() const {
    return AtHomeAtRest() && TappableOne("PlayLevel");
}

/// Presses the home's play button and the start dialog's, as a player goes on with their levels.
void Monkey::PlayALevel() {
    _driver->TapAt(Driver::ScreenCentre(*TappableOne("PlayLevel")));
    _driver->Advance(_random.Range(1.f, 2.f));
    if (const Ref<GameObject> play = TappableOne("LevelStartDialog/Play")) {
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
    return TappableOne(kQuestClaim) || (AtHomeAtRest() && TappableOne(kQuestIcon) && AQuestWaitsForItsClaim());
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
    Ref<GameObject> press;
    if ((press = named("FreeSpin"))) {
        Reached("wheel", "spins");
    } else if ((press = named("FreeExtraSpin"))) {
        Reached("wheel", "free spins");
    } else if (named("Collect") && _random.Next(kCloseBeforeCollectEvery) == 0) {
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
}

/// Closes the game as a player does while the wheel waits for its Collect after a spin; the relaunched game has kept
/// the tickets that the spin won.
void Monkey::CloseBeforeCollect() {
    Reached("wheel", "closes before Collect");
    Doing("a close between the wheel's spin and its Collect");
    const int held = VIPManager::Instance().Tickets();
    _cutShort = Before(CutShort::Inside::Claim);
    _cutShort->feature = "wheel";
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

bool Monkey::TournamentDayUnderWay() const {
    return AtHomeAtRest() && TournamentRoomUnderWay();
}

/// Lets the clock run to the end of the tournament's room of the day, and a little past the pause that follows it,
/// where the home shows its results.
void Monkey::SeeTheDayToItsResults() {
    const int64_t end = EndTime(TournamentRoomUnderWay());
    Clock::Simulate(end + GDTManager::kExpansionDowntime + _random.Range(1, kResultsLateByAtMost));
    _driver->Advance(_random.Range(2.f, 5.f));
}

bool Monkey::TournamentResultsShow() const {
    return std::ranges::any_of(kResultsViews,
                               [](const char* view) { return !Tappable(kResultsButtons, view).empty(); });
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
