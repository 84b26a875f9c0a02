#pragma once

#include "messages/piggybank/PiggyBankMessages.h"

namespace velmora {

class FontController;
class GameObject;
class Slider;

/// The piggy bank's strip on the win dialog: the gems the win dropped into the bank, and its meter filling from what
/// it held before to what it holds now, and a word once it is full.
class PiggyBankWinStrip : public Component {
    DESCRIBED(PiggyBankWinStrip, Component)
public:
    static constexpr const char* kTemplatePath = "events/piggybank/PiggyBankWinStrip";
    static constexpr const char* kName = "PiggyBankWinStrip";
    static constexpr float kFillSeconds = 0.6f;

    /// Adds the strip to the dialog's strips, showing the bank as it was before the win.
    static Ref<PiggyBankWinStrip> Add(const Ref<GameObject>& strips, const PiggyBankEventMessage& bank,
                                      const UserPiggyBankMessage& userBank);

    void Configure(int gemsBefore, int gemsAfter, int minGems, int maxGems);
    /// Fills the meter up to the bank's gems now, at the win dialog's cue.
    void AnimateFill();

private:
    void ShowGems(int gems);
    Routine Fill(int from, int to);

    /// The meter's caption: the gems against the capacity.
    Ref<FontController> _piggyBankTotalGems;
    Ref<FontController> _piggyBankGemsWon;
    Ref<Slider> _meter;
    Ref<GameObject> _fullLabel;

    int _from = 0;
    int _to = 0;
    int _minGems = 0;
    int _maxGems = 0;
    Routine _filling;
};

} // namespace velmora
