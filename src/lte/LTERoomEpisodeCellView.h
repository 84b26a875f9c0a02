#pragma once

#include "lte/EventRoomEpisodeCellView.h"

namespace velmora {

class CountdownLabel;
class LTE;

/// One room of a limited-time event in the list of rooms: its name with the part it is, its picture and description,
/// the event's tickets and time left, a countdown while the event is still to come, and its finished, expired or
/// bought state. Its enter button makes the room the player's current event room before the list enters it.
class LTERoomEpisodeCellView : public EventRoomEpisodeCellView {
    DESCRIBED(LTERoomEpisodeCellView, EventRoomEpisodeCellView)
public:
    static constexpr char kPrefabName[] = "events/lte/LTERoomEpisodeCellView";

    /// `part` is 1, 2 or 3; `previousDIYPlacementExpansionId` is not used.
    void Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion, const Ptr<LTE>& lte, int part,
               int64_t previousDIYPlacementExpansionId);

    const Ptr<LTE>& Event() const { return _lte; }
    int Part() const { return _part; }
    bool EnterButtonInteractable() const;

    std::string ExpansionDescription() const;
    void RefreshItemOnScroll() override;
    void RefreshEnterButton() override;
    void LoadAssetBundle() override;
    void RefreshVisibleText(bool showText) override;
    void SetEnterButtonEnabled(bool enabled) override;

    void PressedEnterButton() override;
    void PressedUnlockButton();

    // The list's hints for the limited-time rooms, which the chosen room's card carries.
    /// Decides them once the list has chosen its card: the enter button of the first running event, and the unlock
    /// weekend.
    void ConfigureHints();
    bool EnterHintShowing() const;
    void FinishEnterLTETutorial();
    /// Shows the weekend's rooms by scrolling four cards on and back again.
    void HandleLTEUnlockTutorialTapped();
    void PressedLockedButton() override;

protected:
    void ConfigureItem() override;

private:
    void ShowDone();
    void ShowNotStarted();
    void ShowEnded();
    void ShowRunning();
    void ShowComingSoonTime();
    void ShowTimeLeft();
    Routine ComingSoonTimer();
    Routine EndTimer();
    void Reconfigure();
    Routine ReconfigureNextFrame();
    static Routine ShowWeekendsRooms(Ref<EpisodeView> view);

    Ref<FontController> _expiredText;
    Ref<FontController> _ltComingSoonTimerText;
    Ref<FontController> _twoPartDropShadowText;
    Ref<FontController> _twoPart3DText;
    Ref<GameObject> _twoPartHeader;
    Ref<GameObject> _lteUnlockInProgress;
    Ref<GameObject> _sweepstakesContainer;
    Ref<GameObject> _enterLTETutorialContainer;
    Ref<GameObject> _LTEUnlockTutorialContainer;
    std::vector<Ref<GameObject>> _hiddenWhenExpired;
    std::vector<Ref<GameObject>> _hiddenWhenComingSoon;

    Ptr<LTE> _lte;
    int _part = 0;
    Routine _timer;
};

/// The place of the coming unlock weekend in the events' tab: a countdown to its start. Its enter button is a picture
/// that only the selected cell shows.
class LTEUnlockComingSoonEpisodeCellView : public RegularEpisodeCellView {
    DESCRIBED(LTEUnlockComingSoonEpisodeCellView, RegularEpisodeCellView)
public:
    static constexpr char kPrefabName[] = "events/lteunlockweekend/LTEUnlockComingSoonEpisodeCellView";

    void Setup(const Ref<EpisodeView>& view);

    Ptr<ExpansionMessage> Expansion() const override { return nullptr; }
    void SetExpansion(const Ptr<ExpansionMessage>&) override {}
    void LoadAssetBundle() override {}
    void RefreshVisibleText(bool) override {}
    void RefreshItemOnScroll() override;

private:
    Ref<CountdownLabel> _timerText;
    Ref<GameObject> _enterButtonFake;
};

} // namespace velmora
