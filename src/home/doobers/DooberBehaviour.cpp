/*
 * Flies a reward pickup over the main canvas to a tagged counter, then shows the amount gained and
 * hands the pickup to the rewards queue. The kind-specific setup methods go through SetupWith,
 * which clears the old amounts, stores the new one and calls Setup to start the Fly coroutine.
 * Landing leads to ConsumeDoober, which acts once per object and destroys it after a short wait.
 * The amounts are read again on landing, so they must stay untouched during the flight.
 */
#include "home/doobers/DooberBehaviour.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "home/doobers/CurrencyPictures.h"
#include "home/doobers/ImageDooberBehavior.h"
#include "hud/RewardsQueue.h"
#include "services/audio/AudioController.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr const char* kFlySound = "sound/sfx/sfx_coin_fly_to_hud/sfx_coin_fly_to_hud";
constexpr float kSoundVolume = 0.75f;
constexpr float kFallbackSeconds = 1;
constexpr float kArcHeight = 120;
constexpr float kUnguidedSeconds = 1;

/// A smooth start and landing.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is zero at both ends. A quarter of the way through the time gives 0.0625 * 2.5 =
    // 0.156 of the path, and half the time gives exactly half.
    return t * t * (3 - 2 * t);
}

} // namespace

void DooberBehaviour::Clear() {
    CoinAmount = GemAmount = TicketAmount = KeyAmount = PVPCurrencyAmount = GDTCurrencyAmount = VIPTicketAmount = 0;
    ThreeWinStreakRaceAmount = TotalWinsRaceAmount = InfiniteEnergyBoostAmount = ColorLeaderboardAmount = 0;
    SuperRainbowAmount = LeaderboardScoreAmount = 0;
    _carriesTickets = false;
}

// The amount is a reference to one of this object's own counters. Clear has to run before the
// assignment, or it would wipe the value just stored.
void DooberBehaviour::SetupWith(int& amount, int value, int yOffset, const std::string& imagePath) {
    Clear();
    amount = value;
    YOffset = yOffset;
    // An empty path leaves the images as they stand, both their sprites and whether they are
    // enabled.
    if (!imagePath.empty()) {
        for (int i = 0; i < std::ssize(_ticketImages); ++i) {
            LoadSprite(_ticketImages[i], imagePath);
            // One image is lit for each unit, up to the number of images. With three images, a
            // value of 2 hides the third and a value of 5 shows all three.
            _ticketImages[i]->SetEnabled(i < value);
        }
    }
    Setup();
}

void DooberBehaviour::SetupWithCoin(int amount, int yOffset) {
    SetupWith(CoinAmount, amount, yOffset);
}

void DooberBehaviour::SetupWithGem(int amount, int yOffset) {
    SetupWith(GemAmount, amount, yOffset);
}

void DooberBehaviour::SetupWithKey(int amount, int yOffset) {
    SetupWith(KeyAmount, amount, yOffset);
}

void DooberBehaviour::SetupWithVIPTickets(int amount, int yOffset) {
    SetupWith(VIPTicketAmount, amount, yOffset);
}

void DooberBehaviour::SetupWithPVPCurrency(int amount, int yOffset) {
    // Each day's match has a currency of its own picture.
    SetupWith(PVPCurrencyAmount, amount, yOffset, CurrencyPictures::Of(CurrencyType::PVPCurrency));
}

void DooberBehaviour::SetupWithGDTCurrency(int amount, int yOffset) {
    // The round that pays it has a currency of its own picture.
    SetupWith(GDTCurrencyAmount, amount, yOffset, CurrencyPictures::Of(CurrencyType::GDTCurrency));
}

// An amount below 1 returns before anything is cleared or started, so no flight takes place.
void DooberBehaviour::SetupWithTicket(int amount, int yOffset, bool includeAmountInTotal) {
    if (amount < 1) {
        return;
    }
    // Tickets left out of the total are stored as 0. They still fly, but the landing shows no
    // number for them.
    SetupWith(TicketAmount, includeAmountInTotal ? amount : 0, yOffset);
    // This has to follow SetupWith, whose Clear resets the flag. The flight started there looks at
    // it on landing.
    _carriesTickets = true;
    if (const std::string image = CurrencyPictures::Of(CurrencyType::Tickets); !image.empty()) {
        for (int i = 0; i < std::ssize(_ticketImages); ++i) {
            LoadSprite(_ticketImages[i], image);
            // Counts by the amount passed in and not by TicketAmount, so tickets outside the total
            // still show their pictures.
            _ticketImages[i]->SetEnabled(i < amount);
        }
    }
}

