#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class Button;
class CoroutineHelper;
class CountdownLabel;
class ExpansionMessage;
class FontController;
class GDTDialogItemView;
class LocalizableText;
class Slider;

/// The tournament's main screen: the player's place in the two brackets, a card a round of the round table with the
/// room of the day to enter, and for a player out of the running, when the finals are on.
class GDTDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTDialogView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTDialog";
    static constexpr char kItemTemplate[] = "events/gdt/GDTDialogItemView";

    /// A missing callback does nothing.
    static void Present(bool highlightEnterButton, Action<> onViewDismiss = {});

    /// Redraws the dialog and every round's card.
    void Refresh();
    void Hide();
    void OnCloseButtonPressed();
    void OnInfoButtonPressed();
    void Invoke() override;

private:
    void Configure(bool highlightEnterButton);
    void OnDestroy() override;
    void ShowSpectator(int secondary, int last);

    Ref<GameObject> _roundsContainer;
    Ref<Slider> _primarySlider;
    Ref<Slider> _secondarySlider;
    Ref<GameObject> _spectatorContainer;
    Ref<GameObject> _spectatorFinalRoundUpcomingContainer;
    Ref<CountdownLabel> _spectatorFinalRoundCountdownLabel;
    Ref<GameObject> _spectatorFinalRoundActiveContainer;
    Ref<GameObject> _spectatorFinalRoundExpiredContainer;

    std::vector<Ref<GDTDialogItemView>> _items;
    bool _highlightEnterButton = false;
};

/// One round's card in the tournament's dialog: its state, when it starts or how long today's room is open, the button
/// that enters the room of the day, and the texts of its days and ranks.
class GDTDialogItemView : public Component {
    DESCRIBED(GDTDialogItemView, Component)
public:
    void Configure(int index, const Ref<GDTDialogView>& parentView, bool highlightEnterButton);
    /// Fills the cards' texts, each a format of the round's day, its days, the board's size, the ranks that go
    /// through, the last day's multiplier, the day the player went through and the player's place.
    void FormatStrings();
    void OnEnterButtonPressed();
    void OnRewardsButtonPressed();
    /// The finals' board once the finals are on, and before that a note that it is not open yet.
    void OnLeaderboardButtonPressed();
    void OnDismissLeaderboardTooltipPressed();

private:
    void OnDestroy() override;
    void ShowCountdown(const std::vector<Ref<CountdownLabel>>& labels, int64_t seconds);
    void ShowPanel(int bracket, int state, bool windowRunning);
    Routine DownloadProgress(Ptr<ExpansionMessage> room);
    void ShowConnectionError();

    Ref<FontController> _roundNameText;
    std::vector<Ref<CountdownLabel>> _startsInLabels;
    std::vector<Ref<CountdownLabel>> _timeRemainingLabels;
    Ref<GameObject> _startsInContainer;
    Ref<GameObject> _timeRemainingContainer;
    Ref<Button> _enterButton;
    Ref<FontController> _enterButtonLabel;
    Ref<GameObject> _enterArrow;
    Ref<Button> _editButton;
    Ref<GameObject> _leaderboardButtonContainer;
    Ref<GameObject> _lockedMarker;
    Ref<GameObject> _completedMarker;
    Ref<GameObject> _demotedMarker;
    Ref<GameObject> _resultsPendingMarker;
    Ref<GameObject> _primaryPanel;
    Ref<GameObject> _secondaryPanel;
    Ref<GameObject> _spectatorPanel;
    Ref<GameObject> _activeGlow;
    std::vector<Ref<LocalizableText>> _localizedText;
    /// Lines that only a regular round's card shows, and lines that only the finals' card shows.
    std::vector<Ref<GameObject>> _regularOnly;
    std::vector<Ref<GameObject>> _finalsOnly;

    /// The keys of the texts' formats, taken from the labels on first use.
    std::vector<std::string> _localizedKeys;

    /// The note that the finals' board is not open yet.
    Ref<Animator> _tooltipAdapter;
    float _tooltipAutoDismissDelay = 2;
    bool _isTooltipShown = false;
    Ptr<CoroutineHelper> _tooltipTimer;

    int _index = -1;
    Ref<GDTDialogView> _parentView;
    bool _showConnectionErrorDialog = true;
    Routine _progressRoutine;
};

} // namespace velmora
