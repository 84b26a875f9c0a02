/*
 * Eases a shown score towards a desired one, frame by frame. AddScore moves only the desired
 * score; Update closes the gap and SetScore prints the rounded result, while ForceSetScore sets
 * both scores and skips the easing.
 */
#include "ui/text/ScoreEffect.h"

#include "app/localization/LocalizationManager.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

constexpr float kLargestDebugScore = 1000;

} // namespace

void ScoreEffect::SetScore(float) {
    // A score that rounds to zero blanks the label; only Start writes a "0".
    const float whole = std::round(_curScore);
    SetTextIfNotNull(_textCache, whole == 0 ? std::string() : LocalizationManager::DeviceCulture().FormatNumber(whole));
}

void ScoreEffect::ForceSetScore(float value) {
    _curScore = value;
    _desiredScore = value;
    SetScore(value);
}

void ScoreEffect::Start() {
    _textCache = GetComponent<FontController>();
    if (!_textCache) {
        Destroy(Ref<Component>(this));
        return;
    }
    if (_curScore == 0)
        _textCache->SetText("0");
    else
        SetScore(_curScore);
}

void ScoreEffect::Update() {
    // An empty DebugAddScore switches the shortcut off.
    if (!DebugAddScore.empty() && Input::TypedText() == DebugAddScore && Settings::Flag("DEBUG_KEYS"))
        AddScore(Random::Cosmetic().Range(0.0f, kLargestDebugScore));
    if (_curScore == _desiredScore)
        return;
    _curScore = Lerp(_curScore, _desiredScore, Time::DeltaTime() * Speed);
    // Easing covers only a fraction of the gap, so the last point is skipped: heading for 100,
    // anything above 99 becomes 100. A lowered score also jumps at once, since it is already above
    // that threshold.
    if (_curScore > _desiredScore - 1)
        _curScore = _desiredScore;
    SetScore(_curScore);
}

DESCRIBE(ScoreEffect) {
    FIELD(DebugAddScore);
    FIELD(Speed);
    HANDLER(AddScore);
    HANDLER(ForceSetScore);
}

} // namespace velmora
