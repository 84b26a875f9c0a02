/*
 * Holds rewards until the home can show them, then turns each amount into a pickup that flies to
 * its counter. An amount starts in its kind's list, moves to a pickup in _doobers, and is gone
 * once ConsumeDoober takes that pickup. TotalQueued adds up both places, so an amount must leave
 * the list before its pickup is made. Coins leave one by one in a coroutine; the other kinds leave
 * all at once.
 */
#include "hud/RewardsQueue.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "core/extensions/ListExtensions.h"
#include "home/doobers/DooberBehaviour.h"
#include "home/doobers/ImageDooberBehavior.h"
#include "hud/RewardPickups.h"
#include "services/assets/PrefabLoader.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using Kind = RewardsQueue::Kind;

Global<RewardsQueue> instance;

constexpr const char* kCoinTemplate = "home/simple_drag/CoinsDooberCollect";
constexpr const char* kGemTemplate = "home/simple_drag/GemDooberCollect";
constexpr const char* kEventsTabTicketsTemplate = "home/simple_drag/LeaderboardCouponBottomDooberCollect";

/// How a kind's pickup is made and what it carries.
struct Spawner {
    Kind kind;
    const char* templatePath;
    // The pickup's member that holds this kind's amount, through which TotalQueued counts what is
    // in flight.
    int DooberBehaviour::* amount;
};

// A kind needs a row here before Add can make its pickup. Kinds may share a template, as long as
// each has its own amount member and its own case in SetUp.
constexpr std::array kSpawners{
    Spawner{Kind::Coins, kCoinTemplate, &DooberBehaviour::CoinAmount},
    Spawner{Kind::Gems, kGemTemplate, &DooberBehaviour::GemAmount},
    // The pickups of the features' own currencies, which come with the features.
    Spawner{Kind::Tickets, "home/simple_drag/CouponDooberCollect", &DooberBehaviour::TicketAmount},
    Spawner{Kind::Keys, "features/team/TeamChestKeyDooberCollect", &DooberBehaviour::KeyAmount},
    Spawner{Kind::PVPCurrency, "home/simple_drag/StarDooberCollect", &DooberBehaviour::PVPCurrencyAmount},
    Spawner{Kind::GDTCurrency, "home/simple_drag/RibbonDooberCollect", &DooberBehaviour::GDTCurrencyAmount},
    Spawner{Kind::VIPTickets, "home/simple_drag/VIPDooberCollect", &DooberBehaviour::VIPTicketAmount},
    Spawner{Kind::ThreeWinStreakRace, "home/simple_drag/CouponDooberCollect",
            &DooberBehaviour::ThreeWinStreakRaceAmount},
    Spawner{Kind::TotalWinsRace, "home/simple_drag/CouponDooberCollect", &DooberBehaviour::TotalWinsRaceAmount},
    Spawner{Kind::InfiniteEnergyScore, "home/simple_drag/CouponDooberCollect",
            &DooberBehaviour::InfiniteEnergyBoostAmount},
    Spawner{Kind::SuperRainbow, "home/simple_drag/CouponDooberCollect", &DooberBehaviour::SuperRainbowAmount},
    Spawner{Kind::ColorLeaderboard, "home/simple_drag/CouponDooberCollect", &DooberBehaviour::ColorLeaderboardAmount},
    Spawner{Kind::LeaderboardScore, "home/simple_drag/CouponDooberCollect", &DooberBehaviour::LeaderboardScoreAmount},
};

const Spawner* SpawnerOf(Kind kind) {
    const auto found = std::ranges::find(kSpawners, kind, &Spawner::kind);
    return found == kSpawners.end() ? nullptr : &*found;
}

std::string Picture(CurrencyType type) {
    return ImageDooberBehavior::GetImagePathForCurrency(type);
}

