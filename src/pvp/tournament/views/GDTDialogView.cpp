/*
 * Runs the tournament's main dialog: the two bracket meters, the spectator panel and one card for
 * each round. GDTDialogView listens to the manager's updates and on each Refresh reads the
 * player's record anew and configures every card again, so nothing shown is kept as state of its
 * own. A card works out from the record and the round table what it shows and which buttons it
 * offers. Pressing enter goes through the player's name, the API check and the manager's entry,
 * which may start a download that ends by pressing enter again. Cards call back into the dialog to
 * refresh or hide it.
 */
#include "pvp/tournament/views/GDTDialogView.h"

#include "core/collections/ServiceLocator.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "pvp/tournament/views/GDTFTUEView.h"
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "pvp/tournament/views/GDTRewardViews.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Format.h"
#include "engine/net/Network.h"
#include "engine/text/Text.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTInfoDialog.h"
#include "services/assets/AssetBundleManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/fonts/FontController.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int64_t kDay = 86400;

std::string Localized(const std::string& key) {
    return Locate<LocalizationManager>().GetStringForKey(key);
}

void PresentNetworkError(const std::string& headerKey, const std::string& messageKey) {
    MessageViewController::Present({.header = Localized(headerKey),
                                    .message = Localized(messageKey),
                                    .prefabName = GDTManager::kNetworkErrorDialog,
                                    .autoAssignAndroidBackButton = true});
}

/// A round's name, the finals' for the last.
std::string RoundName(int index) {
    // Index 0 looks up ROUND_1. The last index has the finals' key whatever the number of rounds.
    return Localized(index == GDTRoundInfos::RoundCount() - 1 ? "GDT_DIALOG:FINALS"
                                                              : Format("GDT_DIALOG:ROUND_{0}", index + 1));
}

std::string TwoUnits(int seconds) {
    return TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(seconds);
}

} // namespace

void GDTDialogView::Present(bool highlightEnterButton, Action<> onViewDismiss) {
    BasicDialogViewController<GDTDialogView>::Present(
        kTemplate,
        [highlightEnterButton](Ref<GDTDialogView> view) {
            // Configure comes first because Refresh hands the highlight flag that it stores on to
            // the cards.
            view->Configure(highlightEnterButton);
            view->Refresh();
        },
        [onViewDismiss](Ref<GDTDialogView>) { onViewDismiss.InvokeIfSet(); });
}

void GDTDialogView::Configure(bool highlightEnterButton) {
    _highlightEnterButton = highlightEnterButton;
    // Balanced by the removal in OnDestroy; an update that arrives in between redraws the whole
    // dialog.
    GDTManager::DataUpdated() += Bind(this, &GDTDialogView::Refresh);
    if (GDTFTUEView::IsGDTFTUEActive()) {
        GDTFTUEView::Get()->ShowDialogFTUE();
    }
    SetActiveIfNotNull(_debugButton, DeveloperSettings::DEBUG_TOOLS());
}

void GDTDialogView::OnDestroy() {
    GDTManager::DataUpdated() -= Bind(this, &GDTDialogView::Refresh);
}

