#pragma once

#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class RewardListView;
class ThemedObject;

/// What the player has just received from the pass: a claimed step, everything reached at a season's end, the
/// furniture among it, or a pass bought; in the look of its track. Its button closes it and goes on.
// TODO(season-pass): the bought pass's own page with its raise of the lives and its team coins
// ("SEASON_PASS_REWARD_VIEW:REWARD_MAX_ENERGY:BODY"), and the gold avatar of a deluxe season.
class SeasonPassRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassRewardView, Component)
public:
    enum class Kind { Claimed, EventOver, DIYReward, PassBought };
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassRewardDialog";

    static void Present(const SeasonPassEvent::Items& items, SeasonPassEvent::RewardType track, Kind kind,
                        Action<> completed);

    void Configure(const SeasonPassEvent::Items& items, SeasonPassEvent::RewardType track, Kind kind,
                   Action<> completed);
    void CollectPressed();
    void Invoke() override { CollectPressed(); }

private:
    Ref<FontController> _titleText;
    Ref<RewardListView> _rewards;
    Ref<ThemedObject> _themedObject;
    Action<> _completed;
    bool _closed = false;
};

} // namespace velmora
