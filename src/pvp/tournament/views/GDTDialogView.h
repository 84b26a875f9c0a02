#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "messages/pvp/GDTMessages.h"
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
class Theme;
class ThemedObject;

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

    /// The developer's strip, kept only with the debug tools.
    Ref<GameObject> _debugButton;
    Ref<GameObject> _roundsContainer;
    Ref<Slider> _primarySlider;
    Ref<Slider> _secondarySlider;
    Ref<FontController> _primaryRoundText;
    Ref<FontController> _secondaryRoundText;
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
    /// The panel's look by the bracket the round is played in, brighter while the round is open.
    Ptr<Theme> PanelTheme(GDTBracket bracket, GDTRoundState state, bool windowRunning) const;
    Routine DownloadProgress(Ptr<ExpansionMessage> room);
    void ShowConnectionError();

    /// Shows the round's state: locked, to come, open, waiting for results, through or demoted, and the finals' lines.
    Ref<Animator> _adapter;
    Ref<ThemedObject> _roundThemedObject;
    Ref<ThemedObject> _panelThemedObject;
    Ptr<Theme> _primaryActiveTheme;
    Ptr<Theme> _primaryTheme;
    Ptr<Theme> _secondaryActiveTheme;
    Ptr<Theme> _secondaryTheme;
    Ptr<Theme> _spectatorActiveTheme;
    Ptr<Theme> _spectatorTheme;
    Ref<FontController> _roundNameText;
    std::vector<Ref<CountdownLabel>> _startsInLabels;
    std::vector<Ref<CountdownLabel>> _timeRemainingLabels;
    Ref<Button> _enterButton;
    Ref<FontController> _enterButtonLabel;
    Ref<GameObject> _enterArrow;
    Ref<Button> _editButton;
    Ref<GameObject> _leaderboardButtonContainer;
    std::vector<Ref<LocalizableText>> _localizedText;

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