// Runs when the dialog opens, at every data update and when a card asks for it, so each step must
// bear being repeated on a dialog that is already filled.
void GDTDialogView::Refresh() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<GDTEventMessage> event = manager.ActiveEvent();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    // Once the tournament or the player's record of it is gone, there is nothing to draw and the
    // dialog closes itself.
    if (!event || !record) {
        Hide();
        return;
    }
    // Each meter stands at the last round in the record that was played in its bracket. Rounds 0
    // and 1 in the primary bracket and round 2 in the secondary give 1 and 2. The -1 marks that no
    // secondary round was found, as 0 is a real round.
    int primary = 0;
    int secondary = -1;
    for (const Ptr<UserGDTRoundMessage>& round : record->rounds) {
        if (round && round->bracket == GDTBracket::Primary) {
            primary = round->roundIndex;
        } else if (round && round->bracket == GDTBracket::Secondary) {
            secondary = round->roundIndex;
        }
    }
    // A player without a secondary round has both meters at the primary position. The spectator
    // check below relies on this, since it compares only the secondary value with the finals.
    secondary = secondary < 0 ? primary : secondary;
    const int last = GDTRoundInfos::RoundCount() - 1;
    for (const auto& [slider, value] : {std::pair{_primarySlider, primary}, std::pair{_secondarySlider, secondary}}) {
        if (slider) {
            // The maximum is at least 1, so that a table with a single round does not give the
            // slider an empty range.
            slider->SetMaxValue(static_cast<float>(std::max(last, 1)));
            slider->SetValue(static_cast<float>(value));
        }
    }
    // A bracket's meter is empty in its first round: it names the round it stands at.
    SetTextIfNotNull(_primaryRoundText, RoundName(primary));
    SetTextIfNotNull(_secondaryRoundText, RoundName(secondary));
    const GDTBracket bracket = CurrentBracket(record);
    // The panel is for players who are out, or whose record belongs to another tournament, and who
    // did not reach the finals. With three rounds, a player last placed at index 1 sees it, one at
    // index 2 does not.
    const bool watching = bracket == GDTBracket::Eliminated || bracket == GDTBracket::None;
    SetActiveIfNotNull(_spectatorContainer, watching && secondary < last);
    if (watching && secondary < last) {
        ShowSpectator(secondary, last);
    }
    // Only cards that do not exist yet are created, so later refreshes reuse the earlier ones. A
    // card that fails to load still takes its slot as an empty reference, which keeps each
    // position in _items equal to its round index.
    for (int index = static_cast<int>(_items.size()); index < GDTRoundInfos::RoundCount() && _roundsContainer;
         ++index) {
        const Ref<GameObject> card = PrefabLoader::InstantiateOnObject(_roundsContainer, kItemTemplate);
        _items.push_back(card ? card->GetComponent<GDTDialogItemView>() : Ref<GDTDialogItemView>());
    }
    for (int index = 0; index < std::ssize(_items); ++index) {
        if (_items[index]) {
            _items[index]->Configure(index, Ref<GDTDialogView>(this), _highlightEnterButton);
        }
    }
}

void GDTDialogView::ShowSpectator(int /*secondary*/, int last) {
    const GDTRoundInfo* finals = GDTRoundInfos::Round(last);
    const Ptr<GDTEventMessage> event = GDTManager::Instance().ActiveEvent();
    const bool finalActive = IsActive(finals);
    // The end of the tournament wins over the state of the finals, so exactly one of the three
    // containers is shown.
    const bool ended = IsExpired(event);
    SetActiveIfNotNull(_spectatorFinalRoundUpcomingContainer, !finalActive && !ended);
    SetActiveIfNotNull(_spectatorFinalRoundActiveContainer, finalActive && !ended);
    SetActiveIfNotNull(_spectatorFinalRoundExpiredContainer, ended);
    if (!finalActive && !ended && _spectatorFinalRoundCountdownLabel && finals && event) {
        // Seconds until the first day of the finals: with a StartDayIndex of 6 they begin 518400
        // seconds after the tournament's start. No callback is set on the clock, so the panel
        // changes to the running finals at a later Refresh, not when the count reaches zero.
        const int64_t left = event->globalStartTime + finals->StartDayIndex * kDay - TimeUtils::ServerTimeNow();
        _spectatorFinalRoundCountdownLabel->TimeFormatter = &TwoUnits;
        _spectatorFinalRoundCountdownLabel->SetupCountdown(left);
    }
}

void GDTDialogView::Hide() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTDialogView::OnCloseButtonPressed() {
    Hide();
}

void GDTDialogView::OnInfoButtonPressed() {
    GDTInfoDialog::Present();
}

