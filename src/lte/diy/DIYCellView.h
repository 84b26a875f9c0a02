#pragma once

#include "lte/diy/WorkshopCardPart.h"
#include "store/shared/SelectableCellView.h"

namespace velmora {

class DIYEpisodeCellView;
class DIYItemMessage;
class ExpansionMessage;
class FontController;
class Image;
class LTE;
class Sprite;

/// One small entry of the workshop's row of furniture: a furniture event, with its piece's thumbnail, whether it is
/// still to come, running, bought back, run out or finished, and its countdowns; or the entry that says why no event
/// runs. Another feature's subject is a `WorkshopEntryPart` beside the entry in its template, which answers for the
/// subject in place of an event: the season pass's pieces of furniture are.
class DIYCellView : public SelectableCellView, public WorkshopEntry {
    DESCRIBED(DIYCellView, SelectableCellView)
public:
    static constexpr char kPrefabName[] = "home/ui/DIYCollectionCellOptionView";

    /// The unavailable entry passes the next event, or none.
    void Configure(const Ptr<LTE>& diy, bool diyUnavailable);

    Ptr<ExpansionMessage> Expansion() const;
    Ref<FontController> EventEndTimerLabel() const;
    bool IsExpired() const;
    int64_t EventStartSecondsLeft() const;
    int64_t EventEndSecondsLeft() const;
    void Refresh();
    void LoadThumbnail();
    void LoadThumbnail(const Ptr<DIYItemMessage>& item);

    void ShowMarker(Marker marker, bool isNew) override;
    void StartComingSoonTimerOnce() override;
    void StartEventEndTimerOnce() override;
    Ref<Image> ShownThumbnailImage() override;

    const Ptr<LTE>& Event() const { return _diy; }
    bool IsUnavailableEntry() const { return _diyUnavailable; }

private:
    /// Another feature's subject, when the template sets one beside the entry.
    Ref<WorkshopEntryPart> Part() const;
    void Update() override;
    void RefreshUnavailable();
    void CreateAndLoadDIYThumb(const Ptr<DIYItemMessage>& item);
    void SetThumbnails(Ptr<Sprite> sprite);
    void HideMarkers();

    Ref<Image> _thumbnail;
    Ref<Image> _thumbnailExpired;
    Ref<GameObject> _newIcon;
    Ref<GameObject> _newIconBehind;
    Ref<GameObject> _comingSoon;
    Ref<GameObject> _active;
    Ref<GameObject> _unlocked;
    Ref<GameObject> _expired;
    Ref<GameObject> _complete;
    Ref<GameObject> _ineligible;
    Ref<GameObject> _eligibleUnavailable;
    Ref<GameObject> _eligibleNoEvent;
    std::vector<Ref<GameObject>> _enableForUnlockEvent;
    std::vector<Ref<GameObject>> _disableForUnlockEvent;
    Ref<FontController> _diyComingSoonTimerText;
    Ref<FontController> _diyCurrentTimerText;
    Ref<FontController> _diyIneligibleText;
    Ref<FontController> _diyEligibleUnavailableText;

    Routine ComingSoonTimer();
    Routine EventEndTimer();

    Ptr<LTE> _diy;
    /// The piece whose thumbnail the entry shows, and which of its drawings.
    Ptr<DIYItemMessage> _shownPiece;
    int _shownDrawing = 0;
    bool _diyUnavailable = false;
    bool _comingSoonTimerStarted = false;
    bool _eventEndTimerStarted = false;
};

/// One room of the workshop's room selector: a room in which the shown piece can stand. Tapping it chooses it, or,
/// while the player does not own the piece yet, says how to get it.
class DIYRoomCellView : public Component {
    DESCRIBED(DIYRoomCellView, Component)
public:
    static constexpr char kPrefabName[] = "home/ui/DIYRoomCellOptionView";
    static constexpr float kTooltipSeconds = 3;

    void Configure(const Ref<DIYEpisodeCellView>& view, const Ptr<ExpansionMessage>& expansion, int index);
    /// Bound to the entry's tap.
    void Select();

    bool IsLocked() const;
    bool TooltipShown() const;

private:
    Routine ShowTooltip();

    Ref<FontController> _roomName;
    Ref<Image> _thumbnail;
    Ref<GameObject> _locked;
    Ref<GameObject> _highlight;
    Ref<GameObject> _toolTip;
    Ref<FontController> _tooltipText;

    Ref<DIYEpisodeCellView> _episodeCellView;
    int _index = 0;
    Routine _tooltip;
};

} // namespace velmora
