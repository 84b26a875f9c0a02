#pragma once

#include "lte/EventRoomEpisodeCellView.h"
#include "lte/diy/WorkshopCardPart.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class CountdownLabel;
class DIYItemMessage;
class DIYRoomCellView;
class LTE;
class ScrollRect;
class Scrollbar;
class SeasonPassEventMessage;
class SelectableCellView;
class Sprite;

/// The workshop's card in the list of rooms. Its main area shows one subject at a time: a furniture event, a piece of
/// the season pass's furniture, or a piece the player owns, with its art, name, state and buttons. A row of small
/// entries above chooses the subject; for a piece the player owns, a row of rooms below chooses where it goes, and
/// the place button takes the player there to place it.
class DIYEpisodeCellView
    : public EventRoomEpisodeCellView,
      public IScrollableViewControllerCollectionDelegate<BasicScrollableItemViewController<SelectableCellView>>,
      public IScrollableViewControllerCollectionCallbackSubscriber,
      public WorkshopCard {
    DESCRIBED(DIYEpisodeCellView, EventRoomEpisodeCellView)
public:
    using ItemController = BasicScrollableItemViewController<SelectableCellView>;
    using RoomController = BasicScrollableItemViewController<DIYRoomCellView>;

    static constexpr char kPrefabName[] = "events/diy/DIYEpisodeCellView";
    static constexpr char kLockedPrefabName[] = "events/diy/DIYLockedEpisodeCellView";
    static constexpr char kUnlockedPrefabName[] = "events/diy/DIYUnlockedEpisodeCellView";
    static constexpr char kDIYUnlockCellPrefabName[] = "events/diyunlock/DIYUnlock_CollectionCellOptionView";
    static constexpr char kSeasonPassRoomImage[] = "featureArt/seasonpass/room_seasonpass";

    /// One entry of the row of subjects: its template, how its view is filled, and what choosing it does.
    struct DIYCellConfigHandler {
        std::string prefabName;
        std::function<void(const Ref<SelectableCellView>&)> configCallback;
        std::function<void()> selectCallback;
        /// What it stands for, for those who read the row: the event's or the piece's id; 0 for the others.
        int64_t subject = 0;
    };
    using SetupHandler = WorkshopCard::SetupHandler;

    // The card's templates and their entry points.
    void Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion, const Ptr<LTE>& diy, int part,
               int64_t previousDIYPlacementExpansionId, const Ptr<SeasonPassEventMessage>& seasonPassEvent,
               int64_t diyItemId);
    void SetupLocked(const Ref<EpisodeView>& view);
    void SetupComingSoon(const Ref<EpisodeView>& view);
    void SetupDIYUnlock(const Ref<EpisodeView>& view, int64_t startTime);
    void SetupDIYUnavailable(const Ref<EpisodeView>& view, const Ptr<LTE>& diy);

    Ptr<DIYItemMessage> DIYItem() const override;
    Ptr<DIYItemMessage> CatalogueItem(int64_t diyItemId) const override;
    bool CanPlaceItem() const;
    /// The shown piece is the running season pass's, and can be collected now.
    bool CanClaim() const;
    std::string ExpansionName() const;
    std::string ExpansionDescription() const;
    bool HasPlaceButton() const override { return static_cast<bool>(_placeButton); }
    void SetPlaceButtonText(const std::string& text) override;
    bool PlaceButtonInteractable() const;
    bool PlaceButtonShown() const;
    const Ptr<LTE>& SelectedDIY() const { return _selectedDIY; }
    const Ptr<SeasonPassEventMessage>& SeasonPass() const override { return _seasonPass; }
    int64_t DIYItemId() const override { return _diyItemId; }
    bool DIYUnavailableViewSelected() const { return _diyUnavailableViewSelected; }
    bool DIYUnlockViewSelected() const { return _diyUnlockViewSelected; }
    const Ref<EpisodeView>& View() const override { return _view; }

    // What the card's parts of other features' furniture show through the card.
    void SetUpGivenPiece(const Ptr<ExpansionMessage>& room, const Ptr<SeasonPassEventMessage>& season,
                         int64_t diyItemId) override;
    void AddDIYCell(const std::string& prefabName, std::function<void(const Ref<SelectableCellView>&)> configure,
                    std::function<void()> select, bool shouldSelect, int64_t subject) override;
    void ShowRewardedPiece() override;
    void ShowOwnedState() override;
    void ShowComingSoon(int64_t startTime) override;
    void StartEventEndTimer() override;

    void LoadAssetBundle() override;
    void RefreshItemOnScroll() override {}
    void RefreshVisibleText(bool) override {}
    void SetEnterButtonEnabled(bool enabled) override;

    // Buttons.
    void PlaceButtonPressed();
    void PressedEnterButton() override;
    void PressedUnlockButton();
    void PressedLockedButton() override;

    // The list's furniture hints, which the card carries.
    /// Decides the hints for the list that the card is in: what the workshop builds, where a finished sofa goes, and
    /// the furniture weekend.
    void ConfigureHints();
    /// One of the hints that hold the list shows; the weekend's does not count.
    bool TutorialShowing() const;
    bool ShowingDIYPlacementStep2() const;
    void DIYTutorialStep2();
    void FinishEnterDIYTutorial();
    void ContinueDIYPlacementTutorial();
    void FinishDIYPlacementTutorial();
    void HandleDIYUnlockTutorialStep1Tapped();
    void HandleDIYUnlockTutorialStep2Tapped();
    // The season pass's furniture hints, which the card carries too.
    /// One of the season pass furniture's hints shows.
    bool SeasonPassTutorialShowing() const;
    /// Shows the piece that the season pass just gave, as the card's subject.
    void PrepareToShowSeasonPassFurnitureCollectTutorial(const Ptr<DIYItemMessage>& diyItem);
    void ShowSeasonPassFurnitureCollectTutorial(const std::string& furnitureName) override;
    void HandleSeasonPassFurnitureCollectTutorialTapped();
    void HandleSeasonPassStudioCollectionTutorialTapped();
    void HandleSeasonPassStudioCollectionTutorial2Tapped();
    /// Where the piece goes: its rooms, or, with none to take it yet, why the place button waits.
    void ShowSeasonPassPlacementTutorial();
    void HandleSeasonPassPlacementCollectionTutorialTapped();
    void HandleSeasonPassPlacementRoomsListTutorialTapped();
    void HandleSeasonPassPlacementNoRoomsListTutorialTapped();
    void HandleSeasonPassPlacementNoRoomsButtonTutorialTapped();
    void HandleSeasonPassPlacementNoRoomsEndDialogTutorialTapped();
    void FinishSeasonPassPlacementTutorial();

    // The row of subjects.
    const std::vector<DIYCellConfigHandler>& Entries() const { return _diyCellViewConfigHandlers; }
    int SelectedDIYIndex() const override { return _selectedDIYIndex; }
    int DIYCellCount() const override { return static_cast<int>(_diyCellViewConfigHandlers.size()); }
    /// Chooses the piece of the row at that share of its length.
    void DebugScrollBarScroll(float value) override;
    void PopulateDIYs();
    void RefreshDIYs(bool slowlyScroll) override;
    void ScrollToTop();
    void MoveCurrentDIYToFront();

    // The row of rooms.
    const std::vector<Ptr<ExpansionMessage>>& Rooms() const { return _rooms; }
    int SelectedRoomIndex() const { return _selectedRoomIndex; }
    void PopulateRoomSelector() override;
    void RefreshRoomSelector(bool slowlyScroll);
    void DIYRoomSelected(int index);
    /// A room's thumbnail, kept for the card's life.
    void LoadSprite(const Ref<Image>& image, const Ptr<ExpansionMessage>& expansion);
    void ScrollBarScroll();

    // The row of subjects' collection.
    int PoolCount() const override { return static_cast<int>(_diyCellViewConfigHandlers.size()); }
    Ptr<ItemController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int index) const override;
    LayoutElementConfig GetViewLayoutConfig(int index) const override;
    void OnLayoutComplete() override;

