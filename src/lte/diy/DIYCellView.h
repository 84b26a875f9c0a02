#pragma once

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
/// runs. The season pass's furniture entry builds on it.
class DIYCellView : public SelectableCellView {
    DESCRIBED(DIYCellView, SelectableCellView)
public:
    static constexpr char kPrefabName[] = "home/ui/DIYCollectionCellOptionView";

    /// The unavailable entry passes the next event, or none.
    void Configure(const Ptr<LTE>& diy, bool diyUnavailable);

    virtual Ptr<ExpansionMessage> Expansion() const;
    virtual Ref<FontController> EventEndTimerLabel() const { return _diyCurrentTimerText; }
    virtual bool IsExpired() const;
    virtual int64_t EventStartSecondsLeft() const;
    virtual int64_t EventEndSecondsLeft() const;
    virtual void Refresh();
    virtual void LoadThumbnail();
    virtual void LoadThumbnail(const Ptr<DIYItemMessage>& item);

    const Ptr<LTE>& Event() const { return _diy; }
    bool IsUnavailableEntry() const { return _diyUnavailable; }

protected:
    void Update() override;
    void RefreshUnavailable();
    void CreateAndLoadDIYThumb(const Ptr<DIYItemMessage>& item);
    void SetThumbnails(Ptr<Sprite> sprite);
    /// The expired image once the event has run out, when the template has one; else the normal one. Shows it.
    Ref<Image> ShownThumbnailImage();
    void HideMarkers();
    /// The two countdowns, each started once in the life of the entry, however often it is configured again.
    void StartComingSoonTimerOnce();
    void StartEventEndTimerOnce();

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

private:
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
