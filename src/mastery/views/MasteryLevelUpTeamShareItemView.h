#pragma once

#include "teams/views/ChatCellViews.h"

#include <vector>

namespace velmora {

class ChatMessage;

/// The team chat's entry of a teammate's mastery level reached: who, the badge with its title and the level, in the
/// sender's frame of a season pass when they hold one.
class MasteryLevelUpTeamShareItemView : public ChatCellView {
    DESCRIBED(MasteryLevelUpTeamShareItemView, ChatCellView)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryLevelUpTeamShareItemView";

    /// While masteries are open to the player and the badge is one that they know.
    static bool CanShow(const ChatMessage& message);

    void Refresh() override;
    void HandleHideTapped();

private:
    /// What the teammate did, in words.
    Ref<FontController> _reachedText;
    Ref<GameObject> _seasonPassOn;
    Ref<GameObject> _seasonPassOff;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<FontController> _badgeTitleText;
    Ref<FontController> _badgeLevelText;
    Ref<GameObject> _badgeParent;
};

} // namespace velmora
