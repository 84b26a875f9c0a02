#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class BoostStreakEventMessage;
class ChestEventMessage;
class CountdownLabel;
class EventsView;
class FontController;
class Image;
class IEventsTabEvent;
class Slider;
class Theme;
class ThemedObject;

/// A running event's cell in the events tab: the time to its end, its progress and a button into its own dialog. A
/// cell whose event has gone by the time it is set up removes itself.
class EventItemView : public Component {
    DESCRIBED(EventItemView, Component)
public:
    void Configure(const Ref<EventsView>& eventsView, const Ptr<IEventsTabEvent>& eventsTabEvent);
    virtual void Configure() {}
    virtual void OnEnterPressed() {}
    /// Counts down to `endTime`, in server seconds.
    void SetupCountdown(int64_t endTime);

protected:
    void CloseTab();
    /// Reports the missing event and removes the cell; the tab carries on with the others.
    void RemoveMissing(const char* message);

    Ref<CountdownLabel> _timerText;
    Ref<FontController> _bodyText;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _newPuzzleEngineTheme;
    Ptr<Theme> _oldPuzzleEngineTheme;
    Ref<EventsView> _eventsView;
    Ptr<IEventsTabEvent> _eventsTabEvent;
};

/// The boost streak's cell: the stage reached, in the animator's "State_0" to "State_3".
class BoostStreakEventItemView : public EventItemView {
    DESCRIBED(BoostStreakEventItemView, EventItemView)
public:
    static constexpr const char* kAnimatorTriggerNoProgress = "State_0";
    static constexpr const char* kAnimatorTriggerOneStep = "State_1";
    static constexpr const char* kAnimatorTriggerTwoStep = "State_2";
    static constexpr const char* kAnimatorTriggerThreeStep = "State_3";

    static const char* GetAnimatorTriggerForProgress(int progress);

    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<Animator> _animator;
    Ptr<BoostStreakEventMessage> _event;
};

/// The chest's cell: the wins of the stage being filled, against its goal.
class ChestEventItemView : public EventItemView {
    DESCRIBED(ChestEventItemView, EventItemView)
public:
    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<ThemedObject> _stageThemedObject;
    std::vector<Ptr<Theme>> _stageThemes;
    Ref<FontController> _progressText;
    Ref<Slider> _progressSlider;
    Ptr<ChestEventMessage> _event;
};

/// The streak chest's cell: the levels reached, and the offer's own time once it can be bought.
class StreakChestEventItemView : public EventItemView {
    DESCRIBED(StreakChestEventItemView, EventItemView)
public:
    static constexpr const char* kAnimatorTriggerActiveEmpty = "State_Active_Empty";
    static constexpr const char* kAnimatorTriggerActiveProgress = "State_Active_InProgress";
    static constexpr const char* kAnimatorTriggerPurchase = "State_Purchase";
    static constexpr const char* kAnimatorTriggerAnimPurchase = "Anim_Purchase";

    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<Animator> _animator;
    Ref<GameObject> _badge;
    Ref<CountdownLabel> _purchaseTimerText;
    Ref<FontController> _progressText;
};

/// An event to come: the time to its start, in the engine's theme.
class EventUpcomingItemView : public Component {
    DESCRIBED(EventUpcomingItemView, Component)
public:
    void Configure(int64_t startTime, const Ptr<IEventsTabEvent>& eventsTabEvent);

private:
    Ref<CountdownLabel> _timerText;
    Ref<FontController> _titleText;
    Ref<FontController> _bodyText;
    Ref<Image> _picture;
    Ref<ThemedObject> themedObject;
    Ptr<Theme> colorEventTheme;
    Ptr<Theme> diyEventTheme;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;
    Ptr<IEventsTabEvent> _eventsTabEvent;
};

} // namespace velmora
