#pragma once

#include "engine/scene/Component.h"
#include "hud/menu/EpisodeViewState.h"
#include "hud/menu/HomeTabs.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

class CoroutineHelper;
class BottomMenuHudView;
class DIYItemMessage;
class Dialog;
class EpisodeCellView;
class ExpansionMessage;
class LinearLayoutGroup;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Toggle;
struct TouchEventData;

/// The list of rooms: a cell a room, one of them selected and drawn at full size at the start of the viewport, the
/// others smaller around it. The list runs across the screen in the landscape layout and down it in the portrait
/// layouts. It snaps to the cell nearest its start once the player lets go, and enters the room of a cell's button.
class EpisodeView : public Component, public IAndroidBackButtonCallbackHandler, public IOutsideTouchCallbackHandler {
    DESCRIBED(EpisodeView, Component)
public:
    static constexpr char kPrefabName[] = "app/Dialogs/EpisodeView";
    static constexpr char kRegularCellViewPrefabName[] = "app/Dialogs/RegularEpisodeCellView";
    /// A scroll step nearer than this lands on the target.
    static constexpr float kSnapDistance = 10;
    static constexpr float kTapScrollFactor = 0.25f;
    /// Texts are written for the cells within this many viewport lengths of the start.
    static constexpr float kVisibleTextReach = 1.25f;
    static constexpr float kRefreshSeconds = 0.4f;

    static void Present(int64_t defaultEpisodeId, EpisodeViewState state, int64_t diyExpansionId = 0,
                        int64_t previousDIYPlacementExpansionId = 0);
    /// Deletes the stored flag that queues the room's opening conversation; answers whether it was there.
    static bool CheckAndRemovePreConversationState(int64_t id);
    /// Shared by the cells' countdowns.
    static const Wait& WaitOneSecond();

    static bool CanShowChallenges();
    static bool CanShowDIY();
    static bool ShouldShowFeaturePreviews();

    // Tabs, switched by the bottom menu.
    void SelectCareer();
    void SelectChallenges();
    void SelectDIY();
    /// A feature's tab (`HomeTabs`); the career's when no feature has that tab or it has nothing to show.
    void SelectTab(EpisodeViewState state);
    EpisodeViewState State() const { return _state; }
    bool IsCareer() const { return _state == EpisodeViewState::Career; }
    bool IsLTE() const { return _state == EpisodeViewState::Challenges; }
    bool IsDIY() const { return _state == EpisodeViewState::DIY; }
    /// Whether the chosen tab is a feature's with the flag (`HomeTabs`).
    bool TabHas(bool HomeTabs::Entry::* flag) const { return HomeTabs::Has(_state, flag); }

    void TappedExit(bool showHUD);
    void OnCloseButtonPressed();
    void Invoke() override;
    void OnOutsideTouch() override {}

    // The cells and the selection.
    const std::vector<Ref<EpisodeCellView>>& Cells() const { return _cellList; }
    Ref<EpisodeCellView> SelectedCell() const { return _selectedCell; }
    void SetSelectedCell(const Ref<EpisodeCellView>& cell);
    Vec2 SelectedSize() const { return {_defaultCellWidth, _defaultCellHeight}; }
    Vec2 DefaultSize() const { return SelectedSize() * _unselectedCellScale; }
    float UnselectedCellScale() const { return _unselectedCellScale; }
    /// The scale of the selected card: below 1 where the list is too short for it, as on a phone held on its side, so
    /// that its enter button stays in view. The other cards shrink by as much.
    float FitScale() const;
    /// The same for a card of this height, where a tab's card stands taller than the story's.
    float FitScale(float height) const;
    /// The list runs down the screen in the portrait layouts.
    bool IsVerticalList() const;
    float ViewportLength() const;
    /// How far a cell lies from the start of the viewport, along the list.
    float Offset(const EpisodeCellView& cell) const;
    bool ScrollingToCell() const { return _scrollingToCell; }
    bool MovementDisabled() const { return _movementDisabled; }
    bool ShouldReenableScrolling() const;
    bool TutorialActive() const;

