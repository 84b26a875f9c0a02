#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class CanvasGroup;
class FontController;
class Image;
class LevelRewardMessage;
class RewardListView;
class ScrollRect;
class StreakChestEventMessage;

/// One reward level of a streak chest: its number, its items, and whether it is reached.
class StreakChestRewardCellView : public Component {
    DESCRIBED(StreakChestRewardCellView, Component)
public:
    /// On the win dialog the level just reached is drawn locked, to be opened by the win's animation.
    void Configure(const StreakChestEventMessage& event, const LevelRewardMessage& reward, int rewardNumber,
                   bool onLevelWin, bool purchased);
    /// The win's animation: the level opens.
    void AnimatorOnWin();

private:
    void Lock(bool locked);

    Ref<FontController> _rewardNumber;
    Ref<FontController> _amount;
    Ref<GameObject> _iconLocked;
    Ref<GameObject> _iconUnlocked;
    Ref<GameObject> _checkMarkUnlocked;
    Ref<Image> _thumbnailLocked;
    Ref<Image> _thumbnailUnlocked;
    Ref<CanvasGroup> _canvas;
    Ref<RewardListView> _rewardListView;
    Ref<Animator> _animator;
};

/// The streak chest's strip of reward levels, centred on the next one, with the time of the streak and its losses.
class StreakChestProgressView : public Component {
    DESCRIBED(StreakChestProgressView, Component)
public:
    static constexpr const char* kTemplate = "events/streakchest/StreakChestProgressView";
    static constexpr const char* kCellTemplate = "events/streakchest/StreakChestProgressCellView";

    /// Only for a player with a record of the event. On the win dialog `level` is the level just won.
    void Configure(Ptr<StreakChestEventMessage> streakChestEvent, bool onLevelWin, int level);
    void AnimateOnWin();
    void OnInfoButtonTapped();

private:
    Routine CentreOn(Ref<Transform> cell);
    Routine StreakCountdown();

    Ref<GameObject> _cellsContainer;
    Ref<FontController> _streakTimer;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _lossContainerV3;
    std::vector<Ref<GameObject>> _lossesV3;
    /// Shown only where a tap has rules to open: not on the win dialog.
    Ref<GameObject> _infoButton;

    Ptr<StreakChestEventMessage> _streakChestEvent;
    bool _onLevelWin = false;
    int _level = 0;
    Ref<StreakChestRewardCellView> _toAnimate;
};

/// Configures a strip that a dialog may lack.
namespace StreakChestProgressViewUtils {
void ConfigureIfNotNull(const Ref<StreakChestProgressView>& view, const Ptr<StreakChestEventMessage>& event,
                        bool onLevelWin, int level);
}

} // namespace velmora
