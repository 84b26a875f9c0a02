#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class ScoreLeaderboard;

/// Where an ended board leaves the player: a league up, down, the same, or the top one.
class LeaguePromoDemoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LeaguePromoDemoView, Component)
public:
    static constexpr const char* kTemplate = "events/leaderboard/LeaguePromoDemoDialog";

    static void Present(const Ptr<ScoreLeaderboard>& board, const Action<>& completionHandler);
    void Configure(const ScoreLeaderboard& board, const Action<>& completionHandler);
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Action<> _completionHandler;
    Ref<Image> _leagueImage;
    Ref<FontController> _leagueName;
    Ref<GameObject> _topLeague;
    Ref<GameObject> _promotion;
    Ref<GameObject> _demotion;
    Ref<GameObject> _noChange;
    bool _closed = false;
};

} // namespace velmora
