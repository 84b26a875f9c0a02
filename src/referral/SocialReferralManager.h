#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace velmora {

class ClaimedReferralRewardsMessage;
class EntryJson;
class ReferralCodeMessage;
class ReferredUserMessage;
class SocialReferralMessage;
class SocialReferralProfileJson;
class SocialReferralRedeemCodeJson;
class SocialReferralReferralsJson;

/// Refer-a-friend: the player's codes and the players who redeemed them, the rewards for each one's levels and the
/// bonus for three at level 500, and a new player's single redemption of someone else's code, typed in or arriving
/// with an invite link.
class SocialReferralManager {
public:
    static constexpr int MinLevel = 36;
    static constexpr int BonusRewardRequiredLevel = 500;
    static constexpr int BonusRewardRequiredAmount = 3;
    static constexpr int64_t ReferralWindow = 604800;
    static constexpr int kMaxDaysPlayed = 7;
    static constexpr const char* kReferralCodeKey = "referralCode";
    static constexpr const char* kReferralExpirationKey = "referralExpiration";
    static constexpr const char* AttributionCampaign = "vlm-social-referral";
    static constexpr const char* kProcessingDialog = "features/SocialReferral/SocialReferralProcessingViewDialog";
    static constexpr const char* kErrorDialog = "features/SocialReferral/SocialReferralErrorDialog";

    static SocialReferralManager& Instance();
    /// Raised whenever the referral state changes.
    static Signal<>& Refreshed();

    bool IsEligibleToJoin() const;
    bool ShouldShowCodeRedemption() const;
    bool ShouldShowSettingsButton() const;
    bool ShouldTrack() const { return true; }

    static Ptr<SocialReferralMessage> Data();
    static std::vector<Ptr<ReferralCodeMessage>>& Codes();
    static std::vector<Ptr<ReferredUserMessage>>& Referrals();
    static OrderedSet<std::string>& PresentedCodes();
    static OrderedSet<std::string>& BlackListedCodes();
    static Ptr<ClaimedReferralRewardsMessage> ClaimedReferralRewardsMessage();

    void RequestCode();
    void RedeemCode(const std::string& code);
    /// What the backend answered to the redemption of `code`: a referrer, a refusal, or nothing readable.
    void RedeemAnswered(const std::string& code, const Ptr<SocialReferralRedeemCodeJson>& reply);
    void RefreshReferrals(bool passive, bool force);
    /// What the backend answered with the players whom the player referred: they replace the stored list.
    void ReferralsAnswered(const Ptr<SocialReferralReferralsJson>& reply);
    void RemoveReferral(int referredUserId);
    void ClearExpiredCodes();

    bool IsReferralRewardClaimed(int referredUserId, int rewardIndex) const;
    void SetReferralRewardClaimed(int referredUserId, int rewardIndex);
    bool IsBonusReferralRewardAvailable() const;
    bool IsBonusReferralRewardClaimed() const;
    void SetBonusReferralRewardClaimed();
    bool IsWelcomeRewardClaimed() const;
    void SetWelcomeRewardClaimed();
    int GetNumberOfUnclaimedRewardsForReferredUser(const ReferredUserMessage& referredUser) const;
    int GetNumberOfUnclaimedRewards() const;
    /// 0 while the settings button is hidden; otherwise starts a quiet fetch and counts the stored referrals.
    int BadgeCount();

    /// The home's popup step: offers the code of an invite link once, to a new player who may still redeem one.
    bool ShowCachedCodeRedemptionIfNecessary();
    std::vector<Ptr<EntryJson>> EncodeEntries() const;
    /// The invite link's data, at an app open or with the install's conversion.
    void HandleAttributionDeepLinkData(const OrderedMap<std::string, std::string>& data);

    /// A code that came with an invite link and waits to be offered; kept in memory only.
    std::string CachedCode;
    /// The code of the last share sheet opened.
    std::string LastSentCode;

private:
    void InviteLinkArrived(const Ptr<ReferralCodeMessage>& code, const std::string& link);
    void Redeemed(const std::string& code, const Ptr<SocialReferralProfileJson>& referrer);
    void RedeemFailed(const std::string& code, const std::string& errorMessage);
    static void ShowError(const std::string& message);
    void LogRedeem(const std::string& code, bool success, const std::string& errorMessage, int referrerId) const;
};

} // namespace velmora
