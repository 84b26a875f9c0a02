#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

class DIYItemMessage;
class ExpansionMessage;
class FontController;
class Image;
class LTE;
class ParticleSystem;

/// What the three dialogs of a limited-time event share: the event they show, the picture of its first room, and for
/// a furniture event the picture of the furniture it builds. Each has a template for a room event and one for a
/// furniture event.
class LTEEventDialog : public Component {
    DESCRIBED(LTEEventDialog, Component)
public:
    void Configure(const Ptr<LTE>& lte);
    virtual void Refresh() = 0;
    const Ptr<LTE>& Event() const { return _lte; }

protected:
    /// The event's first room from the content, or null.
    Ptr<ExpansionMessage> FirstRoom() const;
    void LoadRoomPicture(const Ref<Image>& image, const Ptr<ExpansionMessage>& room) const;
    /// A furniture event shows its piece of furniture in `itemImage`, which is off for the others.
    void LoadItemPicture(const Ref<Image>& itemImage, const Ptr<ExpansionMessage>& room) const;
    /// The piece's drawn thumbnail, drawn first when the device has none.
    void CreateAndLoadDIYThumb(const Ref<Image>& itemImage, const Ptr<DIYItemMessage>& piece) const;
    void LoadClientImage(const Ref<Image>& clientImage, const Ptr<ExpansionMessage>& room, bool shown) const;
    bool IsSweepstakesRoom(const Ptr<ExpansionMessage>& room) const;
    void HideDialog();

    Ref<Dialog> _dialog;
    Ptr<LTE> _lte;
};

/// Tells the player a day ahead that an event is coming, with its room and the time until it starts.
class LTEComingSoonView : public LTEEventDialog {
    DESCRIBED(LTEComingSoonView, LTEEventDialog)
public:
    static constexpr char kLTEPrefabName[] = "events/lte/LTE_ComingSoonDialog";
    static constexpr char kDIYPrefabName[] = "events/diy/DIY_ComingSoonDialog";

    static void Present(const Ptr<LTE>& lte);
    void Refresh() override;

private:
    void Update() override;

    Ref<FontController> timerText;
    Ref<FontController> headerText;
    Ref<Image> roomImage;
    Ref<Image> itemImage;
    Ref<Image> clientImage;
    Ref<GameObject> sweepstakesContainer;
};

/// Invites the player into a running event whose room they have not entered yet: its name, parts, description,
/// tickets and time left, and an enter button.
class LTEPopupView : public LTEEventDialog, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LTEPopupView, LTEEventDialog)
public:
    static constexpr char kLTEPrefabName[] = "events/lte/LTE_PopupDialog";
    static constexpr char kDIYPrefabName[] = "events/diy/DIY_PopupDialog";

    static void Present(const Ptr<LTE>& lte);
    void Refresh() override;
    void EnterPressed();
    void Dismiss();
    void Invoke() override { Dismiss(); }

private:
    Routine Timer();

    Ref<Image> _ltCurrencyImage;
    Ref<Image> _roomImage;
    Ref<Image> itemImage;
    Ref<Image> _clientImage;
    Ref<FontController> _ltCurrencyTimerText;
    Ref<FontController> _nameText;
    Ref<FontController> _descriptionText;
    Ref<FontController> _twoPartText;
    Ref<ParticleSystem> _confetti;
    Ref<GameObject> _nowText;
    Ref<GameObject> _sweepstakesContainer;
    Ref<GameObject> _closeButton;
    Routine _timer;
};

/// Tells the player that their event ran out before its rooms were finished; closing it leaves an expired event's room
/// for the career's.
class LTEExpiredView : public LTEEventDialog,
                       public IAndroidBackButtonCallbackHandler,
                       public IOutsideTouchCallbackHandler {
    DESCRIBED(LTEExpiredView, LTEEventDialog)
public:
    static constexpr char kLTEPrefabName[] = "events/lte/LTE_ExpiredDialog";
    static constexpr char kDIYPrefabName[] = "events/diy/DIY_ExpiredDialog";

    static void Present(const Ptr<LTE>& lte, Action<> completionHandler);
    void Refresh() override;
    void Dismiss();
    void Invoke() override { Dismiss(); }
    void OnOutsideTouch() override {}

private:
    Ref<Image> roomImage;
    Ref<Image> objectThumbnail;
    Ref<GameObject> noUpsellContainer;
    Ref<GameObject> _sweepstakesContainer;
};

} // namespace velmora