    /// A feature's tab fills the list with these: the cell is made from its template in the list, set up by the
    /// feature, then added, named after its room.
    Ref<EpisodeCellView> MakeCell(const std::string& prefabName);
    void Append(const Ref<EpisodeCellView>& cell, const std::string& namePrefix);

    void CellTapped(const Ref<EpisodeCellView>& cell);
    void SelectNextCell();
    void ScrollToExpansion(int64_t expansionId);
    /// Absent while another scroll runs.
    Routine ScrollToCell(const Ref<EpisodeCellView>& cell, bool immediate, bool allowTouchInterrupt,
                         float scrollFactor);
    void UpdateSelectedCell();
    void RefreshVisibleText();
    void StopMovement();
    void EnableMovement();
    void OnScroll(Vec2 position);
    void ScrollBarScroll();

    // The cells' buttons.
    void LockedPressed(bool isLTE);
    void EnterPressed(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                      const Ptr<DIYItemMessage>& diyItem);
    void ShowConnectionErrorDialog(const Ref<EpisodeCellView>& cell);

    /// The furniture room that the list was opened for, and the room where the player last placed furniture; 0 for
    /// none.
    int64_t QueuedDIYExpansionId() const { return _queuedDIYExpansionId; }
    void SetQueuedDIYExpansionId(int64_t id) { _queuedDIYExpansionId = id; }
    int64_t PreviousDIYPlacementExpansionId() const { return _previousDIYPlacementExpansionId; }

    /// The room to select on the career tab; 0 for none.
    int64_t DefaultEpisodeID = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    /// The lists end at the top of the bottom menu's dock, which lies over the foot of the view.
    void StopAbove(const BottomMenuHudView& menu);
    void Configure(EpisodeViewState state, int64_t diyExpansionId, int64_t previousDIYPlacementExpansionId);
    void ChooseList();
    void ReloadData();
    /// The features' tabs in the row over the list (`HomeTabs::Entry::listTabPath`), after the list's own.
    void AddFeatureListTabs();
    void ShowTabMarkers(bool challenges, bool diy);
    void CloseUpHiddenTabs();
    /// Leaves room at both ends of the list, so that its first and last cells can be brought to the middle too.
    void PadListEnds();
    Ref<EpisodeCellView> ReloadCareer();
    Ref<EpisodeCellView> ReloadChallenges();
    Ref<EpisodeCellView> ReloadDIY();
    /// In the rooms build, the scroll bar stands where the workshop card's chosen piece stands in its row.
    void SetScrollBarPositionForDIY();
    Ref<EpisodeCellView> ReloadFeatureTab();
    Ref<EpisodeCellView> AddCell(const std::string& prefabName, const Ref<GameObject>& container);
    void UpdateScrollContainerSpacing(const Ref<EpisodeCellView>& cell);
    /// Draws the cards of a list shrunk to fit closer together by as much as they shrink, so that the cards beside the
    /// chosen one stay in sight of it rather than across the empty space that their full sizes leave.
    void FitSpacing();
    void RunPeriodicChecks();
    void Cancel(bool doAfterDelay, bool alwaysExit);
    void HideDialog();
    void ReleasePause();

    Routine ScrollRoutine(Ref<EpisodeCellView> cell, bool immediate, bool allowTouchInterrupt, float scrollFactor);
    Routine WaitForIdle();
    void RestartWaitForIdle(const TouchEventData& touch);
    Routine HideAfterOneFrame();

