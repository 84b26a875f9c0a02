#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class FontController;
class SweepstakesTicketListHelper;

/// The sweepstakes' main dialog: the player's tickets, the time left (with a double-ticket day's own), the badge of
/// the reward meter's tiers to collect, the buttons to the meter, the leaderboard, the rules and the information, and
/// the steps of its tutorial.
class SweepstakesView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesDialog";
    static constexpr const char* kInfoDialogPath = "events/sweepstakes/SweepstakesInfoDialog";

    /// With the flag, the reward meter opens at once while some of its tiers wait to be collected.
    static void Present(bool shouldAutoShowUnclaimedRewards);
    static void PresentInfo(Action<> onClosed = {});

    void Configure();
    void OnRewardMeterTapped();
    void OnLeaderboardTapped();
    void OnRulesTapped();
    void OnInfoTapped();
    void OnOkTappedStep3();
    void OnOkTappedStep4();
    void OnOkTappedStep5();
    void OnCloseTapped();
    /// Closes only while no step of the tutorial shows.
    void Invoke() override;

private:
    void SetTutorialSteps();
    void SetTimers();
    std::vector<Ref<GameObject>> FTUEObjects() const;

    Ref<CountdownLabel> _timerText;
    Ref<CountdownLabel> _timerTextFinalDay;
    Ref<CountdownLabel> _timerText2xSeparateDay;
    Ref<SweepstakesTicketListHelper> _ticketListHelper;
    Ref<GameObject> _ftueStep3;
    Ref<GameObject> _ftueStep4;
    Ref<GameObject> _ftueStep4B;
    Ref<GameObject> _ftueStep4D;
    Ref<GameObject> _ftueStep5;
    Ref<GameObject> _timerEvent;
    Ref<GameObject> _timerEventFinalDay;
    Ref<GameObject> _2xContainerFinalDay;
    Ref<GameObject> _2xContainerSeparateDay;
    Ref<GameObject> _badgeUnclaimed;
    Ref<FontController> _badgeNumberUnclaimed;
    bool _hiding = false;
};

/// The player's ticket numbers in a container, and their count.
class SweepstakesTicketListHelper : public Component {
    DESCRIBED(SweepstakesTicketListHelper, Component)
public:
    static constexpr int MaxTicketsShown = 1000;

    void Fill();
    /// The numbers shown of so many: all up to the most shown, else the first and the last half of that.
    static std::vector<int64_t> ShownTickets(const std::vector<int64_t>& tickets);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<FontController> _ticketCountText;
    Ref<GameObject> _ticketContainer;
    /// The word shown while the player holds no tickets.
    Ref<GameObject> _noTicketsObject;
};

/// One ticket's number, nine digits; "?????????" until the backend has numbered it.
class SweepstakesTicketView : public Component {
    DESCRIBED(SweepstakesTicketView, Component)
public:
    static constexpr const char* kTemplatePath =
        "events/sweepstakes/Sweepstakes_NestedPrefabs/SweepstakesTicketNumberView";

    static Ref<SweepstakesTicketView> CreateInContainer(const Ref<GameObject>& container, int64_t number);
    static std::string NumberText(int64_t number);
    void SetNumber(int64_t number);

private:
    Ref<FontController> _ticketNumber;
};

/// The information dialog's factors: three times the tickets on hard levels, twice on double-ticket days.
class SweepstakesInfoView : public Component {
    DESCRIBED(SweepstakesInfoView, Component)

public:
    /// How many tickets a win gives by its try, as the game pays them under the economy given.
    static std::string TicketsText(bool newEconomy);

private:
    void Start() override;

    Ref<FontController> _ticketsText;
    Ref<FontController> _hardLevelNumber;
    Ref<FontController> _ticketDaysNumber;
};

/// "2x" in the texts of double-ticket days.
class SweepstakesMultiplierView : public Component {
    DESCRIBED(SweepstakesMultiplierView, Component)
public:
    /// The level start dialog's strip of the doubled tickets, shown for career levels while a multiplier period runs.
    static constexpr const char* kLevelStartMarkPath = "events/sweepstakes/SweepstakesLevelStartMark";

private:
    void OnEnable() override;

    Ref<FontController> _multiplierText;
};

/// The gems of the second or the third prize, by its object's name ("Second", "Third"; "WithBG" words them).
class SweepstakesGemPrizeView : public Component {
    DESCRIBED(SweepstakesGemPrizeView, Component)
public:
    static std::string TextFor(std::string_view objectName);

private:
    void Awake() override;

    Ref<FontController> _amountText;
};

} // namespace velmora
