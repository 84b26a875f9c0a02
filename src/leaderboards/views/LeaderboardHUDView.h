#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class LeaderboardEventMessage;
class Theme;
class ThemedObject;

/// The home's icon of the legacy leaderboards: the one board worth showing, what it collects, the player's place and
/// the time left, with newly earned score flying in. A tap opens what the board's state calls for.
class LeaderboardHUDView : public Component, public IHUDIconView {
    DESCRIBED(LeaderboardHUDView, Component)
public:
    static constexpr float kAddScoreDelay = 3;

    int Priority() const override { return Low; }
    bool Refresh(bool shouldShow) override;
    void OnTap();
    void RefreshView();
    void AddScore(const Ptr<LeaderboardEventMessage>& event, int score);

    const Ptr<LeaderboardEventMessage>& ActiveEvent() const { return _activeEvent; }

private:
    /// The event to keep, else the unseen record that ends first, else the active board that ends first.
    Ptr<LeaderboardEventMessage> ChooseEvent() const;
    bool ShouldDropActiveEvent() const;
    void ApplyLook();
    void JoinAndOpen();
    Routine AddTicketsLater();

    Ref<Image> _colorIcon;
    Ref<GameObject> _rankContainer;
    Ref<FontController> _rankText;
    Ref<FontController> _timer;
    Ref<Image> _tickets;
    Ref<FontController> _ticketsNumber;
    Ref<Animator> _animator;
    Ref<ThemedObject> themedObject;
    Ptr<Theme> colorEventTheme;
    Ptr<Theme> diyEventTheme;
    Ptr<Theme> couponEventTheme;
    Ref<GameObject> _ticketContainer;
    Ref<GameObject> _dropContainer;
    Ref<GameObject> _colorContainer;

    Ptr<LeaderboardEventMessage> _activeEvent;
};

} // namespace velmora
