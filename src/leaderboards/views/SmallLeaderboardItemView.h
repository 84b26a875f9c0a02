#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;
class ProfileAvatarView;
class ScoreLeaderboardEntry;
class Theme;
class ThemedObject;

/// One racer's row on the small board of the level-start dialog. The races write its score their own way.
class SmallLeaderboardItemView : public Component {
    DESCRIBED(SmallLeaderboardItemView, Component)
public:
    virtual void Configure(const Ptr<ScoreLeaderboardEntry>& entry, const Ptr<LeaderboardEventMessage>& event);

protected:
    Ref<ThemedObject> themeObj;
    std::vector<Ptr<Theme>> themes;
    Ref<ThemedObject> rankThemeObj;
    std::vector<Ptr<Theme>> rankThemes;
    Ref<ProfileAvatarView> avatarView;
    std::vector<Ref<FontController>> nameTexts;
    std::vector<Ref<FontController>> scoreTexts;
    std::vector<Ref<GameObject>> rankContainers;
    Ref<FontController> notTopThreeRankText;
};

} // namespace velmora