void GDTDialogView::Invoke() {
    // While the tutorial runs, back presses its current step's button; a step without one lets the dialog go.
    const Ref<GDTFTUEView> tutorial = GDTFTUEView::IsGDTFTUEActive() ? GDTFTUEView::Get() : nullptr;
    if (tutorial && tutorial->BackButtonPressed()) {
        return;
    }
    Hide();
}

// Derives the whole card from the record and the round table. The parent and index are stored
// before the table is checked, since the button handlers and FormatStrings use them later.
void GDTDialogItemView::Configure(int index, const Ref<GDTDialogView>& parentView, bool highlightEnterButton) {
    _parentView = parentView;
    _index = index;
    const GDTRoundInfo* info = GDTRoundInfos::Round(index);
    if (!info) {
        return;
    }
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const std::vector<Ptr<UserGDTRoundMessage>>& rounds = GetRounds(record);
    Ptr<UserGDTRoundMessage> round;
    for (const Ptr<UserGDTRoundMessage>& each : rounds) {
        // Keeps the last record with this index. For a round that the player has not reached it
        // stays null, and the rules called below accept that.
        round = each && each->roundIndex == index ? each : round;
    }
    const Ptr<UserGDTMatchMessage> match = CurrentMatch(round);
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(match);
    const int day = DayIndex(record);
    const GDTRoundState state = GetState(round);
    const bool final = info->RoundIndex == GDTRoundInfos::RoundCount() - 1;
    // There is no bracket to drop to after the finals, so a player demoted there has simply
    // completed the round. In any earlier round the same state shows as a demotion.
    const bool completed = state == GDTRoundState::Advanced || (state == GDTRoundState::Demoted && final);
    const bool demoted = state == GDTRoundState::Demoted && !final;
    const bool active = state == GDTRoundState::Active;
    // A room already joined can be entered while its match is active or completed, this version of
    // the game plays its rules, and its time is not up. An absent room counts as expired, so a
    // match without one does not pass here and entry then depends on whether today's room may be
    // joined.
    const bool matched = IsMatched(match) && IsSupported(match) && !IsExpired(room);
    const bool enterable = matched || manager.CanScheduledExpansionBeJoined();

    int64_t left = 0;
    bool pending = false;
    // Results can be awaited on the last day of the round, or on any day once the player has been
    // matched. For a round that starts at index 3 and lasts 2 days, the last day is index 4.
    const bool late = day == info->StartDayIndex + info->TotalDays - 1 || IsMatched(match);
    const int64_t now = TimeUtils::ServerTimeNow();
    // Three cases: a round that the player is not playing shows the time left in the round's own
    // window; one that can be entered shows the time until today's room closes; an active one that
    // cannot be entered keeps 0 and may be waiting for results.
    if (!active) {
        left = TimeRemaining(info);
    } else if (enterable) {
        const Ptr<GDTEventMessage> event = manager.ActiveEvent();
        left = (event ? event->globalStartTime : 0) + day * kDay + GDTManager::kExpansionLength - now;
        // Even an enterable room counts as waiting for results once its closing time has passed.
        pending = left <= 0 && late;
    } else {
        pending = late;
    }

    // Negative when a locked or pending round's start has already passed; every other state gets
    // 0. ShowCountdown treats both alike.
    const int64_t startsIn =
        state == GDTRoundState::Locked || state == GDTRoundState::Pending ? StartTime(info) - now : 0;
    // A later round that the player has no place in may already run, as the finals do for those who went out: its
    // card counts down its time left, not a start that has passed. The first round is open to all until it is joined.
    const bool underWay = index > 0 && state == GDTRoundState::Locked && startsIn < 1 && TimeRemaining(info) > 0;

    SetTextIfNotNull(_roundNameText, RoundName(index));
    ApplyThemeIfNotNull(_roundThemedObject, info->theme);
    if (_adapter) {
        _adapter->SetBool("IsLocked", state == GDTRoundState::Locked);
        _adapter->SetBool("IsActive", active);
        _adapter->SetBool("IsCompleted", completed);
        _adapter->SetBool("IsDemoted", demoted);
        _adapter->SetBool("IsFinalRound", final);
        _adapter->SetBool("IsResultsPending", pending);
        _adapter->SetBool("IsUnderWay", underWay);
        // Set after the flags that describe the state, and Advance follows them all, so the
        // animator settles on the complete set and not on a half-written one.
        _adapter->SetBool("IsConfigured", true);
        // The card stands in its new state at once, without the change being seen.
        _adapter->Advance(1);
    }
    // A round that the player has a record of keeps the bracket it was played in, even after a
    // later demotion. The others take the player's bracket now.
    const GDTBracket bracket = round ? GetBracket(round) : CurrentBracket(record);
    ApplyThemeIfNotNull(_panelThemedObject, PanelTheme(bracket, state, IsActive(info)));

    ShowCountdown(_startsInLabels, startsIn);
    ShowCountdown(_timeRemainingLabels, left);

    // A room with every cell done offers editing in place of entering, so at most one of the two
    // buttons shows. The arrow goes with the enter button only.
    const bool done = room && UserRooms().IsExpansionDone(room->expansionId);
    const bool canEnter = active && enterable;
    if (_editButton) {
        _editButton->GetGameObject()->SetActive(canEnter && done);
    }
    if (_enterButton) {
        _enterButton->GetGameObject()->SetActive(canEnter && !done);
    }
    SetActiveIfNotNull(_enterArrow, !done && canEnter && highlightEnterButton);
    // Only the finals have a board button: for players who are out, for everyone once the finals
    // are over, and for those playing in them.
    SetActiveIfNotNull(_leaderboardButtonContainer,
                       final && (bracket == GDTBracket::Eliminated || IsExpired(info) || active));
    FormatStrings();
}

