/*
 * Counts up to kSeconds, moving a bar and a countdown as it goes, and reports completion once at
 * the end. Closing is reported separately, so leaving early runs only the closed action.
 */
#include "platform/ads/PlaceholderAdScreen.h"

#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"

namespace velmora {

void PlaceholderAdScreen::Show(bool isRewarded, Action<> onCompleted, Action<> onClosed) {
    const auto screen = Open<PlaceholderAdScreen>("platform/PlaceholderAd");
    screen->_onCompleted = std::move(onCompleted);
    screen->_onClosed = std::move(onClosed);
    for (const Ref<GameObject>& note : screen->_rewardNotes) {
        note->SetActive(isRewarded);
    }
    screen->Refresh();
}

void PlaceholderAdScreen::Update() {
    // The clamp makes the last value exactly kSeconds, which the equality tests here and in
    // Refresh rely on.
    _elapsed = std::min(_elapsed + Time::UnscaledDeltaTime(), kSeconds);
    Refresh();
    if (_elapsed == kSeconds) {
        // Emptying the action first keeps later frames, still at full time, from completing again.
        std::exchange(_onCompleted, {}).InvokeIfSet();
    }
}

void PlaceholderAdScreen::ClosePressed() {
    Close();
    std::exchange(_onClosed, {}).InvokeIfSet();
}

void PlaceholderAdScreen::Refresh() {
    _progress->SetNormalizedValue(_elapsed / kSeconds);
    // Rounded up, so 4.2 seconds left show as 5, and 0 appears only at the end.
    _secondsLeft->SetText(Concat(static_cast<int>(std::ceil(kSeconds - _elapsed))));
    _whilePlaying->SetActive(_elapsed < kSeconds);
    _whenCompleted->SetActive(_elapsed == kSeconds);
}

DESCRIBE(PlaceholderAdScreen) {
    FIELD(_progress);
    FIELD(_secondsLeft);
    FIELD(_whilePlaying);
    FIELD(_whenCompleted);
    FIELD(_rewardNotes);
}

} // namespace velmora