protected:
    void ConfigureItem() override;

private:
    std::vector<Ref<GameObject>> SeasonPassHints() const;
    /// The pass's pieces that the workshop keeps, once the first one has been collected.
    void ConfigureStudioCollectionHint(bool onTab, bool otherTutorial);
    class RoomList;

    void Awake() override;
    void OnDisable() override;

    void ConfigureItemDefaultStates();
    void ConfigureItemGeneral();
    void ConfigureItemLTE();
    void ConfigureDIYItemMessage();
    void ConfigureLocked();
    void ShowComingSoonCountdown(int64_t startTime, bool reconfigureWhenDone);
    void SetupNoDIYSelected();
    void RefreshDIYUnlock(int64_t startTime);
    Routine EventEndTimer();
    Routine ReconfigureNextFrame();
    void OnComingSoonTimerComplete();
    void CreateAndLoadDIYThumb(const Ptr<DIYItemMessage>& item);
    void SetThumbnail(Ptr<Sprite> sprite);
    void ShowRoomArt();

    // The row of subjects.
    void SetUpByPriority(std::vector<SetupHandler> handlers);
    void SetUpDIYCell(const Ptr<LTE>& diy);
    void SetUpDIYUnavailableCell(const Ptr<LTE>& diy);
    void SetUpDIYUnlockCell(int64_t startTime);
    void DIYSelected(const Ptr<LTE>& diy);
    void DIYUnavailableSelected(const Ptr<LTE>& diy);
    void DIYUnlockSelected(int64_t startTime);
    static float WholeEntriesPosition(const ScrollRect& scrollRect, int index, int count);
    static void ScrollTo(const Ref<ScrollRect>& scrollRect, int index, int count, bool slowly, Routine& scroll);
    void DisposeLists();

    // Texts and images.
    Ref<FontController> _comingSoonText;
    Ref<FontController> _levelUnlockText;
    Ref<FontController> _subHeaderText;
    Ref<FontController> _diyEligibleText;
    Ref<CountdownLabel> _ltComingSoonTimerText;
    // State objects.
    Ref<GameObject> _activeContainer;
    Ref<GameObject> _newBanner;
    Ref<GameObject> _customSlotText;
    Ref<GameObject> _customSlotTextComplete;
    Ref<GameObject> _restoreTextObject;
    Ref<GameObject> _placeTextObject;
    Ref<GameObject> _roomSelector;
    Ref<GameObject> _infoPanel;
    Ref<GameObject> _diyUnlockComingSoon;
    Ref<GameObject> _diyUnlockInProgress;
    Ref<GameObject> _customLabelContainer;
    Ref<GameObject> _diyIneligibleContainer;
    Ref<GameObject> _diyEligibleContainer;
    Ref<Button> _placeButton;
    Ref<FontController> _placeButtonText;
    std::vector<Ref<GameObject>> _hiddenContainersWhenDIYUnavailable;
    // A given piece's tag and its owned state.
    Ref<GameObject> _premiumLabelContainer;
    Ref<GameObject> _seasonPassOwnedContainer;
    // The season pass furniture's hints.
    Ref<GameObject> _seasonPassFurnitureCollectTutorialContainer;
    Ref<FontController> _seasonPassFurnitureCollectTutorialLabel;
    Ref<GameObject> _seasonPassStudioCollectionTutorialContainer;
    Ref<GameObject> _seasonPassStudioCollectionPostDIYTutorialContainer;
    Ref<GameObject> _seasonPassStudioCollectionPostDIYTutorialContainer2;
    Ref<GameObject> _seasonPassPlacementCollectionTutorialContainer;
    Ref<GameObject> _seasonPassPlacementRoomsListTutorialContainer;
    Ref<GameObject> _seasonPassPlacementNoRoomsListTutorialContainer;
    Ref<GameObject> _seasonPassPlacementNoRoomsButtonTutorialContainer;
    Ref<GameObject> _seasonPassPlacementNoRoomsEndDialogTutorialContainer;
    // The list's furniture hints.
    Ref<GameObject> _collectionDIYTutorialContainer;
    Ref<GameObject> _collectionDIYTutorialContainerPostSeasonPass;
    Ref<GameObject> _enterDIYTutorialContainer;
    Ref<GameObject> _DIYPlacementTutorialContainer1;
    Ref<GameObject> _DIYPlacementTutorialContainer2;
    Ref<GameObject> _DIYUnlockTutorialContainer;
    // The two rows.
    Ref<ScrollRect> _diySelectorScrollRect;
    Ref<RectTransform> _diySelectorBoundingContainer;
    Ref<RectTransform> _diyCellTemplate;
    Ref<ScrollRect> _roomSelectorScrollRect;
    Ref<Scrollbar> _roomSelectorScrollBar;
    Ref<RectTransform> _roomSelectorBoundingContainer;
    Ref<RectTransform> _roomCellTemplate;

    /// Other features' parts of the card, beside it in its template.
    std::vector<Ref<WorkshopCardPart>> _parts;
    Ptr<LTE> _selectedDIY;
    Ptr<SeasonPassEventMessage> _seasonPass;
    int64_t _diyItemId = 0;
    int _part = 1;
    int64_t _previousDIYPlacementExpansionId = 0;
    bool _diyUnavailableViewSelected = false;
    bool _diyUnlockViewSelected = false;
    Routine _eventEndTimer;

    int _selectedDIYIndex = 0;
    int _selectedRoomIndex = -1;
    bool _diysPopulated = false;
    std::vector<DIYCellConfigHandler> _diyCellViewConfigHandlers;
    std::vector<Ptr<ExpansionMessage>> _rooms;
    Ptr<ScrollableViewControllerCollection<ItemController>> _diyCellViewControllerCollection;
    Ptr<RoomList> _roomList;
    Ptr<ScrollableViewControllerCollection<RoomController>> _roomCellViewControllerCollection;
    std::map<int64_t, Ptr<Sprite>> _spriteCache;
    Routine _diyScrollHandler;
    Routine _roomSelectorScrollHandler;
};

} // namespace velmora