// A player who is out has no state of their own in a round, so the look follows whether the
// round's window is running. For the two brackets it follows the player's own state, and no
// bracket at all falls through to the plain spectator look.
Ptr<Theme> GDTDialogItemView::PanelTheme(GDTBracket bracket, GDTRoundState state, bool windowRunning) const {
    const bool open = state == GDTRoundState::Pending || state == GDTRoundState::Active;
    switch (bracket) {
    case GDTBracket::Eliminated: return windowRunning ? _spectatorActiveTheme : _spectatorTheme;
    case GDTBracket::Secondary: return open ? _secondaryActiveTheme : _secondaryTheme;
    case GDTBracket::Primary: return open ? _primaryActiveTheme : _primaryTheme;
    case GDTBracket::None: break;
    }
    return _spectatorTheme;
}

void GDTDialogItemView::ShowCountdown(const std::vector<Ref<CountdownLabel>>& labels, int64_t seconds) {
    for (const Ref<CountdownLabel>& label : labels) {
        if (!label) {
            continue;
        }
        // The words that stand in the clock's place are longer than any time, and take two lines to read whole.
        const Ref<FontController> text = label->Label();
        if (const Ref<Text> shown = text ? text->RichLabel() : nullptr) {
            shown->SetWrap(seconds < 1);
        }
        // Anything under one second, negative values included, shows the fixed words; a clock runs
        // from 1 second up.
        if (seconds < 1) {
            label->SetStaticText(Localized("EVENT_ITEM_UPCOMING:STARTING_SOON"));
        } else {
            label->TimeFormatter = &TwoUnits;
            label->SetupCountdown(seconds);
        }
    }
}

