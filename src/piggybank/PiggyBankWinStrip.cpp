/*
 * Shows on the win dialog what a win added to a bank. Add creates the strip and sets it to the
 * state before the win, found by taking recentGemsWon off the bank's gems; AnimateFill then counts
 * up to the present amount. Both draw through ShowGems, which keeps caption, meter and full label
 * in step and shares its meter scale with the bank's dialog.
 */
#include "piggybank/PiggyBankWinStrip.h"

#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "piggybank/PiggyBankManager.h"
#include "piggybank/PiggyBankView.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

Ref<PiggyBankWinStrip> PiggyBankWinStrip::Add(const Ref<GameObject>& strips, const PiggyBankEventMessage& bank,
                                              const UserPiggyBankMessage& userBank) {
    const Ref<GameObject> strip = PrefabLoader::InstantiateOnObject(strips, kTemplatePath);
    const Ref<PiggyBankWinStrip> view = strip ? strip->GetComponent<PiggyBankWinStrip>() : nullptr;
    if (!view) {
        return nullptr;
    }
    strip->SetName(kName);
    view->Configure(userBank.gems - userBank.recentGemsWon, userBank.gems, PiggyBankManager::MinGems(bank),
                    PiggyBankManager::MaxGems(bank));
    SetTextIfNotNull(view->_piggyBankGemsWon, Concat("+", userBank.recentGemsWon));
    return view;
}

void PiggyBankWinStrip::Configure(int gemsBefore, int gemsAfter, int minGems, int maxGems) {
    _from = std::max(0, gemsBefore);
    _to = gemsAfter;
    _minGems = minGems;
    _maxGems = maxGems;
    ShowGems(_from);
}

void PiggyBankWinStrip::ShowGems(int gems) {
    SetTextIfNotNull(_piggyBankTotalGems, Concat(gems, " / ", _maxGems));
    if (_meter) {
        _meter->SetNormalizedValue(PiggyBankView::SliderValue(gems, _minGems, _maxGems));
    }
    SetActiveIfNotNull(_fullLabel, gems >= _maxGems);
}

void PiggyBankWinStrip::AnimateFill() {
    // With nothing to add, the final state is drawn without sound or animation.
    if (_to == _from) {
        return ShowGems(_to);
    }
    Locate<AudioController>().PlaySFX("sound/sfx/sfx_coin_flying/sfx_coin_flying.wav");
    // Ends a fill still under way, or two routines would set the same meter in turn.
    _filling.Stop();
    _filling = StartCoroutine(Fill(_from, _to));
}

Routine PiggyBankWinStrip::Fill(int from, int to) {
    for (float elapsed = 0; elapsed < kFillSeconds; elapsed += Time::DeltaTime()) {
        const float t = elapsed / kFillSeconds;
        // From 100 to 140, halfway through gives 120; fractions are cut off.
        ShowGems(from + static_cast<int>(static_cast<float>(to - from) * t));
        co_yield NextFrame();
    }
    // The loop ends before t reaches 1, so the exact total is drawn here.
    ShowGems(to);
}

DESCRIBE(PiggyBankWinStrip) {
    FIELD(_piggyBankTotalGems);
    FIELD(_piggyBankGemsWon);
    FIELD(_meter);
    OPTIONAL_FIELD(_fullLabel);
}

} // namespace velmora
