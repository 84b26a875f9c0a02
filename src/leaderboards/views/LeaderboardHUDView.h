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
    /// Opens what a legacy board's state calls for: its result, its board, its intro, or the join.
    static void Open(const Ptr<LeaderboardEventMessage>& event);
    void RefreshView();
    void AddScore(const Ptr<LeaderboardEventMessage>& event, int score);

    const Ptr<LeaderboardEventMessage>& ActiveEvent() const { return _activeEvent; }

    /// The player's unseen legacy record that ends first, else the running legacy board that ends first.
    static Ptr<LeaderboardEventMessage> ChooseEvent();

private:
    bool ShouldDropActiveEvent() const;
    void ApplyLook();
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