// Fills the card's labels from their localization keys and the round's numbers. It can be called
// repeatedly, since the keys are saved on the first pass, and it is also registered as a handler,
// so it reads the record itself and does not rely on values from Configure.
void GDTDialogItemView::FormatStrings() {
    const GDTRoundInfo* info = GDTRoundInfos::Round(_index);
    // The match list must not be empty, because its first and last entries are read below.
    if (_index < 0 || !info || _localizedText.empty() || info->matchInfos.empty()) {
        return;
    }
    const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
    Ptr<UserGDTMatchMessage> advanced;
    for (const Ptr<UserGDTRoundMessage>& round : GetRounds(record)) {
        for (const Ptr<UserGDTMatchMessage>& match : GetMatches(round)) {
            // A matched round that the player advanced from has a final place; if several matches
            // qualify, the last one counts.
            if (round && round->roundIndex == _index && IsMatched(match) && match->advanced) {
                advanced = match;
            }
        }
    }
    const Ptr<UserGDTExpansionMessage> room =
        advanced && !advanced->expansions.empty() ? advanced->expansions.back() : nullptr;
    const bool final = _index == GDTRoundInfos::RoundCount() - 1;
    // Kept within the round's days, so a card for another round still reads sensibly. With
    // StartDayIndex 3 and TotalDays 2, day index 1 gives 1, index 4 gives 2 and index 9 gives 2 as
    // well.
    const int dayOfRound = std::clamp(DayIndex(record) - info->StartDayIndex + 1, 1, std::max(info->TotalDays, 1));
    // In the round under way, the place is the one that the match's board gives the player now, as its board shows.
    Ptr<UserGDTMatchMessage> playing;
    for (const Ptr<UserGDTRoundMessage>& round : GetRounds(record)) {
        const Ptr<UserGDTMatchMessage> match = round && round->roundIndex == _index ? CurrentMatch(round) : nullptr;
        if (IsMatched(match) && match->rank >= 1) {
            playing = match;
        }
    }
    // The match that the player advanced from takes precedence over the one being played. The
    // place in words exists only for the former, while the bare rank serves both and is a dash
    // when there is neither.
    const Ptr<UserGDTMatchMessage> placed = advanced ? advanced : playing;
    const std::string place = advanced ? Localized(Format("GENERIC_WORD:PLACE_{0}", advanced->rank)) : std::string();
    const std::string rank = placed ? Format("{0}", placed->rank) : std::string("-");
    // Keys are read once, before they are cleared from the labels; reading them on a later pass
    // would find them gone. A label without a valid key stores an empty entry, which keeps the two
    // lists in step and makes the loop below skip it.
    if (_localizedKeys.empty()) {
        for (const Ref<LocalizableText>& text : _localizedText) {
            _localizedKeys.push_back(text && text->HasValidKey() ? text->LocalizationKey() : std::string());
            if (text) {
                // The label shows the formatted text from here on, in place of its key's.
                text->SetLocalizationKey("");
            }
        }
    }
    for (size_t i = 0; i < _localizedText.size() && i < _localizedKeys.size(); ++i) {
        if (!_localizedText[i] || _localizedKeys[i].empty()) {
            continue;
        }
        // The localized texts choose among these values by position, so the order is part of the
        // contract with them. The day of the advanced match's last room counts from 1 within the
        // round and is 0 when there is no such room.
        SetTextIfNotNull(_localizedText[i]->GetFontController(),
                         Locate<LocalizationManager>().GetStringForKey(
                             _localizedKeys[i], dayOfRound, info->TotalDays,
                             final ? GDTManager::kFinalsWinnersCount : GDTManager::kMatchSize,
                             info->matchInfos.front().howManyAdvance, info->matchInfos.back().howManyAdvance,
                             GDTManager::kFinalDayMultiplier, room ? room->dayIndex - info->StartDayIndex + 1 : 0,
                             place, rank));
    }
}