// Tickets have no case, since AddTickets sets them up itself with one more argument.
void SetUp(DooberBehaviour& doober, Kind kind, int amount, int yOffset) {
    switch (kind) {
    case Kind::Coins: return doober.SetupWithCoin(amount, yOffset);
    case Kind::Gems: return doober.SetupWithGem(amount, yOffset);
    case Kind::Keys: return doober.SetupWithKey(amount, yOffset);
    case Kind::PVPCurrency: return doober.SetupWithPVPCurrency(amount, yOffset);
    case Kind::GDTCurrency: return doober.SetupWithGDTCurrency(amount, yOffset);
    case Kind::VIPTickets: return doober.SetupWithVIPTickets(amount, yOffset);
    case Kind::ThreeWinStreakRace:
        return doober.SetupWithThreeWinStreakRace(amount, yOffset, Picture(CurrencyType::ThreeWinStreakRace));
    case Kind::TotalWinsRace:
        return doober.SetupWithTotalWinsRace(amount, yOffset, Picture(CurrencyType::TotalWinsRace));
    case Kind::InfiniteEnergyScore:
        return doober.SetupWithInfiniteEnergyBoost(amount, yOffset, Picture(CurrencyType::InfiniteEnergyScore));
    case Kind::SuperRainbow: return doober.SetupWithSuperRainbow(amount, yOffset, Picture(CurrencyType::SuperRainbow));
    case Kind::ColorLeaderboard:
        return doober.SetupWithColorLeaderboard(amount, yOffset, Picture(CurrencyType::ColorLeaderboard));
    // A board's score is only counted, never shown as a currency.
    case Kind::LeaderboardScore: return doober.SetupWithLeaderboardScore(amount, yOffset, "");
    default: return;
    }
}

// Null when there is no main view, when the template gives no object, or when that object has no
// DooberBehaviour; callers then add nothing.
Ref<DooberBehaviour> Spawn(const char* templatePath) {
    const Ref<ViewManager> views = ViewManager::Main();
    const Ref<GameObject> pickup =
        views ? PrefabLoader::InstantiateOnObject(views->GetGameObject(), templatePath) : nullptr;
    return pickup ? pickup->GetComponent<DooberBehaviour>() : nullptr;
}

} // namespace

RewardsQueue& RewardsQueue::Instance() {
    return *instance;
}

// Amounts stay separate, so 5 and 3 become two pickups. Zero and negative amounts are ignored.
void RewardsQueue::Queue(Kind kind, int amount) {
    if (amount >= 1) {
        Pending(kind).push_back(amount);
    }
}

// Counts what waits and what flies. With coins of 10 and 5 queued and the 10 just taken off, 5
// wait and 10 fly, and the total is still 15.
int RewardsQueue::TotalQueued(Kind kind) const {
    int total = Sum(_queued.at(size_t(kind)));
    if (const Spawner* spawner = SpawnerOf(kind)) {
        for (const Ref<DooberBehaviour>& doober : _doobers) {
            total += doober ? (*doober).*(spawner->amount) : 0;
        }
    }
    return total;
}

// Drops only what waits; pickups already in flight go on and still count in TotalQueued.
void RewardsQueue::Clear(Kind kind) {
    Pending(kind).clear();
}

void RewardsQueue::Add(Kind kind, int amount, int yOffset) {
    const Spawner* spawner = SpawnerOf(kind);
    if (!spawner) {
        return;
    }
    if (const Ref<DooberBehaviour> doober = Spawn(spawner->templatePath)) {
        SetUp(*doober, kind, amount, yOffset);
        _doobers.push_back(doober);
    }
}

void RewardsQueue::AddTickets(int amount, int yOffset) {
    // The result is used without a null check, so the table must keep its row for tickets.
    if (const Ref<DooberBehaviour> doober = Spawn(SpawnerOf(Kind::Tickets)->templatePath)) {
        doober->SetupWithTicket(amount, yOffset, true);
        _doobers.push_back(doober);
    }
    // The same tickets fly down to the events tab too, where a board counts them; that pickup carries none itself, so
    // the counters count them once.
    if (!RewardPickups::TicketsScoreInEventsTab()) {
        return;
    }
    if (const Ref<DooberBehaviour> doober = Spawn(kEventsTabTicketsTemplate)) {
        doober->SetupWithTicket(amount, yOffset, false);
        _doobers.push_back(doober);
    }
}

