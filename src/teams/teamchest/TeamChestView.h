#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class Slider;

/// The team chest's panel over the team's chat: the keys the team has gathered towards its next chest, the chest to
/// claim once the event is over, or when the next one starts. It asks its host to take it away when no chest is
/// running or scheduled.
class TeamChestView : public Component {
    DESCRIBED(TeamChestView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestView";
    static constexpr char kNoChestIcon[] = "eventArt/teamchest/team_chest_icon_00";
    static constexpr float kRefreshSeconds = 0.3f;
    /// A reload waits this much longer after each attempt, up to eight times as long.
    static constexpr int kReloadBackOffSeconds = 5;
    static constexpr int kMaxReloadBackOffSteps = 8;

    static Ref<TeamChestView> Create(const Ref<GameObject>& parent, Action<> hideHandler);

    void Refresh();
    /// Asks for the team's keys again, waiting longer after each attempt of this panel's life.
    void ReloadProgress();
    void Hide();
    void OnInfoTapped();
    void OnRewardTapped();
    void OnClaimTapped();

    /// The seconds that a reload waits after the last attempt, after `attempts` attempts.
    static int ReloadWait(int attempts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectContainer(const Ref<GameObject>& container);
    void RefreshActiveContainer();
    void RefreshFailedContainer();
    void RefreshCompleteContainer();
    void RefreshComingSoonContainer();

    Action<> _hideHandler;
    int _refreshAttemptCount = 0;
    int64_t _lastRefreshAttemptTime = 0;

    Ref<GameObject> _loadingContainer;
    Ref<GameObject> _activeContainer;
    Ref<GameObject> _completeContainer;
    Ref<GameObject> _failedContainer;
    Ref<GameObject> _comingSoonContainer;
    Ref<FontController> _activeTimerText;
    Ref<FontController> _activeProgressText;
    Ref<GameObject> _activeMaxContributionContainer;
    Ref<Slider> _activeProgressSlider;
    Ref<FontController> _activeDescriptionText;
    Ref<Image> _activeCurrentChestIconContainer;
    Ref<FontController> _activeCurrentLevelText;
    Ref<Image> _activeNextChestIconContainer;
    Ref<FontController> _activeNextLevelText;
    Ref<Image> _completeChestIconContainer;
    Ref<FontController> _completeRankText;
    Ref<FontController> _completeProgressText;
    Ref<GameObject> _completeTimerContainer;
    Ref<FontController> _completeTimerText;
    Ref<FontController> _failedProgressText;
    Ref<FontController> _comingSoonTimerText;
};

} // namespace velmora