// Also called by the card itself, after the player has chosen a name and when a download has
// finished, so its checks run afresh on every call.
void GDTDialogItemView::OnEnterButtonPressed() {
    SetActiveIfNotNull(_enterArrow, false);
    if (GDTFTUEView::IsGDTFTUEActive()) {
        GDTFTUEView::Get()->MoveToNextStep();
    }
    // The tournament needs a named player. When the profile view closes, the dialog is refreshed,
    // and entry goes on only if a name was set; otherwise the player is left at the dialog.
    if (!Locate<ProfileManager>().Profile()->isNameSet) {
        const Ref<GDTDialogItemView> self(this);
        UpdateProfileView::Present([self] {
            if (!self || !self->_parentView) {
                return;
            }
            self->_parentView->Refresh();
            if (Locate<ProfileManager>().Profile()->isNameSet) {
                self->OnEnterButtonPressed();
            }
        });
        return;
    }
    if (!IGDTAPI::Instance().IsEnabled()) {
        PresentNetworkError("NETWORK_ERROR:HEADER", "PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR");
        return;
    }
    const Ref<GDTDialogItemView> self(this);
    // The callbacks hold a reference to the card and check it, as the dialog can be closed before
    // the manager answers. The first redraws the dialog, the second hides it and reports whether
    // it was still there to hide, and the third shows the progress of the room's download on the
    // enter button.
    GDTManager::Instance().TryToEnterExpansion(
        [self] {
            if (self && self->_parentView) {
                self->_parentView->Refresh();
            }
        },
        [self] {
            if (!self || !self->_parentView) {
                return false;
            }
            self->_parentView->Hide();
            return true;
        },
        [self](Ptr<ExpansionMessage> room) {
            if (!self || !self->_enterButtonLabel) {
                return;
            }
            // An earlier run is stopped first, so that two routines do not write to the same
            // label.
            self->_progressRoutine.Stop();
            self->_progressRoutine = self->StartCoroutine(self->DownloadProgress(room));
        });
}

// Loops once a frame, showing the percentage until the room's assets are loaded, then presses
// enter again for the player. It ends without entering when the home goes away or the network is
// lost.
Routine GDTDialogItemView::DownloadProgress(Ptr<ExpansionMessage> room) {
    // Allows one error dialog in each run.
    _showConnectionErrorDialog = true;
    bool first = true;
    while (_enterButtonLabel && room) {
        const Ref<HomeController> home = HomeController::Instance();
        if (!home) {
            co_return;
        }
        const double percent = std::nearbyint(static_cast<double>(home->Downloads().ExpansionDownloadPercent(room)));
        _enterButtonLabel->SetText(Format("{0}%", static_cast<int>(percent)));
        if (home->Downloads().ExpansionAssetsLoaded(room->id)) {
            AssetBundleManager::Instance().ClearQueuedLoadRequests();
            OnEnterButtonPressed();
            co_return;
        }
        // The check begins with the second pass, so the first always shows a percentage and asks
        // for the assets. When offline, the error follows a frame later, unless the assets have
        // been loaded by then.
        if (!first && !Network::IsReachable()) {
            ShowConnectionError();
            co_return;
        }
        // Asked again on every pass until the assets are loaded, so the call has to accept
        // repeated requests for the same room.
        home->Downloads().DownloadExpansionAssets(room->id);
        first = false;
        co_yield NextFrame();
    }
}

// Besides telling the player, puts the button back from its percentage to the enter text and makes
// it pressable, so that entry can be tried again.
void GDTDialogItemView::ShowConnectionError() {
    if (!_showConnectionErrorDialog) {
        return;
    }
    _showConnectionErrorDialog = false;
    PresentNetworkError("DIALOG:HEADER_FAILURE", "GENERIC_ERROR:MESSAGE_SOMETHING_WRONG");
    SetTextIfNotNull(_enterButtonLabel, Localized("EPISODE:ENTER"));
    if (_enterButton) {
        _enterButton->SetInteractable(true);
    }
}

void GDTDialogItemView::OnDestroy() {
    // Callbacks still waiting for an answer check the parent and do nothing without it.
    _parentView = {};
    _progressRoutine.Stop();
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
}

void GDTDialogItemView::OnRewardsButtonPressed() {
    GDTRewardInfoView::Present();
}

