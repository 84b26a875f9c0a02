/*
 * Makes up an opponent from a match's 64-bit seed. The constructor spends a seeded currency on the
 * room's cells in cost order, chooses an option for each and has the result scored, then fills in
 * level, points and badges, partly from the player's own. The name and avatar are drawn on first
 * request and kept, which is why the methods that build records are not const. Without an active
 * event or a known room, currency, options and score keep their defaults.
 */
#include "pvp/match/FakePVPOpponent.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileParts.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPManager.h"

#include <cmath>

namespace velmora {

namespace {

Global<std::optional<OrderedMap<std::string, std::string>>> profiles;

constexpr uint64_t kTopTwoBits = 0xC000000000000000ull;
constexpr uint64_t kProfileBits = 0x1FF00000000ull;
constexpr int kProfileShift = 32;
constexpr int kBadges = 3;
// At position 28 the shift is 62 - 56 = 6 and the range 3 << 28, which still fits a signed 32-bit
// integer; at position 30 it would turn negative.
constexpr int kLastRandomPosition = 28;
constexpr float kHighestPointsRatio = 1.05f;

} // namespace

const OrderedMap<std::string, std::string>& FakePVPOpponentProfiles::GetProfilesDictionary() {
    std::optional<OrderedMap<std::string, std::string>>& cached = *profiles;
    if (!cached) {
        // The cache is filled before the asset is loaded, so a missing asset leaves an empty
        // dictionary that later calls return without loading again.
        cached.emplace();
        if (const auto asset = Assets::Load<FakePVPOpponentProfiles>(kAssetName)) {
            for (const Profile& profile : asset->_opponentProfiles) {
                cached->insert({profile.name, profile.avatar});
            }
        }
    }
    return *cached;
}

FakePVPOpponent::FakePVPOpponent(const UserPVPMatchMessage& match) : _randomSeed(match.randomSeed) {
    BuyCells(match);
    Level = PlayerLevel();
    // The cast truncates: 50 points give 52.
    HighestPoints = static_cast<int>(static_cast<float>(Points()) * kHighestPointsRatio);
    YearsPlayed = Locate<ProfileManager>().Profile()->yearsPlayed;
    // The seed's top bit alone, so 0 or 1.
    LatestPurchasedSeasonId = static_cast<int>(_randomSeed >> 63);
    GenerateFakeBadges();
}

void FakePVPOpponent::BuyCells(const UserPVPMatchMessage& match) {
    const Ptr<PVPEventMessage> event = PVPManager::Instance().ActiveEvent();
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(match.expansionId);
    if (!event || !room) {
        return;
    }
    const std::vector<int>& distribution = match.opponentCurrencyDistribution.empty()
                                               ? event->opponentCurrencyDistribution
                                               : match.opponentCurrencyDistribution;
    // With no distribution at all the opponent starts with nothing and buys nothing.
    StartingCurrency = Currency = distribution.empty() ? 0 : distribution[_randomSeed % distribution.size()];
    const CellMap& cells = Cells(*room);
    std::vector<int> options(cells.size(), 0);
    int position = 0;
    for (const Ptr<CellMessage>& cell : MatchCells::InCostOrder(*room)) {
        // The first cell that is too dear ends the buying, even if a later one is cheaper, as an
        // optional cell after a required one can be. With 10 to spend and costs 3, 4 and 5, two
        // cells are bought and 3 is left.
        if (cell->cost > Currency) {
            break;
        }
        Currency -= cell->cost;
        int option = 0;
        if (match.opponentNumCorrectOptions < 1) {
            // Past the seed's first positions the shifted mask runs out of bits; the last position that has them
            // stands for every later one, which keeps the option between 1 and 3.
            const int at = std::min(position, kLastRandomPosition);
            // Each position reads two neighbouring seed bits, one bit further down each time.
            // Position 1 reads bits 62 and 61 with a shift of 60, so the range is 6; a raw 2
            // scales to 2 * 2 / 6 = 0.67, rounds to 1 and gives option 2. Bits 00 give 1, 01 and
            // 10 give 2, and 11 gives 3.
            option = 1 + GetRandomValue(kTopTwoBits >> at, 62 - 2 * at, 2);
        } else {
            const int correct = PVPScore::CorrectOptionForCell(match.version, _randomSeed, cell.Get());
            // The first cells bought get the correct option, as many as the match asks for, and
            // the rest a wrong one: 1 becomes 3, 2 becomes 1 and 3 becomes 2.
            option = position < match.opponentNumCorrectOptions ? correct : (correct == 1 ? 3 : correct - 1);
        }
        const int index = MatchCells::Index(cell->id);
        if (index >= 0 && index < std::ssize(options)) {
            options[index] = option;
        }
        ++position;
    }
    _cellOptions = std::move(options);
    // The currency left after buying goes into the score, so this has to follow the loop.
    _score = PVPScore::GetScore(match.version, *room, GetRelatedCells(*room), _randomSeed, Currency, _cellOptions, 1);
}

int FakePVPOpponent::GetRandomValue(uint64_t bitMask, int rightShiftAmount, int maxValue) const {
    // Brings any shift into 0 to 63, since shifting a 64-bit value by a negative amount or by 64
    // is undefined; -2 becomes 62.
    const int shift = ((rightShiftAmount % 64) + 64) % 64;
    const auto range = static_cast<int32_t>(static_cast<uint32_t>(bitMask >> shift));
    const auto raw = static_cast<int32_t>(static_cast<uint32_t>((_randomSeed & bitMask) >> shift));
    if (range == maxValue) {
        return raw;
    }
    if (range == 0) {
        return 0;
    }
    // With the profile mask the range is 511, so for 52 names (maxValue 51) a raw 100 gives 9.98
    // and rounds to index 10.
    const float scaled = static_cast<float>(raw) * static_cast<float>(maxValue) / static_cast<float>(range);
    return static_cast<int>(std::nearbyint(scaled));
}

int FakePVPOpponent::Points() const {
    return PVPManager::Instance().Points();
}

const std::pair<std::string, std::string>& FakePVPOpponent::OpponentProfile() {
    if (_opponentProfile) {
        return *_opponentProfile;
    }
    const OrderedMap<std::string, std::string>& dictionary = FakePVPOpponentProfiles::GetProfilesDictionary();
    std::pair<std::string, std::string> profile(kNoProfileName, "");
    if (!dictionary.empty()) {
        const int index = GetRandomValue(kProfileBits, kProfileShift, static_cast<int>(dictionary.size()) - 1);
        profile = index >= 0 && index < std::ssize(dictionary) ? dictionary.begin()[index] : *dictionary.begin();
    }
    // A profile without an avatar gets one from the shared random source, not from the seed.
    // Keeping the pair is what holds the avatar steady for this object's life.
    if (profile.second.empty()) {
        const std::vector<Ptr<AvatarOption>>& options = Locate<AvatarManager>().Options();
        const Ptr<AvatarOption> picked =
            options.empty() ? nullptr : options[Random::Shared().Next(static_cast<int>(options.size()))];
        profile.second = picked ? picked->name : std::string();
    }
    return _opponentProfile.emplace(std::move(profile));
}

MadeUpPlayer FakePVPOpponent::AsProfile() {
    Ptr<PVPOpponentMessage> record = GetProtobuf();
    return {.record = std::move(record),
            .name = Name(),
            .level = Level,
            .yearsPlayed = YearsPlayed,
            .points = Points(),
            .highestPoints = HighestPoints};
}

Ptr<PVPOpponentMessage> FakePVPOpponent::GetProtobuf() {
    auto opponent = New<PVPOpponentMessage>();
    opponent->userId = -1;
    opponent->points = Points();
    opponent->cellOptions = _cellOptions;
    opponent->currency = Currency;
    opponent->name = Name();
    opponent->avatar = Avatar();
    opponent->displayedMasteryBadges = DisplayedMasteryBadges;
    opponent->latestPurchasedSeasonId = LatestPurchasedSeasonId;
    return opponent;
}

/// Badge k is the player's own k-th unlocked mastery when seed bit 62 - k is set, so that a made-up opponent wears
/// badges the player knows.
void FakePVPOpponent::GenerateFakeBadges() {
    const std::vector<uint64_t> unlocked = AvatarBadges::Unlocked();
    // The list always has three entries, with 0 where no badge is worn. When bits 62 and 60 are
    // set and 61 is not, the first and third masteries show and the middle entry stays 0.
    DisplayedMasteryBadges.assign(kBadges, 0);
    for (int k = 0; k < kBadges && k < std::ssize(unlocked); ++k) {
        if ((_randomSeed >> (62 - k)) & 1) {
            DisplayedMasteryBadges[k] = unlocked[k];
        }
    }
}

DESCRIBE(FakePVPOpponentProfiles::Profile) {
    FIELD(name);
    OPTIONAL_FIELD(avatar);
}

DESCRIBE(FakePVPOpponentProfiles) {
    FIELD(_opponentProfiles);
}

} // namespace velmora
