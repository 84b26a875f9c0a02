/*
 * Draws a teammate's shared mastery level as an entry of the team chat and registers that entry
 * for its kind of message. CanShow tells the chat whether the message can be drawn. Refresh then
 * decodes the same masteryID again to find the badge, its title and its level. Both need the ID to
 * lead to a level that has a wrapper, so a change to the decoding must be made for both.
 */
#include "mastery/views/MasteryLevelUpTeamShareItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "mastery/views/MasteryBadge.h"
#include "messages/quests/QuestMessages.h"
#include "messages/teams/ChatMessages.h"
#include "profile/Avatar.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatMessageKinds.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

bool MasteryLevelUpTeamShareItemView::CanShow(const ChatMessage& message) {
    MasteryManager& masteries = MasteryManager::Instance();
    // An ID of 0 means that no badge was shared, so it is turned down before any decoding.
    if (!masteries.IsEnabled() || message.masteryID == 0) {
        return false;
    }
    // The returned chains are not used: the call matters only for what it does inside the manager
    // before the lookup.
    masteries.GetMasteryChains();
    const MasteryManager::Level shared =
        MasteryManager::GetNewMessageByIDValue(MasteryManager::DecodeBadge(message.masteryID));
    return shared && MasteryWrapperOf(*shared);
}

void MasteryLevelUpTeamShareItemView::Refresh() {
    if (!Message) {
        return;
    }
    RefreshAvatar();
    RefreshTime();
    SetTextIfNotNull(_reachedText, Localize("MASTERY:SHARED_LEVEL_UP"));
    const Ptr<Avatar> avatar = GetAvatar(*Message);
    // A sender without an avatar gets the plain frame.
    const bool gold = avatar && avatar->ShowSeasonPassBorder();
    SetActiveIfNotNull(_seasonPassOn, gold);
    SetActiveIfNotNull(_seasonPassOff, !gold);
    // Another player's name is shown as they typed it: its labels never read markup.
    RefreshNames(_nameTexts, {}, {});
    const MasteryManager::Level shared =
        MasteryManager::GetNewMessageByIDValue(MasteryManager::DecodeBadge(Message->masteryID));
    const MasteryWrapper* wrapper = shared ? MasteryWrapperOf(*shared) : nullptr;
    // Without a wrapper the badge, title and level keep what they showed before, though the
    // avatar, time and names are already new.
    if (!wrapper) {
        return;
    }
    if (_badgeParent) {
        // Refresh can run again on the same entry, and without this the new badge would be added
        // beside the old one.
        DestroyAllChildren(_badgeParent);
        MasteryBadge::Present(_badgeParent, *shared);
    }
    SetTextIfNotNull(_badgeTitleText, wrapper->Title());
    SetTextIfNotNull(_badgeLevelText, Localize("TEAM_CHEST_REWARD_INFO:LEVEL_NUMBER", wrapper->Level()));
}

void MasteryLevelUpTeamShareItemView::HandleHideTapped() {
    if (Message) {
        Hide(*Message);
        GetGameObject()->SetActive(false);
    }
}

DESCRIBE(MasteryLevelUpTeamShareItemView) {
    FIELD(_reachedText);
    OPTIONAL_FIELD(_seasonPassOn);
    OPTIONAL_FIELD(_seasonPassOff);
    FIELD(_nameTexts);
    FIELD(_badgeTitleText);
    FIELD(_badgeLevelText);
    FIELD(_badgeParent);
    HANDLER(HandleHideTapped);
}

CONTRIBUTE(ChatMessageKinds, 100, "mastery",
           {.type = ChatMessageType::MasteryLevelUp,
            .supported = &MasteryLevelUpTeamShareItemView::CanShow,
            .templatePath = MasteryLevelUpTeamShareItemView::kTemplatePath});

} // namespace velmora
