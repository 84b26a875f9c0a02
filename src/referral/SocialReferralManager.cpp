/*
 * Runs the player's side of referring friends: getting and sharing a code, redeeming someone
 * else's, keeping the list of referred friends and recording which rewards are claimed. Requests
 * go through SocialReferralAPI, and their replies come back to the shared instance, which updates
 * the saved user or the app state and raises the refresh signal. A code from an invite link waits
 * in CachedCode until the home can offer it. The contributions at the end tie this to the settings
 * badge, the analytics rows, the home's popups and the login.
 */
#include "referral/SocialReferralManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/control/AppController.h"
#include "app/control/AppSteps.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SessionManager.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "hud/HomePopups.h"
#include "hud/SettingsBadges.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/referral/ReferralReplies.h"
#include "messages/user/SavedFields.h"
#include "messages/user/SessionMessage.h"
#include "referral/ReferralGates.h"
#include "referral/ReferralRewards.h"
#include "referral/SocialReferralAPI.h"
#include "referral/views/SocialReferralDialogs.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"

#include <algorithm>

namespace velmora {

namespace {

Global<SocialReferralManager> instance;
Global<Signal<>> refreshed;
Global<bool> subscribed;

constexpr char kNetworkError[] = "NETWORK_ERROR:BODY";
constexpr char kSendEvent[] = "sendReferralCode";
constexpr char kRedeemEvent[] = "redeemReferralCode";
constexpr char kRemoveEvent[] = "removeReferral";
// Equals the number of rows in the friend-level reward tables. The log slots after the tiers are
// fixed, so a larger number here would run into them.
constexpr int kTiersLogged = 5;

std::string Flag(bool value) {
    return value ? "1" : "0";
}

Ptr<UserStateMessage> User() {
    return App::User().User();
}

// One saved list for both the player's referrer and the players referred. Redeemed adds to it, and
// ReferralsAnswered builds it anew.
std::vector<int>& Friends() {
    return kSavedFriends.Of(User());
}

void Raise() {
    refreshed->Invoke();
}

void HandleAttribution(const AttributionManager::Values& data) {
    SocialReferralManager::Instance().HandleAttributionDeepLinkData(data);
}

/// Subscribes once to the install-attribution's two data events, as the manager is made, and hands the last code sent
/// to the device's services.
void SubscribeToAttribution() {
    // Read and set in one step: HandleAttribution calls Instance(), which comes back here and must
    // find the flag already true.
    if (std::exchange(*subscribed, true)) {
        return;
    }
    AttributionManager::OnReceivedAppOpenAttribution() += Action<const AttributionManager::Values&>(&HandleAttribution);
    AttributionManager::OnReceivedConversionData() += Action<const AttributionManager::Values&>(&HandleAttribution);
    // The share sheet's report of the channel a code went out on names the code of the last sheet opened.
    Hooks().lastSentReferralCode = [] { return SocialReferralManager::Instance().LastSentCode; };
}

/// The backend's refusals carry a string key; the client's own failures ("-8003 timeout", no network, an unreadable
/// reply) begin with "-" and say nothing of the code.
bool IsRefusal(const std::string& errorMessage) {
    return !errorMessage.empty() && !errorMessage.starts_with('-');
}

} // namespace

// The first call is what subscribes to the attribution events, so an invite link's data can be
// heard only after something has asked for the instance.
SocialReferralManager& SocialReferralManager::Instance() {
    SubscribeToAttribution();
    return *instance;
}

Signal<>& SocialReferralManager::Refreshed() {
    return *refreshed;
}

bool SocialReferralManager::IsEligibleToJoin() const {
    return PlayerLevel() >= MinLevel;
}

// Open to a player without a referrer who is still new, both by days played and by the age of the
// account.
bool SocialReferralManager::ShouldShowCodeRedemption() const {
    const Ptr<UserStateMessage> user = User();
    const Ptr<UserConfigMessage> config = App::UserConfig();
    if (!user || !config || kSavedReferredByUserId.Of(user) > 0) {
        return false;
    }
    const Ptr<SessionMessage> session = SessionManager::Instance().Session();
    // Without a session the limit on days played is skipped, and the account's age alone decides.
    if (session && session->day > kMaxDaysPlayed) {
        return false;
    }
    // Widened to 64 bits before the sum, so that adding the window cannot overflow a narrower
    // creation time.
    return TimeUtils::Now() < int64_t(config->userCreatedTime) + ReferralWindow;
}

bool SocialReferralManager::ShouldShowSettingsButton() const {
    if (!Gates::LayoutHasFeatureOf(PortraitMode::V2_8)) {
        return false;
    }
    // Either side is enough: a new player below MinLevel may still enter a code, and a player past
    // the redemption window may still send one.
    return ShouldShowCodeRedemption() || ReferralGates::IsSocialReferral();
}

// Makes the message on first use, so the accessors below can return references into it without a
// check. The app state itself must already exist.
Ptr<SocialReferralMessage> SocialReferralManager::Data() {
    const Ptr<AppStateMessage> state = App::State();
    if (!state->referralMessage) {
        state->referralMessage = New<SocialReferralMessage>();
    }
    return state->referralMessage;
}

std::vector<Ptr<ReferralCodeMessage>>& SocialReferralManager::Codes() {
    return Data()->referralCodes;
}

std::vector<Ptr<ReferredUserMessage>>& SocialReferralManager::Referrals() {
    return Data()->referredUsers;
}

OrderedSet<std::string>& SocialReferralManager::PresentedCodes() {
    return Data()->presentedCodes;
}

OrderedSet<std::string>& SocialReferralManager::BlackListedCodes() {
    return Data()->blacklistedCodes;
}

// Creates the record on first use and stores it with the user, so even a question about a claim
// can add an empty record. It needs a loaded user.
Ptr<ClaimedReferralRewardsMessage> SocialReferralManager::ClaimedReferralRewardsMessage() {
    const Ptr<UserStateMessage> user = User();
    if (!kSavedClaimedReferralRewards.Of(user)) {
        // The namespace is spelled out because inside this class the plain name means the method
        // and not the message type.
        kSavedClaimedReferralRewards.Of(user) = New<velmora::ClaimedReferralRewardsMessage>();
    }
    return kSavedClaimedReferralRewards.Of(user);
}

void SocialReferralManager::RequestCode() {
    // The dialog stays up across both waits, for the code and for the link, so each way out has to
    // dismiss it: the failure and the missing share sheet here, the rest in InviteLinkArrived.
    ProcessingViewController::Present(kProcessingDialog);
    SocialReferralAPI::Instance().GetCode([](Ptr<SocialReferralCodeJson> reply) {
        // A reply whose code is empty or has already expired is treated like a failed request, so
        // such a code never enters the list.
        if (!Success(reply) || reply->code.empty() || reply->expiration < TimeUtils::Now()) {
            ProcessingViewController::Dismiss();
            return ShowError(Localize(kNetworkError));
        }
        auto code = New<ReferralCodeMessage>();
        code->code = reply->code;
        code->expiration = reply->expiration;
        // Stored before the link is asked for, so the code stays listed even if no link can be
        // made.
        Codes().push_back(code);
        if (DeviceUtils::Instance().CanOpenShareSheet()) {
            AttributionManager::Instance().GenerateUserInviteLink(
                {{kReferralCodeKey, code->code},
                 {kReferralExpirationKey, Concat(code->expiration)},
                 {"campaign", AttributionCampaign}},
                [code](std::string link) { Instance().InviteLinkArrived(code, link); });
        } else {
            // With no share sheet to open, no link is requested, and the event carries an empty
            // one.
            ProcessingViewController::Dismiss();
            Locate<Tracker>().AddClientEvent(kSendEvent, AppConfig::VERSION(), code->code, "", code->expiration);
        }
        Raise();
    });
}

void SocialReferralManager::InviteLinkArrived(const Ptr<ReferralCodeMessage>& code, const std::string& link) {
    ProcessingViewController::Dismiss();
    Locate<Tracker>().AddClientEvent(kSendEvent, AppConfig::VERSION(), code->code, link, code->expiration);
    // An empty link has still closed the dialog and logged the event, but LastSentCode stays as it
    // was, because no sheet opens for this code.
    if (link.empty()) {
        return;
    }
    AttributionManager::Instance().SendEvent("af_invite", {{"campaign", AttributionCampaign}});
    LastSentCode = code->code;
    constexpr int64_t kDay = 86400;
    // Rounds up to whole days: with 90000 s left, (90000 + 86399) / 86400 gives 2, while exactly
    // 86400 s gives 1.
    const int64_t days = (code->expiration - TimeUtils::Now() + kDay - 1) / kDay;
    const std::string left = TimeUtils::FormatDayOrHMSString(static_cast<int>(days * kDay));
    DeviceUtils::Instance().OpenShareSheet(
        Localize("SOCIAL_REFERRAL_MESSAGE_TO_RECIPIENT:SUBJECT", code->code, left),
        Localize("SOCIAL_REFERRAL_MESSAGE_TO_RECIPIENT:TEXT_WITH_URL", code->code, left, link),
        Localize("SOCIAL_REFERRAL_MESSAGE_TO_RECIPIENT:TEXT_WITHOUT_URL", code->code, left), link);
}

void SocialReferralManager::RedeemCode(const std::string& code) {
    if (kSavedReferredByUserId.Of(User()) >= 1) {
        return;
    }
    // The code is copied into the handler, because the reference passed in may be gone by the time
    // the reply arrives.
    SocialReferralAPI::Instance().RedeemCode(
        code, [code](Ptr<SocialReferralRedeemCodeJson> reply) { Instance().RedeemAnswered(code, reply); });
}

void SocialReferralManager::RedeemAnswered(const std::string& code, const Ptr<SocialReferralRedeemCodeJson>& reply) {
    // A player is referred once: a late or repeated answer names no second referrer.
    if (kSavedReferredByUserId.Of(User()) >= 1) {
        return;
    }
    // A success must also name a referrer with an id above zero, since that saved id is what marks
    // the player as referred. A success without one goes on to the error cases below.
    if (reply && reply->success && reply->referrerProfile && reply->referrerProfile->id > 0) {
        return Redeemed(code, reply->referrerProfile);
    }
    // This takes replies that carry an error text, including the client's own failures; a null
    // reply falls through to the network error and leaves CachedCode alone.
    if (reply && !reply->errorMessage.empty()) {
        return RedeemFailed(code, reply->errorMessage);
    }
    ShowError(Localize(kNetworkError));
}

void SocialReferralManager::Redeemed(const std::string& code, const Ptr<SocialReferralProfileJson>& referrer) {
    LogRedeem(code, true, "", referrer->id);
    std::vector<int>& friends = Friends();
    // The referrer may already be in the list as someone this player referred, and is not added
    // twice.
    if (std::ranges::find(friends, referrer->id) == friends.end()) {
        friends.push_back(referrer->id);
    }
    // From here on redemption is closed: ShouldShowCodeRedemption, RedeemCode and RedeemAnswered
    // all test this id.
    kSavedReferredByUserId.Of(User()) = referrer->id;
    Raise();
    SocialReferralWelcomeView::Present(referrer);
    // Saved without delay, because PayWelcomeLeftUnpaid relies on the stored referrer if the game
    // ends before the welcome reward is claimed.
    AppController::SaveNowIfRunning();
}

void SocialReferralManager::RedeemFailed(const std::string& code, const std::string& errorMessage) {
    // Logged first, because the entry also records CachedCode, which is cleared below.
    LogRedeem(code, false, errorMessage, 0);
    // Only the backend's refusal condemns the invite link's code; a time-out or a lost connection leaves it to be
    // offered again.
    if (CachedCode == code && IsRefusal(errorMessage)) {
        BlackListedCodes().insert(code);
    }
    CachedCode.clear();
    // The backend sends string keys; the network's own failure texts have none, and say what the network error says.
    ShowError(Locate<LocalizationManager>().GetStringWithBackup(errorMessage, Localize(kNetworkError), false));
}

void SocialReferralManager::LogRedeem(const std::string& code, bool success, const std::string& errorMessage,
                                      int referrerId) const {
    ClientEventData data;
    data.Set(1, AppConfig::VERSION()).Set(2, code).Set(3, Flag(success)).Set(4, errorMessage);
    // Slot 5 stays blank on failure instead of holding a 0. Slot 6 set against slot 2 tells
    // whether the code tried was the one from the invite link.
    data.Set(5, success ? Concat(referrerId) : "").Set(6, CachedCode);
    Locate<Tracker>().AddClientEvent(kRedeemEvent, data);
}

void SocialReferralManager::RefreshReferrals(bool passive, bool force) {
    SocialReferralAPI::Instance().GetReferrals(
        passive, force, [](Ptr<SocialReferralReferralsJson> reply) { Instance().ReferralsAnswered(reply); });
}

void SocialReferralManager::ReferralsAnswered(const Ptr<SocialReferralReferralsJson>& reply) {
    // A fetch that the API held back answers null and ends here too, so the lists keep what they
    // had.
    if (!Success(reply)) {
        return;
    }
    std::vector<int>& friends = Friends();
    friends.clear();
    Referrals().clear();
    if (kSavedReferredByUserId.Of(User()) > 0) {
        // The referrer comes from the saved id and not from the reply, so it has to be put back
        // after the clearing.
        friends.push_back(kSavedReferredByUserId.Of(User()));
    }
    // Rewards are kept by account: a row without one, or an account listed twice, would pay a friend's tiers and
    // count towards the bonus once for every row. The backend's own players have ids below zero.
    std::vector<Ptr<ReferredUserMessage>> referred;
    for (const Ptr<SocialReferralProfileJson>& profile : reply->referredProfiles) {
        const bool listed =
            profile && std::ranges::any_of(referred, [&](const auto& user) { return user->id == profile->id; });
        if (profile && profile->id != 0 && !listed) {
            referred.push_back(profile->GetMessage());
        }
    }
    // Friends with the most unclaimed rewards come first, and ties keep the reply's order: counts
    // of 0, 2, 1 and 2 become 2, 2, 1 and 0.
    std::ranges::stable_sort(referred, [this](const auto& a, const auto& b) {
        return GetNumberOfUnclaimedRewardsForReferredUser(*a) > GetNumberOfUnclaimedRewardsForReferredUser(*b);
    });
    for (const Ptr<ReferredUserMessage>& user : referred) {
        friends.push_back(user->id);
        Referrals().push_back(user);
    }
    Raise();
}

void SocialReferralManager::RemoveReferral(int referredUserId) {
    SocialReferralAPI::Instance().RemoveReferral(referredUserId, [referredUserId](Ptr<KorrinApiResponseJson> reply) {
        if (!Success(reply)) {
            return ShowError(Localize(kNetworkError));
        }
        const SocialReferralManager& self = Instance();
        const auto& referrals = Referrals();
        const auto found =
            std::ranges::find_if(referrals, [&](const auto& user) { return user->id == referredUserId; });
        // Collected before the refresh below replaces the list, so the level and the list's size
        // still include the friend being removed.
        ClientEventData data;
        data.Set(1, AppConfig::VERSION()).Set(2, referredUserId);
        // The list may have changed while the request was under way; for a friend no longer in it,
        // slot 3 is left unset.
        if (found != referrals.end()) {
            data.Set(3, (*found)->level);
        }
        for (int tier = 0; tier < kTiersLogged; ++tier) {
            // Tiers 0 to 4 fill slots 4 to 8, just ahead of the list's size in slot 9.
            data.Set(4 + tier, Flag(self.IsReferralRewardClaimed(referredUserId, tier)));
        }
        data.Set(9, int(referrals.size())).Set(10, Flag(self.IsBonusReferralRewardClaimed()));
        Locate<Tracker>().AddClientEvent(kRemoveEvent, data);
        // Forced, because a list fetched less than 60 s ago would otherwise stop the request and
        // leave the removed friend in place.
        Instance().RefreshReferrals(false, true);
    });
}

void SocialReferralManager::ClearExpiredCodes() {
    std::vector<Ptr<ReferralCodeMessage>>& codes = Codes();
    const int64_t now = TimeUtils::Now();
    const size_t before = codes.size();
    std::erase_if(codes, [now](const Ptr<ReferralCodeMessage>& code) { return !code || code->expiration <= now; });
    // The signal goes out only if a code was dropped, so a listener that calls this during a
    // refresh does not set off an endless round.
    if (codes.size() != before) {
        Raise();
    }
}

// Uses find at both levels, because indexing the maps would add empty entries to the saved claims
// just by asking.
bool SocialReferralManager::IsReferralRewardClaimed(int referredUserId, int rewardIndex) const {
    const auto& claims = ClaimedReferralRewardsMessage()->claimedRewardsMap;
    const auto user = claims.find(referredUserId);
    if (user == claims.end()) {
        return false;
    }
    const auto tier = user->second.find(rewardIndex);
    return tier != user->second.end() && tier->second;
}

// Records the claim and pays nothing itself. Indexing creates the entries for the friend and the
// tier if they are missing. Claims are kept by the friend's id and not in the referral list, so
// they survive a refresh of that list.
void SocialReferralManager::SetReferralRewardClaimed(int referredUserId, int rewardIndex) {
    ClaimedReferralRewardsMessage()->claimedRewardsMap[referredUserId][rewardIndex] = true;
    Raise();
}

// Counted afresh from the current list, so removing a friend can make a bonus that has not been
// claimed unavailable again.
bool SocialReferralManager::IsBonusReferralRewardAvailable() const {
    return std::ranges::count_if(Referrals(), [](const Ptr<ReferredUserMessage>& user) {
               return user && user->level >= BonusRewardRequiredLevel;
           }) >= BonusRewardRequiredAmount;
}

bool SocialReferralManager::IsBonusReferralRewardClaimed() const {
    return ClaimedReferralRewardsMessage()->claimedBonusReward;
}

void SocialReferralManager::SetBonusReferralRewardClaimed() {
    ClaimedReferralRewardsMessage()->claimedBonusReward = true;
    Raise();
}

bool SocialReferralManager::IsWelcomeRewardClaimed() const {
    return ClaimedReferralRewardsMessage()->claimedWelcomeReward;
}

// Unlike the two setters above, this one raises no refresh signal.
void SocialReferralManager::SetWelcomeRewardClaimed() {
    ClaimedReferralRewardsMessage()->claimedWelcomeReward = true;
}

// With tiers at 50, 100, 200, 300 and 500, a friend at level 220 has reached three; if the first
// is claimed, the result is 2.
int SocialReferralManager::GetNumberOfUnclaimedRewardsForReferredUser(const ReferredUserMessage& referredUser) const {
    const auto& tiers = ReferralRewards::ByFriendLevel();
    int unclaimed = 0;
    for (int tier = 0; tier < std::ssize(tiers); ++tier) {
        if (tiers[tier] && tiers[tier]->level <= referredUser.level &&
            !IsReferralRewardClaimed(referredUser.id, tier)) {
            ++unclaimed;
        }
    }
    return unclaimed;
}

int SocialReferralManager::GetNumberOfUnclaimedRewards() const {
    int unclaimed = 0;
    for (const Ptr<ReferredUserMessage>& user : Referrals()) {
        unclaimed += user ? GetNumberOfUnclaimedRewardsForReferredUser(*user) : 0;
    }
    // The bonus adds one to the total while it is available and unclaimed.
    return unclaimed + (IsBonusReferralRewardAvailable() && !IsBonusReferralRewardClaimed() ? 1 : 0);
}

int SocialReferralManager::BadgeCount() {
    if (!App::User().User() || !ShouldShowSettingsButton()) {
        return 0;
    }
    // The reply normally comes later, so the count below is that of the list held now; the refresh
    // signal announces the new one. Being passive, this sends at most one request in 600 s,
    // however often the badge is drawn.
    RefreshReferrals(true, false);
    return GetNumberOfUnclaimedRewards();
}

bool SocialReferralManager::ShowCachedCodeRedemptionIfNecessary() {
    // A code that cannot be offered yet stays in CachedCode and is not marked as presented, so a
    // later call can still offer it.
    if (CachedCode.empty() || PresentedCodes().contains(CachedCode) || UserRooms().CellCount() < 1 ||
        PlayerLevel() < 2 || !ShouldShowCodeRedemption()) {
        return false;
    }
    // Marked as the view opens and not when the code is redeemed, so closing the view does not
    // bring the same code up again here.
    PresentedCodes().insert(CachedCode);
    SocialReferralCodeEntryView::Present();
    return true;
}

std::vector<Ptr<EntryJson>> SocialReferralManager::EncodeEntries() const {
    auto entry = New<EntryJson>();
    entry->k1 = "socialReferral";
    entry->k2 = Tracker::UserID();
    entry->v1 = AppConfig::VERSION();
    entry->v2 = Concat(PlayerLevel());
    entry->v3 = Flag(ShouldShowSettingsButton());
    entry->v4 = Flag(ShouldShowCodeRedemption());
    entry->v5 = Concat(Referrals().size());
    entry->v6 = Concat(Codes().size());
    entry->v7 = Flag(IsWelcomeRewardClaimed());
    entry->v8 = Flag(IsBonusReferralRewardClaimed());
    // Tier 0 goes to slot 9 and tier 4 to slot 13, right before v14. Only friends in the current
    // list are counted, so the claims of removed friends drop out.
    for (int tier = 0; tier < kTiersLogged; ++tier) {
        const auto claimed = std::ranges::count_if(
            Referrals(), [&](const auto& user) { return user && IsReferralRewardClaimed(user->id, tier); });
        entry->Value(9 + tier) = Concat(claimed);
    }
    entry->v14 = Concat(PresentedCodes().size());
    entry->v15 = Concat(BlackListedCodes().size());
    return {entry};
}

void SocialReferralManager::HandleAttributionDeepLinkData(const OrderedMap<std::string, std::string>& data) {
    const auto found = data.find(kReferralCodeKey);
    // Attribution data without a code is normal and must not wipe a code that is already waiting.
    if (found == data.end() || found->second.empty()) {
        return;
    }
    // Trimmed and upper-cased before the lookup, so that " abc1 " and "ABC1" count as the same
    // code in the blacklist and among the presented codes.
    const std::string code = ToUpper(Trim(found->second));
    if (!code.empty() && !BlackListedCodes().contains(code)) {
        // A newer link's code replaces one that is still waiting.
        CachedCode = code;
    }
}

void SocialReferralManager::ShowError(const std::string& message) {
    MessageViewController::Present({.message = message, .prefabName = kErrorDialog});
}

namespace {

int SettingsBadge() {
    return SocialReferralManager::Instance().BadgeCount();
}

void AddEntries(std::vector<Ptr<EntryJson>>& rows) {
    // The row reads the claims saved with the user, so nothing can be added before a user is
    // loaded.
    if (!App::User().User()) {
        return;
    }
    for (const Ptr<EntryJson>& row : SocialReferralManager::Instance().EncodeEntries()) {
        rows.push_back(row);
    }
}

/// A player killed while the welcome dialog was up has redeemed a code without its reward: it is paid at the next
/// start.
void PayWelcomeLeftUnpaid() {
    const Ptr<UserStateMessage> user = App::User().User();
    // Both tests matter: without a referrer there is no welcome to pay, and once it is claimed a
    // later login must not pay it again.
    if (user && kSavedReferredByUserId.Of(user) > 0 && !SocialReferralManager::Instance().IsWelcomeRewardClaimed()) {
        SocialReferralWelcomeView::GrantWelcomeReward();
    }
}

// True means that the code entry view has just opened, which holds back the popups that come after
// it.
bool ShowCachedCode() {
    return SocialReferralManager::Instance().ShowCachedCodeRedemptionIfNecessary();
}

} // namespace

CONTRIBUTE(SettingsBadges, 100, "referral", {.count = &SettingsBadge});
CONTRIBUTE(AnalyticsRows, 800, "referral", {.add = &AddEntries});
CONTRIBUTE(HomePopups, 1340, "referral", {.show = &ShowCachedCode});
// Tied to the login, because the check needs the user's saved referrer and claims.
CONTRIBUTE(AppSteps, 1930, "referral", {.loggedIn = &PayWelcomeLeftUnpaid});

} // namespace velmora