    void SwitchToRoom(const Ptr<ExpansionMessage>& room, const Ptr<ExpansionMessage>& diyRoom,
                      const Ptr<DIYItemMessage>& diyItem, bool revisit);
    void QueueOpeningConversation(int64_t id, bool ownedFlag);
    void UpdateEnterButtonText(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& expansion,
                               const Ptr<ExpansionMessage>& diyRoom, const Ptr<DIYItemMessage>& diyItem);
    /// While the room that a piece is to be placed in downloads, the card's place button counts up to it, then goes
    /// in.
    void UpdatePlaceButtonText(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& expansion,
                               const Ptr<ExpansionMessage>& diyRoom, const Ptr<DIYItemMessage>& diyItem);
    using ButtonTextSetter = void (EpisodeCellView::*)(const std::string&);
    using ReadyStep = void (EpisodeView::*)(const Ref<EpisodeCellView>&, const Ptr<ExpansionMessage>&,
                                            const Ptr<DIYItemMessage>&);
    /// Counts the room's download on one of the card's buttons, and takes that button's step once the room is ready.
    void StartDownloading(Ptr<CoroutineHelper>& routine, const Ref<EpisodeCellView>& cell,
                          const Ptr<ExpansionMessage>& room, const Ptr<ExpansionMessage>& diyRoom,
                          const Ptr<DIYItemMessage>& diyItem, ButtonTextSetter showText, ReadyStep whenReady);
    static Routine DownloadRoutine(Ref<EpisodeView> view, Ref<EpisodeCellView> cell, Ptr<ExpansionMessage> room,
                                   Ptr<ExpansionMessage> diyRoom, Ptr<DIYItemMessage> diyItem,
                                   ButtonTextSetter showText, ReadyStep whenReady);
    void EnterOnceDownloaded(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                             const Ptr<DIYItemMessage>& diyItem);
    void PlaceOnceDownloaded(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                             const Ptr<DIYItemMessage>& diyItem);
    static Routine UploadScreenshotAfterDialogFadesOut(Ref<GameObject> dialog);

    // Set in the template.
    float _defaultCellWidth = 520;
    float _defaultCellHeight = 700;
    float _unselectedCellScale = 0.75f;
    int32_t _snapMinVelocity = 60;
    /// The two lists, across and down; the layout picks one.
    Ref<ScrollRect> _acrossScrollRect;
    Ref<ScrollRect> _downScrollRect;
    Ref<GameObject> _nonScrollContainer;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _bottomMenu;
    Ref<GameObject> _vipBackground;
    Ref<GameObject> _careerOn;
    Ref<GameObject> _careerOff;
    Ref<GameObject> _challengeOn;
    Ref<GameObject> _challengeOff;
    Ref<GameObject> _diyOn;
    Ref<GameObject> _diyOff;
    /// The row of the tabs, where the features' tabs are added.
    Ref<GameObject> _tabRow;
    Ref<Scrollbar> _scrollbar;
    Ref<GameObject> _toggleContainer;

    // The list that the layout picked.
    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _viewPortRect;
    Ref<LinearLayoutGroup> _scrollContainerLayoutGroup;
    /// The spacing of the list's cards at full size, before `FitSpacing` draws them together.
    float _fullSizeSpacing = 0;

    /// A feature's tab in the row: the chosen look and the look of a tab that can be chosen, as the list's own have.
    struct FeatureListTab {
        EpisodeViewState state;
        Ref<GameObject> on;
        Ref<GameObject> off;
    };
    std::vector<FeatureListTab> _featureListTabs;

    Ref<Dialog> _dialog;
    /// Whether it holds the room paused (`CoreRenderer::HoldPaused`), from its presentation until it hides or goes.
    bool _holdsPause = false;
    EpisodeViewState _state = EpisodeViewState::Career;
    std::vector<Ref<EpisodeCellView>> _cellList;
    Ref<EpisodeCellView> _selectedCell;
    int64_t _queuedDIYExpansionId = 0;
    int64_t _previousDIYPlacementExpansionId = 0;
    bool _scrollingToCell = false;
    bool _movementDisabled = false;
    bool _showConnectionErrorDialog = false;
    bool _checkedOnce = false;
    Routine _scrollToCellCoroutine;
    Routine _waitForIdleCoroutine;
    Ptr<CoroutineHelper> _updateEnterButtonCoroutine;
    Ptr<CoroutineHelper> _updatePlaceButtonCoroutine;
    /// Server seconds of the last periodic check. Unix time as a 32-bit float is good to about two minutes.
    float _updateTime = 0;
};

} // namespace velmora
