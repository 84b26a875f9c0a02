/*
 * Shows the frame rate on an overlay, coloured by how it compares with two thresholds. Toggle
 * opens or destroys the one counter, which records itself in a shared reference as it wakes and
 * clears it when destroyed. While it lives, LateUpdate collects a time stamp each frame and a
 * coroutine rewrites the text at a fixed interval.
 */
#include "tools/debug/FPSCounter.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderStats.h"
#include "tools/debug/DebugTools.h"

namespace velmora {

namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

Global<Ref<FPSCounter>> shown;

} // namespace

void FPSCounter::Toggle() {
    if (*shown) {
        // The whole overlay goes, from its root down, not just the counter inside it. The
        // reference is cleared at once, so the next Toggle opens a new one.
        Destroy((*shown)->GetTransform()->Root()->GetGameObject());
        *shown = nullptr;
        return;
    }
    DebugTools::OpenOverlay(kTemplatePath);
}

Ref<FPSCounter> FPSCounter::Instance() {
    return *shown;
}

void FPSCounter::Awake() {
    if (DebugTools::KeepPanel(*this)) {
        *shown = this;
    }
}

void FPSCounter::OnDestroy() {
    // A counter destroyed late must not clear the reference to a newer one that has taken its
    // place.
    if (*shown == this) {
        *shown = nullptr;
    }
}

void FPSCounter::Start() {
    if (!_guiText) {
        Log::Error("UtilityFramesPerSecond needs a _guiText component!");
        SetEnabled(false);
        return;
    }
    _guiText->SetText("N/A");
    StartCoroutine(UpdateFPS());
}

void FPSCounter::LateUpdate() {
    _fpsSamples.Add(Time::RealTime());
}

Routine FPSCounter::UpdateFPS() {
    while (true) {
        UpdateText();
        co_yield WaitForSeconds(kUpdateInterval);
    }
}

float FPSCounter::FPS() const {
    // One interval needs two time stamps; returning here also avoids a division by zero.
    if (_fpsSamples.Count() < 2) {
        return 0;
    }
    float sum = 0;
    for (int i = 1; i < _fpsSamples.Count(); ++i) {
        // Clamping each gap keeps a single long stall from swamping the average.
        sum += std::clamp(_fpsSamples[i] - _fpsSamples[i - 1], kFrameTimeMin, kFrameTimeMax);
    }
    // Three stamps 0.02 seconds apart make two gaps, and 1 / (0.04 / 2) gives 50, as long as the
    // gaps lie within the limits.
    return 1 / (sum / static_cast<float>(_fpsSamples.Count() - 1));
}

std::string FPSCounter::TextFor(float fps, int targetFrameRate) {
    return Format("{0:0.0}/{1} FPS", fps, targetFrameRate);
}

Color FPSCounter::ColorFor(float fps) const {
    // The lower threshold is tried first; the other way round, red would never show.
    if (fps < static_cast<float>(lowFPS)) {
        return kRed;
    }
    // A rate equal to a threshold gets the better colour: exactly lowFPS is yellow, exactly
    // mediumFPS is green.
    return fps < static_cast<float>(mediumFPS) ? kYellow : kGreen;
}

void FPSCounter::UpdateText() {
    if (!_guiText) {
        return;
    }
    // While the renderer is paused, the rate comes from the stamps that LateUpdate gathers instead
    // of the render statistics.
    const float fps = CoreRenderer::Paused() ? FPS() : CoreRenderer::GetRenderStats().FPS();
    _guiText->SetText(TextFor(fps, Application::TargetFrameRate()));
    _guiText->SetColor(ColorFor(fps));
}

DESCRIBE(FPSCounter) {
    FIELD(_guiText);
    OPTIONAL_FIELD(mediumFPS);
    OPTIONAL_FIELD(lowFPS);
}

} // namespace velmora
