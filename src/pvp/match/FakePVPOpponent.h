#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/OrderedMap.h"
#include "profile/ProfileParts.h"
#include "pvp/match/PVPScore.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class PVPOpponentMessage;
class UserPVPMatchMessage;

/// The names of the made-up opponents with their avatars, written in content as "events/pvp/FakePVPOpponentProfiles".
class FakePVPOpponentProfiles : public DataAsset {
    DESCRIBED(FakePVPOpponentProfiles, DataAsset)

public:
    static constexpr char kAssetName[] = "events/pvp/FakePVPOpponentProfiles";

    struct Profile {
        DESCRIBED_RECORD(Profile)

        std::string name;
        std::string avatar;
    };

    /// Display name to avatar key, in the content's order; empty when the asset is missing.
    static const OrderedMap<std::string, std::string>& GetProfilesDictionary();

private:
    std::vector<Profile> _opponentProfiles;
};

/// The opponent that the device makes up from a match's seed when the backend paired the player with nobody: a name
/// and avatar, a starting currency, the cells it buys in cost order, its choices and its score. The same seed makes the
/// same opponent on every call; its score follows the player's own progress, since only the cells the player has
/// completed can be correct.
class FakePVPOpponent {
public:
    static constexpr char kNoProfileName[] = "Quorvie";

    explicit FakePVPOpponent(const UserPVPMatchMessage& match);

    /// A record of the opponent, with user id -1.
    Ptr<PVPOpponentMessage> GetProtobuf();
    /// The seed's bits under the mask, shifted down and scaled from their range to `maxValue`, in 32-bit arithmetic.
    int GetRandomValue(uint64_t bitMask, int rightShiftAmount, int maxValue) const;

    /// The player's own season points, which the opponent is shown with.
    int Points() const;
    const PVPScore& Score() const { return _score; }
    const std::vector<int>& CellOptions() const { return _cellOptions; }
    const std::pair<std::string, std::string>& OpponentProfile();
    const std::string& Name() { return OpponentProfile().first; }
    const std::string& Avatar() { return OpponentProfile().second; }
    /// The opponent as the profile shows a made-up player.
    MadeUpPlayer AsProfile();

    int StartingCurrency = 0;
    int Currency = 0;
    int Level = 0;
    int HighestPoints = 0;
    int YearsPlayed = 0;
    int LatestPurchasedSeasonId = 0;
    std::vector<uint64_t> DisplayedMasteryBadges;

private:
    void BuyCells(const UserPVPMatchMessage& match);
    void GenerateFakeBadges();

    uint64_t _randomSeed = 0;
    std::optional<std::pair<std::string, std::string>> _opponentProfile;
    std::vector<int> _cellOptions;
    PVPScore _score;
};

} // namespace velmora
