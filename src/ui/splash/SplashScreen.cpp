#include "ui/splash/SplashScreen.h"

#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"
#include "ui/orientation/DeviceOrientationUtils.h"

namespace velmora {

namespace {

constexpr float kPatience = 5;
constexpr float kSplashDuration = 2;

Global<bool> splashComplete;

Routine WaitPatiently(Delegate<bool()> isDone) {
    const float deadline = Time::RealTime() + kPatience;
    while (!isDone() && Time::RealTime() < deadline) {
        co_yield NextFrame();
    }
}

/// What the player's layout needs the screen to turn to, if anything.
std::optional<ScreenOrientation> WantedOrientation() {
    const std::optional<bool> wantsPortrait = Hooks().wantsPortraitScreen();
    if (!wantsPortrait || *wantsPortrait == DeviceUtils::IsGamePortraitOrientation()) {
        return std::nullopt;
    }
    return *wantsPortrait ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation;
}

} // namespace

bool SplashScreen::SplashComplete() {
    return *splashComplete;
}

void SplashScreen::SetSplashComplete(bool complete) {
    *splashComplete = complete;
}

Routine SplashScreen::Run() {
    SetSplashComplete(false);
    co_yield WaitPatiently([] { return Hooks().gameStateLoaded(); });
    co_yield TurnScreen();
    _spinner->SetObjectActive(false);
    _titleArt->SetActive(true);
    co_yield FailSafe();
}

Routine SplashScreen::TurnScreen() {
    if (const std::optional<ScreenOrientation> wanted = WantedOrientation()) {
        DeviceOrientationUtils::RotateDevice(DeviceOrientationUtils::SanitizeAutoRotateOrientation(*wanted));
        co_yield WaitPatiently([target = *wanted] { return DeviceOrientationUtils::HasRotatedTo(target); });
    }
}

// There is no video whose end could finish the splash sooner.
Routine SplashScreen::FailSafe() {
    co_yield WaitForSeconds(kSplashDuration);
    if (!std::exchange(*splashComplete, true)) {
        Log::Info("Failsafe: Splash video auto-completed after timeout");
    }
}

void SplashScreen::Update() {
    _spinner->SetAngle(std::fmod(_spinner->Angle() + _spinSpeed * Time::DeltaTime(), 360.f));
}

void SplashScreen::OnDisable() {
    if (!std::exchange(*splashComplete, true)) {
        Log::Info("Failsafe: Splash video auto-completed on disable");
    }
}

DESCRIBE(SplashScreen) {
    FIELD(_spinner);
    FIELD(_spinSpeed);
    FIELD(_titleArt);
}

} // namespace velmora
