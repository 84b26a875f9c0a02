/*
 * Registers a driver command that runs at most one referral action and then prints the referral
 * state as JSON. An action is followed by a wait or by some advanced time, in which the game can
 * act on it, before control falls through to Print. Without words no action runs, and the state is
 * just printed.
 */
#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerWallet.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/user/SavedFields.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralView.h"

namespace velmora {

namespace {

void Print(Driver& driver) {
    SocialReferralManager& referral = SocialReferralManager::Instance();
    Json codes = Json(Json::Array{});
    for (const Ptr<ReferralCodeMessage>& code : SocialReferralManager::Codes()) {
        codes.Add(Json::Object({{"code", code->code}, {"expiration", code->expiration}}));
    }
    Json friends = Json(Json::Array{});
    // The stored fields come from the referred user's message, while the unclaimed count is asked
    // of the manager for each one.
    for (const Ptr<ReferredUserMessage>& user : SocialReferralManager::Referrals()) {
        friends.Add(Json::Object({{"id", user->id},
                                  {"name", user->name},
                                  {"level", user->level},
                                  {"unclaimed", referral.GetNumberOfUnclaimedRewardsForReferredUser(*user)}}));
    }
    Json barred = Json(Json::Array{});
    for (const std::string& code : SocialReferralManager::BlackListedCodes()) {
        barred.Add(code);
    }
    // A null user makes referredBy print as 0, which reads the same as a saved id of 0.
    const Ptr<UserStateMessage> user = App::User().User();
    driver.Out() << Json(Json::Object({{"codes", codes},
                                       {"referrals", friends},
                                       {"badge", referral.BadgeCount()},
                                       {"settingsButton", referral.ShouldShowSettingsButton()},
                                       {"codeEntry", referral.ShouldShowCodeRedemption()},
                                       {"referredBy", user ? kSavedReferredByUserId.Of(user) : 0},
                                       {"welcomeClaimed", referral.IsWelcomeRewardClaimed()},
                                       {"coins", UserWallet().Coins()},
                                       {"barred", barred}}))
                        .ToString()
                 << '\n';
}

/// "referral [code|redeem CODE|refresh|show]": prints the player's codes, the friends who joined with their rewards
/// to claim, the settings badge and the codes that the backend refused; "code" first asks for a code, "redeem" enters a
/// friend's, "refresh" fetches the friends, "show" opens the dialog.
void ReferralCommand(Driver& driver, const Driver::Words& words) {
    SocialReferralManager& referral = SocialReferralManager::Instance();
    const std::string action = words.empty() ? "" : words[0];
    if (action == "code") {
        // Counted before the request, so a code that arrives during the call itself still counts
        // as new. With 2 codes beforehand, the wait ends when there are 3.
        const size_t before = SocialReferralManager::Codes().size();
        referral.RequestCode();
        driver.WaitUntil([before] { return SocialReferralManager::Codes().size() > before; }, "a referral code", 10);
    } else if (action == "redeem" && words.size() > 1) {
        referral.RedeemCode(words[1]);
        // A fixed two seconds, with no check of the outcome: the line printed shows whatever the
        // state is by then, whether or not the code was accepted.
        driver.Advance(2);
    } else if (action == "refresh") {
        referral.RefreshReferrals(false, true);
        driver.Advance(2);
    } else if (action == "show") {
        SocialReferralView::Present(false);
        driver.Advance(1);
    }
    // Reached also by an unknown word and by "redeem" without a code, which match no branch and so
    // act as a plain print.
    Print(driver);
}

} // namespace

DRIVER_COMMAND("referral [WORD] [CODE]", ReferralCommand);

} // namespace velmora