// The list is read afresh after each wait, so coins queued during the flight join it. The wait
// also follows the last coin, and the routine counts as running until it is over.
Routine RewardsQueue::AddQueuedCoins(int yOffset) {
    // Each amount leaves the list as its pickup leaves, so that nothing counts twice meanwhile.
    while (!Pending(Kind::Coins).empty()) {
        const int amount = Pending(Kind::Coins).front();
        Pending(Kind::Coins).erase(Pending(Kind::Coins).begin());
        Add(Kind::Coins, amount, yOffset);
        co_yield WaitForSeconds(kSecondsBetweenCoins);
    }
}

void RewardsQueue::AddQueued(Kind kind, int yOffset) {
    if (kind == Kind::Tickets) {
        // Tickets with no running event to take them stay queued.
        if (!RewardPickups::TicketsHaveEvent() || Pending(kind).empty()) {
            return;
        }
        int sum = 0;
        // The list is emptied before the first pickup is made, so the total doesn't count an
        // amount twice.
        for (const int amount : std::exchange(Pending(kind), {})) {
            AddTickets(amount, yOffset);
            sum += amount;
        }
        // Told once for the whole batch: amounts of 2 and 3 give one call with 5.
        RewardPickups::TicketsFlown(sum);
        return;
    }
    for (const int amount : std::exchange(Pending(kind), {})) {
        Add(kind, amount, yOffset);
    }
}

// Each kind with something to show gets its own height. With coins and tickets but no gems, coins
// start at 0 and tickets one gap further on. Both races, the infinite energy score and the
// leaderboard score are not presented here and stay queued. The result is the coins' flight, which
// may be over or never started when there are no coins.
Routine RewardsQueue::PresentAtHome(Component& host) {
    int y = 0;
    for (const Kind kind : {Kind::Coins, Kind::Gems, Kind::Tickets, Kind::Keys, Kind::PVPCurrency, Kind::GDTCurrency,
                            Kind::VIPTickets, Kind::ColorLeaderboard, Kind::SuperRainbow}) {
        // Pickups still in flight count as well, so their kind keeps its place and the next one
        // starts a gap further on.
        if (TotalQueued(kind) < 1) {
            continue;
        }
        if (kind == Kind::Coins) {
            // A second flight would empty the same list at twice the pace; the running one picks
            // up newly queued coins by itself.
            if (!_coinsFlight.IsRunning()) {
                _coinsFlight = host.StartCoroutine(AddQueuedCoins(y));
            }
        } else {
            AddQueued(kind, y);
        }
        y += kPresentedLabelGap;
    }
    return _coinsFlight;
}

void RewardsQueue::ConsumeDoober(const Ref<DooberBehaviour>& doober) {
    // Taken off the list before the features are told, so a total asked for from their callbacks
    // no longer includes this pickup.
    std::erase(_doobers, doober);
    RewardPickups::Landed();
    if (doober && doober->KeyAmount >= 1) {
        RewardPickups::KeysLanded();
    }
    // Destroyed last, as its KeyAmount is read after the first notice.
    if (doober) {
        Destroy(doober->GetGameObject());
    }
}

// Throws away waiting and flying rewards alike without telling the features. A coins' flight still
// running finds its list empty after its wait and ends.
void RewardsQueue::ConsumeAllDoobers() {
    _queued = {};
    for (const Ref<DooberBehaviour>& doober : std::exchange(_doobers, {})) {
        if (doober) {
            Destroy(doober->GetGameObject());
        }
    }
}

} // namespace velmora
