/*
 * Decides when a social link may be offered, and pays its reward once. Links come from the user's
 * config, while clicks and view counts live in the player's state under the link's id.
 * ShowPopupsIfNeeded offers the first link whose rules allow it, and GrantRewardsIfNecessary marks
 * a link clicked as it pays. The free functions share one test of validity, so an invalid link is
 * neither offered, opened nor rewarded.
 */
#include "app/social/SocialMediaManager.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/social/SocialMediaView.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Link = Ptr<SocialMediaLinkMessage>;

Global<SocialMediaManager> instance;

// Finds or adds the player's record for one rule. The reference is to the object behind the
// pointer, so it outlasts growth of the list.
UserSocialMediaLinkCooldown& ViewsUnder(UserSocialMediaLinkMessage& record, int ruleId) {
    const auto found =
        std::ranges::find_if(record.cooldowns, [ruleId](const auto& views) { return views->id == ruleId; });
    if (found != record.cooldowns.end()) {
        return **found;
    }
    UserSocialMediaLinkCooldown& views = *record.cooldowns.emplace_back(New<UserSocialMediaLinkCooldown>());
    views.id = ruleId;
    return views;
}

// A cap of 3 passes at 0, 1 or 2 views. Last seen at 1000 with a cooldown of 600, the rule passes
// again from 1600. With a sessionMod of 3 and an offset of 1, sessions 2, 5 and 8 pass; a
// sessionMod of 0 or less skips that test.
bool Passes(const SocialMediaLinkCooldownMessage& rule, const UserSocialMediaLinkCooldown& views) {
    return views.viewCount < rule.cap && TimeUtils::ServerTimeNow() >= views.lastSeenTime + rule.cooldown &&
           (rule.sessionMod <= 0 || (int64_t{rule.sessionModOffset} + App::Session()->id) % rule.sessionMod == 0);
}

} // namespace

SocialMediaManager& SocialMediaManager::Instance() {
    return *instance;
}

std::vector<Link> SocialMediaManager::Links() const {
    return App::UserConfig() ? App::UserConfig()->socialMediaLinks : std::vector<Link>();
}

Link SocialMediaManager::GetLink(SocialMediaType type) const {
    for (const Link& link : Links()) {
        if (IsValid(link) && link->type == static_cast<int>(type)) {
            return link;
        }
    }
    return nullptr;
}

UserSocialMediaLinkMessage& SocialMediaManager::GetUserLink(const SocialMediaLinkMessage& link) {
    return *GetValueOrCreateNew(App::State()->user->socialMediaLinkClicks, link.id);
}

bool SocialMediaManager::ShowPopupsIfNeeded() {
    for (const Link& link : Links()) {
        if (ReadyToShow(link)) {
            PresentDialog(link);
            // Stops here because testing a further link could count a view that the player never
            // gets.
            return true;
        }
    }
    return false;
}

// Changes the player's record, so call it only when the dialog will follow. A link without rules
// is never ready.
bool SocialMediaManager::ReadyToShow(const Link& link) {
    if (IsClicked(link)) {
        return false;
    }
    bool ready = false;
    for (const Ptr<SocialMediaLinkCooldownMessage>& rule : link->cooldowns) {
        // No early exit: with caps of 1 and 5, the first showing counts under both rules, and
        // later ones only under the second.
        if (UserSocialMediaLinkCooldown& views = ViewsUnder(GetUserLink(*link), rule->id); Passes(*rule, views)) {
            ++views.viewCount;
            views.lastSeenTime = TimeUtils::ServerTimeNow();
            ready = true;
        }
    }
    return ready;
}

bool SocialMediaManager::GrantRewardsIfNecessary(const Link& link) {
    // Also turns away a null link, so the lines below can dereference it.
    if (IsClicked(link)) {
        return false;
    }
    // Both in one step, so that quitting in between can neither lose the rewards nor repeat them.
    GetUserLink(*link).clicked = true;
    AwardUser(link->rewards, Format("socialMediaLink_{0}", link->id), true);
    AppController::Instance().SaveNow();
    EventRewardView::PresentGiftDialog(EventRewardBoxType::None, New<RewardList>(link->rewards), {}, {}, true);
    return true;
}

bool IsValid(const Link& link) {
    using enum SocialMediaManager::SocialMediaType;
    // The null test must precede the field reads. A link above the player's level counts as
    // invalid, and so as clicked, until that level is reached.
    return App::Config().IsSocialMediaLinksEnabled() && link && !Unicode::IsBlank(link->url) && link->id > 0 &&
           (link->type == static_cast<int>(Facebook) || link->type == static_cast<int>(Instagram)) &&
           PlayerLevel() >= link->minLevel;
}

bool IsClicked(const Link& link) {
    // Validity comes first, as GetUserLink needs a real link and adds a record when there is none.
    return !IsValid(link) || SocialMediaManager::Instance().GetUserLink(*link).clicked;
}

void OpenURL(const Link& link) {
    if (IsValid(link)) {
        DeviceUtils::Instance().OpenURL(link->url);
    }
}

void PresentDialog(const Link& link) {
    if (IsValid(link)) {
        SocialMediaView::Present(link);
    }
}

int Gems(const SocialMediaLinkMessage& link) {
    int gems = 0;
    for (const Ptr<RewardItemMessage>& reward : link.rewards) {
        gems += Gems(*reward);
    }
    return gems;
}

} // namespace velmora
