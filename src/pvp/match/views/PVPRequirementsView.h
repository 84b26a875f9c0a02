#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class Button;
class CountdownLabel;
class FontController;
class MustHaveView;
class PVPLeagueBadgeView;
class ProfileAvatarView;

/// The day's match room's wishes, the time to decorate it and the two players, and the search for the other one: the
/// player asks for an opponent, a reel of avatars turns while the backend pairs them, the cancel button comes after
/// 8 seconds of real time and the search gives up at 68, and the opponent shows once the match is active.
class PVPRequirementsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PVPRequirementsView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPRequirementsView";
    static constexpr char kAnimationTriggerYesFTUE[] = "Start_FTUE_Yes";
    static constexpr char kAnimationTriggerNoFTUE[] = "Start_FTUE_No";
    static constexpr char kAnimationTriggerReqCheck[] = "RequirementsCheck";
    static constexpr char kAnimationTriggerStartSearch[] = "StartSearch";
    static constexpr char kAnimationTriggerSearchComplete[] = "SearchComplete";
    static constexpr char kAnimationTriggerAdvanceFTUE[] = "Next";
    static constexpr float kShowHideButtonDelay = 8;
    static constexpr float kWaitForMatchTimeout = 60;

    /// A missing callback does nothing.
    static void Present(bool matchActive, Action<> dismissCallback = {});

    void Configure(bool matchActive);
    void StartButtonPressed();
    void CancelButtonPressed();
    void CloseButtonPressed();
    void AdvanceAnimationButtonPressed();
    void Invoke() override;

    // The animator's events.
    void ReloadOpponentAvatars();
    void LoadOpponentsRealAvatar();
    void ReadyToLoadRoom() {}

    bool Searching() const { return _searching; }

private:
    void OnDestroy() override;
    void ShowPlayer();
    void ShowMustHaves(int64_t roomId);
    void HandleDataUpdated();
    void RequestAnswered(bool accepted);
    void MatchReady();
    void Cancel(bool byHand);
    void ShowError();
    Routine WaitForMatch();

    Ref<Animator> _animator;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _startSearchContainer;
    Ref<Button> _startSearchButton;
    Ref<FontController> _roomNameText;
    Ref<MustHaveView> _mustHaveView;
    Ref<CountdownLabel> _countdownLabel;
    std::string _mustHavesPrefix = "• ";
    Ref<ProfileAvatarView> _playerAvatar;
    /// Each player's name, plain or in the season pass's style (a "PVPPlayerName" piece).
    Ref<GameObject> _playerNames;
    Ref<PVPLeagueBadgeView> _playerLeagueBadge;
    std::vector<Ref<ProfileAvatarView>> _opponentAvatars;
    Ref<ProfileAvatarView> _opponentRealAvatar;
    Ref<GameObject> _opponentNames;
    Ref<PVPLeagueBadgeView> _opponentLeagueBadge;
    Ref<GameObject> _cancelButtonContainer;
    Ref<Button> _cancelButton;

    Routine _waitRoutine;
    bool _searching = false;
    bool _loadedOpponentInfo = false;
};

} // namespace velmora
