#pragma once

#include "messages/piggybank/PiggyBankMessages.h"

#include <vector>

namespace velmora {

/// How the last win moved a bank, for the win view's animation.
enum class PiggyBankTransitionState { None, FirstAdd, UnderMin, ReachMin, AboveMin, ReachMax, AtMax };

/// Runs the piggy banks, which fill with gems as levels are won.
// TODO(piggy-bank): the banks; there is none yet.
// TODO(piggy-bank): the HUD's piggy bank button under its holder, refreshed (HUDView::UpdatePiggyBankButton) and its
// animation paused and resumed with the HUD's (HUDView::PauseHUDFeatureAnimations, ResumeHUDFeatureAnimations), all
// empty until then.
class PiggyBankManager {
public:
    static PiggyBankManager& Instance();
    /// The banks that come with every schedule, as the scheduler last read it.
    static std::vector<Ptr<PiggyBankEventMessage>>& PiggyBankEvents();

    Ptr<PiggyBankEventMessage> GetActivePiggyBankEvent(PiggyBankType type);
    static Ptr<UserPiggyBankMessage> UserPiggyBank(const PiggyBankEventMessage& bank);
    static void AddGems(const PiggyBankEventMessage& bank, int gems);
    /// What a win adds to a bank: the moves left and a win's worth, times the bank's multiplier, rounded.
    static int GemsForWin(float rewardsMultiplier, int movesRemaining);
    static void Redeem(const PiggyBankEventMessage& bank);
    static PiggyBankTransitionState TransitionState(const PiggyBankEventMessage& bank,
                                                    const UserPiggyBankMessage& userBank);
};

} // namespace velmora