void GDTDialogItemView::OnLeaderboardButtonPressed() {
    const GDTRoundInfo* info = GDTRoundInfos::Round(_index);
    // The handler repeats the rule that only the finals have a board, whatever the visibility of
    // the button.
    if (!info || info->RoundIndex != GDTRoundInfos::RoundCount() - 1) {
        return;
    }
    // The board opens once the finals have begun, and still after they are over. Before that a
    // press only brings up the tooltip.
    if (IsActive(info) || IsExpired(info)) {
        GDTLeaderboardView::Present(false, nullptr);
        return;
    }
    // Further presses are ignored while the tooltip is up, so they neither replay its animation
    // nor extend its time.
    if (_isTooltipShown) {
        return;
    }
    _isTooltipShown = true;
    if (_tooltipAdapter) {
        _tooltipAdapter->SetTrigger("ViewShouldShow");
    }
    // A timer left from an earlier showing, which the player dismissed by hand, would otherwise
    // close this one too soon.
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
    // The limit is the smallest normal positive float, so a delay of zero or less means that the
    // tooltip stays until it is pressed.
    if (_tooltipAutoDismissDelay > std::numeric_limits<float>::min()) {
        _tooltipTimer = CoroutineHelper::DoAfterDelay(_tooltipAutoDismissDelay, Bind(this, [this](bool stopped) {
                                                          // Only a delay that ran its full course dismisses
                                                          // the tooltip; stopping the timer does not.
                                                          if (!stopped) {
                                                              OnDismissLeaderboardTooltipPressed();
                                                          }
                                                      }));
    }
}

// Reached both by a press and by the timer. The flag makes the second of them do nothing, so the
// hide trigger is set once for each showing.
void GDTDialogItemView::OnDismissLeaderboardTooltipPressed() {
    if (!_isTooltipShown) {
        return;
    }
    _isTooltipShown = false;
    if (_tooltipAdapter) {
        _tooltipAdapter->SetTrigger("ViewShouldHide");
    }
}

DESCRIBE(GDTDialogView) {
    OPTIONAL_FIELD(_debugButton);
    FIELD(_roundsContainer);
    FIELD(_primarySlider);
    FIELD(_secondarySlider);
    OPTIONAL_FIELD(_primaryRoundText);
    OPTIONAL_FIELD(_secondaryRoundText);
    FIELD(_spectatorContainer);
    FIELD(_spectatorFinalRoundUpcomingContainer);
    FIELD(_spectatorFinalRoundCountdownLabel);
    FIELD(_spectatorFinalRoundActiveContainer);
    FIELD(_spectatorFinalRoundExpiredContainer);
    HANDLER(OnCloseButtonPressed);
    HANDLER(OnInfoButtonPressed);
}

DESCRIBE(GDTDialogItemView) {
    FIELD(_adapter);
    FIELD(_roundThemedObject);
    FIELD(_panelThemedObject);
    FIELD(_primaryActiveTheme);
    FIELD(_primaryTheme);
    FIELD(_secondaryActiveTheme);
    FIELD(_secondaryTheme);
    FIELD(_spectatorActiveTheme);
    FIELD(_spectatorTheme);
    FIELD(_roundNameText);
    FIELD(_startsInLabels);
    FIELD(_timeRemainingLabels);
    FIELD(_enterButton);
    FIELD(_enterButtonLabel);
    FIELD(_enterArrow);
    FIELD(_editButton);
    FIELD(_leaderboardButtonContainer);
    FIELD(_localizedText);
    OPTIONAL_FIELD(_tooltipAdapter);
    OPTIONAL_FIELD(_tooltipAutoDismissDelay);
    HANDLER(OnEnterButtonPressed);
    HANDLER(OnRewardsButtonPressed);
    HANDLER(OnLeaderboardButtonPressed);
    HANDLER(OnDismissLeaderboardTooltipPressed);
    // Registered next to the button handlers so that it can be invoked by name from the prefab as
    // well as by Configure.
    HANDLER(FormatStrings);
}

} // namespace velmora
