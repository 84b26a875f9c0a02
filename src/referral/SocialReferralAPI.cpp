/*
 * Sends the refer-a-friend requests to the backend through the tracker and hands each reply to the
 * caller's handler. A request's form starts with the session token, and other fields are added to
 * it. The shared instance remembers when the referral list was last requested, so that frequent
 * calls do not each cause a fetch.
 */
#include "referral/SocialReferralAPI.h"

#include "app/backend/Tracker.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "messages/referral/ReferralReplies.h"
#include "services/native/KorrinRequest.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

Global<SocialReferralAPI> instance;

constexpr char kCodeGet[] = "/api/3001/v1/referral/code/get";
constexpr char kCodeRedeem[] = "/api/3001/v1/referral/code/redeem";
constexpr char kReferrals[] = "/api/3001/v1/referral/referrals";
constexpr char kRemove[] = "/api/3001/v1/referral/referral/remove";

bool CanSend() {
    return Tracker::IsEnabled() && !Tracker::ReadSessionToken().empty();
}

KorrinRequest SignedForm() {
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    return form;
}

template <class Reply>
void Send(const char* path, const KorrinRequest& form, Action<Ptr<Reply>> handler) {
    // The handler runs inside this call when nothing can be sent, so a caller must be ready for it
    // before Send returns.
    if (!CanSend()) {
        return handler.InvokeIfSet(nullptr);
    }
    Locate<Tracker>().ExecuteParallelRequest<Reply>(path, form, std::move(handler));
}

} // namespace

SocialReferralAPI& SocialReferralAPI::Instance() {
    return *instance;
}

void SocialReferralAPI::GetCode(Action<Ptr<SocialReferralCodeJson>> handler) {
    Send<SocialReferralCodeJson>(kCodeGet, SignedForm(), std::move(handler));
}

void SocialReferralAPI::RedeemCode(const std::string& code, Action<Ptr<SocialReferralRedeemCodeJson>> handler) {
    KorrinRequest form = SignedForm();
    form.AddField("code", code);
    Send<SocialReferralRedeemCodeJson>(kCodeRedeem, form, std::move(handler));
}

void SocialReferralAPI::GetReferrals(bool passive, bool force, Action<Ptr<SocialReferralReferralsJson>> handler) {
    const int64_t now = TimeUtils::Now();
    const int64_t timeout = passive ? kReferralsPassiveUpdateTimeout : kReferralsUpdateTimeout;
    // After a fetch at 1000, a normal call at 1050 is turned away and one at 1060 goes out, while
    // a passive call has to wait until 1600. A time of 0 means that nothing has been sent yet.
    if (!CanSend() || (!force && _lastReferralsUpdateTime > 0 && now - _lastReferralsUpdateTime < timeout)) {
        return handler.InvokeIfSet(nullptr);
    }
    // Counted from the sending and not from the reply, so a fetch that fails also holds back the
    // next unforced one.
    _lastReferralsUpdateTime = now;
    Locate<Tracker>().ExecuteParallelRequest<SocialReferralReferralsJson>(kReferrals, SignedForm(), std::move(handler));
}

void SocialReferralAPI::RemoveReferral(int referredUserId, Action<Ptr<KorrinApiResponseJson>> handler) {
    KorrinRequest form = SignedForm();
    form.AddField("referredUserId", Concat(referredUserId));
    Send<KorrinApiResponseJson>(kRemove, form, std::move(handler));
}

} // namespace velmora