void DooberBehaviour::SetupWithThreeWinStreakRace(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(ThreeWinStreakRaceAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::SetupWithTotalWinsRace(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(TotalWinsRaceAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::SetupWithInfiniteEnergyBoost(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(InfiniteEnergyBoostAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::SetupWithColorLeaderboard(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(ColorLeaderboardAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::SetupWithSuperRainbow(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(SuperRainbowAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::SetupWithLeaderboardScore(int amount, int yOffset, const std::string& imagePath) {
    SetupWith(LeaderboardScoreAmount, amount, yOffset, imagePath);
}

void DooberBehaviour::Setup() {
    const Ref<GameObject> canvas = GameObject::FindWithTag("MainCanvas");
    if (!canvas) {
        return;
    }
    // The pickup joins the canvas before the flight starts, because Fly takes its start position
    // and scale from the transform.
    GetGameObject()->GetTransform()->SetParent(canvas->GetTransform(), false);
    AudioController::Instance().PlaySFX(kFlySound, kSoundVolume);
    StartFlight();
}

void DooberBehaviour::StartFlight() {
    StartCoroutine(Fly());
}

// Runs as a coroutine, moving the pickup one step per frame, and consumes it at the end whether or
// not there was a target.
Routine DooberBehaviour::Fly() {
    Transform& transform = *GetGameObject()->GetTransform();
    const Vec3 start = transform.Position();
    const Ref<GameObject> target = _targetTag.empty() ? nullptr : GameObject::FindWithTag(_targetTag);
    if (target) {
        // The counter's position is read once, so a counter that moves during the flight is not
        // followed.
        const Vec3 end = target->GetTransform()->Position();
        for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::DeltaTime()) {
            const float t = Ease(elapsed / kFlightSeconds);
            // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the arc peaks
            // at 120 units times the vertical scale. At a quarter of the time, t is 0.156 and the
            // lift is about 63 units.
            const float lift = kArcHeight * 4 * t * (1 - t) * transform.LossyScale().y;
            transform.SetPosition(glm::mix(start, end, t) + Vec3(0, lift, 0));
            co_yield NextFrame();
        }
        // The loop ends once the time is used up, usually without a frame at exactly t = 1, so the
        // pickup is set on the counter here.
        transform.SetPosition(end);
    } else {
        // With no counter to fly to, the pickup's own animation shows it before it lands.
        co_yield WaitForSeconds(kUnguidedSeconds);
    }
    ConsumeDoober();
}

void DooberBehaviour::ConsumeDoober() {
    // The flag is set and tested in one step, so a second call shows no second text and does not
    // report the pickup to the queue again.
    if (std::exchange(_landed, true)) {
        return;
    }
    ShowFloatyText();
    RewardsQueue::Instance().ConsumeDoober(this);
    // The object outlives its landing by kFallbackSeconds, so the queue receives a pickup that
    // still exists.
    StartCoroutine(DestroyLater());
}

Routine DooberBehaviour::DestroyLater() {
    co_yield WaitForSeconds(kFallbackSeconds);
    Destroy(GetGameObject());
}

void DooberBehaviour::ShowFloatyText() {
    // The kinds in the order that decides which one a pickup shows, were it to carry more than one.
    const std::pair<int, CurrencyType> kinds[] = {
        {CoinAmount, CurrencyType::Coins},
        {GemAmount, CurrencyType::Gems},
        {_carriesTickets ? TicketAmount : 0, CurrencyType::Tickets},
        {KeyAmount, CurrencyType::Keys},
        {PVPCurrencyAmount, CurrencyType::PVPCurrency},
        {GDTCurrencyAmount, CurrencyType::GDTCurrency},
        {VIPTicketAmount, CurrencyType::VIPTickets},
        {ThreeWinStreakRaceAmount, CurrencyType::ThreeWinStreakRace},
        {TotalWinsRaceAmount, CurrencyType::TotalWinsRace},
        {InfiniteEnergyBoostAmount, CurrencyType::InfiniteEnergyScore},
        {ColorLeaderboardAmount, CurrencyType::ColorLeaderboard},
        {SuperRainbowAmount, CurrencyType::SuperRainbow},
    };
    // Takes the first kind with at least 1. A pickup with 0 coins, 5 gems and 2 keys shows the 5
    // gems alone, and one whose listed amounts are all 0 shows nothing.
    const auto shown = std::ranges::find_if(kinds, [](const auto& kind) { return kind.first >= 1; });
    if (shown == std::end(kinds)) {
        return;
    }
    // It tells of the room behind any dialog, so it keeps under them.
    ToastManager::PresentIconInfo("+" + LocalizationManager::Instance().GetStringForNumber(shown->first),
                                  ImageDooberBehavior::GetImagePathForCurrency(shown->second), YOffset,
                                  ToastManager::Layer::UnderDialogs);
}

DESCRIBE(DooberBehaviour) {
    FIELD(_ticketImages);
    // May be left out of the data: with an empty tag Fly waits in place for kUnguidedSeconds and
    // then lands.
    OPTIONAL_FIELD(_targetTag);
}

} // namespace velmora
