/*
 * Brings boosts onto the board in stages: a pop-up clip, a flight of pictures to their targets,
 * then the boosts themselves and a camera shake. CreateAndRegister places the prefab over the
 * board's middle, and Configure sorts the boosts and assigns their pictures before the animation
 * is registered as blocking. Run later walks the same sorted list, so the order set in Configure
 * ties pictures, flights and activation together. A separate component places and sizes four
 * particle borders from the visible slots whenever it is enabled.
 */
#include "puzzle/animations/boosts/BoardAnimationPreGameBoostEnter.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/generic/BoardAnimationShake.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

// Height of the curve's control point, not of its peak. The curve rises half as far, so a level
// flight peaks 1 unit above its ends.
constexpr float kArcHeight = 2;
constexpr float kShakeDuration = 0.25f;
constexpr float kShakeMagnitude = 1;
constexpr float kBorderMargin = 0.5f;

// Start values of one picture's flight, taken once before it moves. Reading position or scale back
// from the moving picture would compound the change on each frame.
struct Flight {
    Vec3 target;
    Vec3 origin;
    Vec3 control;
    Vec3 scale;
};

// Quadratic curve that gives the origin at t = 0 and the target at t = 1. At t = 0.5 the weights
// are 0.25, 0.5 and 0.25, so heights of 0, 2 and 0 for origin, control and target give 1.
Vec3 Bezier(const Flight& flight, float t) {
    const float u = 1 - t;
    return u * u * flight.origin + 2 * u * t * flight.control + t * t * flight.target;
}

/// The middle of the visible board. This board does not stand on the world's origin.
Vec3 BoardCentre() {
    // The first slot replaces the zeros instead of being compared with them. Slots at x = 3 and x
    // = 9 thus give 6, where counting the zero would give 4.5. With no visible slots the result is
    // the zero vector.
    bool first = true;
    Vec3 low(0);
    Vec3 high(0);
    for (const Ref<Slot>& slot : GameController::Instance().Board().VisibleSlots()) {
        const Vec3 position = slot->WorldPosition();
        low = first ? position : glm::min(low, position);
        high = first ? position : glm::max(high, position);
        first = false;
    }
    return (low + high) / 2.f;
}

} // namespace

void BoardAnimationPreGameBoostEnter::CreateAndRegister(std::vector<Ptr<Boost>> boosts) {
    GameController& game = GameController::Instance();
    const Ptr<PuzzleViewController> screen = game.GetPuzzleViewController();
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    const Ref<GameObject> entry =
        InstantiatePath("puzzle_ui/PreGameBoostEnterAnimation", view ? view->GetTransform() : Ref<Transform>());
    if (const Ref<Camera> camera = game.MainCamera()) {
        // The board's middle is turned into screen pixels and then into an offset from the middle
        // of the screen. On a screen 1080 wide, x = 600 becomes 60. Without a main camera the
        // prefab keeps its own position.
        const Vec3 origin = camera->WorldToScreenPoint(BoardCentre());
        RectTransform::Of(*entry->GetTransform())
            .SetAnchoredPosition({origin.x - static_cast<float>(DeviceUtils::ScreenWidth() / 2),
                                  origin.y - static_cast<float>(DeviceUtils::ScreenHeight() / 2)});
    }
    entry->SetName("BoardAnimationPreGameBoostEnter");
    const auto animation = entry->GetComponent<BoardAnimationPreGameBoostEnter>();
    // Must come before registration, because Run reads the boosts and pictures that are set up
    // here.
    animation->Configure(std::move(boosts));
    game.Animations().AddBlockingAnimation(animation);
}

void BoardAnimationPreGameBoostEnter::Configure(std::vector<Ptr<Boost>> boosts) {
    // Stable, so boosts with the same item id keep the order in which they were passed in.
    std::ranges::stable_sort(boosts, {}, [](const Ptr<Boost>& boost) { return boost->Item->id; });
    _boosts = std::move(boosts);
    size_t shown = 0;
    int preGameCount = 0;
    for (const Ptr<Boost>& boost : _boosts) {
        auto* preGame = dynamic_cast<PreGameBoost*>(boost.Get());
        // Other kinds of boost have no picture to show, but they stay in the list and are still
        // applied at the end of Run.
        if (!preGame) {
            continue;
        }
        ++preGameCount;
        for (const Ptr<Sprite>& image : preGame->Images()) {
            // Images beyond the number of picture slots are dropped without affecting the boosts
            // they belong to.
            if (shown < _boostTileImages.size()) {
                _boostTileImages[shown++]->SetSprite(image);
            }
        }
    }
    // Hides the pictures that got no image: with five pictures and three images, indices 3 and 4
    // are switched off.
    for (size_t i = shown; i < _boostTileImages.size(); ++i) {
        _boostTileImages[i]->GetGameObject()->SetActive(false);
    }
    // One sound for the whole group, however many boosts or pictures it has.
    if (preGameCount > 0) {
        PlayBoostSpawningSFX();
    }
}

void BoardAnimationPreGameBoostEnter::PlayBoostSpawningSFX() {
    if (PuzzleConfig::IsAvalanche()) {
        AudioController::Instance().PlaySFX("sound/sfx/sfx_powerup/sfx_powerup_woosh01.wav", kBoardSoundVolume, 0,
                                            AudioController::kDefaultPeriod);
    }
}

void BoardAnimationPreGameBoostEnter::PlayBoostLandingSFX() {
    if (PuzzleConfig::IsAvalanche()) {
        AudioController::Instance().PlaySFX("sound/sfx/sfx_powerup/sfx_powerup_thud01.wav", kBoardSoundVolume, 0,
                                            AudioController::kDefaultPeriod);
    }
}

// The boosts are applied only after the flights have ended, so the board does not change while the
// pictures are still in the air.
Routine BoardAnimationPreGameBoostEnter::Run() {
    if (_animator) {
        _animator->SetEnabled(true);
    }
    // The flights below start from wherever the clip leaves the pictures, so their positions and
    // scales may be read only after it has finished.
    co_yield WaitForAnimator(_animator);

    const Ref<Canvas> canvas = Canvas::Of(*GetTransform());
    const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    int preGameCount = 0;
    std::vector<Flight> flights;
    for (const Ptr<Boost>& boost : _boosts) {
        auto* preGame = dynamic_cast<PreGameBoost*>(boost.Get());
        if (!preGame) {
            continue;
        }
        ++preGameCount;
        for (const Vec3& point : preGame->TargetScreenPoints()) {
            // A flight's index is also its picture's index. Configure filled the pictures in the
            // same boost order, so a picture matches its target as long as each boost supplies as
            // many images as target points. Points beyond the last picture get no flight.
            if (flights.size() >= _boostTileImages.size()) {
                continue;
            }
            const Ref<Transform> picture = _boostTileImages[flights.size()]->GetTransform();
            const std::optional<Vec3> target =
                canvas ? RectUtility::ScreenToWorldPoint(RectTransform::Of(*canvas), Vec2(point), camera)
                       : std::nullopt;
            // If the point cannot be converted, the picture's own position serves as the target.
            // Origin and target then coincide, and the picture hops up 1 unit and lands where it
            // started.
            Flight flight{.target = target.value_or(picture->Position()), .origin = picture->Position()};
            flight.control = (flight.origin + flight.target) / 2.f + Vec3(0, kArcHeight, 0);
            flight.scale = picture->LocalScale();
            flights.push_back(flight);
        }
    }
    // Skipped altogether when nothing flies. The loop ends before t reaches 1, so the last frame
    // drawn here is still short of the target.
    for (float elapsed = 0; !flights.empty() && elapsed < kFlightTime; elapsed += Time::DeltaTime()) {
        const float t = std::clamp(elapsed / kFlightTime, 0.f, 1.f);
        for (size_t k = 0; k < flights.size(); ++k) {
            const Ref<Transform> picture = _boostTileImages[k]->GetTransform();
            picture->SetPosition(Bezier(flights[k], t));
            // Blends from the clip's final scale to full size: a picture starting at 0.5 is at
            // 0.75 halfway.
            picture->SetLocalScale(flights[k].scale + (Vec3(1) - flights[k].scale) * t);
        }
        co_yield NextFrame();
    }
    // Puts each picture exactly on its target at full size, whatever the length of the last frame.
    for (size_t k = 0; k < flights.size(); ++k) {
        _boostTileImages[k]->GetTransform()->SetPosition(flights[k].target);
        _boostTileImages[k]->GetTransform()->SetLocalScale(Vec3(1));
    }
    // Gives the landed pictures a frame of their own before the sound and the boosts' effects.
    co_yield NextFrame();
    if (preGameCount > 0) {
        PlayBoostLandingSFX();
    }
    GameController& game = GameController::Instance();
    // Covers the whole list, including boosts that had no picture or no flight.
    for (const Ptr<Boost>& boost : _boosts) {
        boost->AttemptToUse(nullptr, &game.GetBoardController());
    }
    if (const Ref<Camera> main = game.MainCamera()) {
        game.Animations().AddBlockingAnimation(
            BoardAnimationShake::Create(main->GetGameObject(), kShakeDuration, kShakeMagnitude));
    }
    // Set last, after the shake has been registered as a blocking animation of its own.
    Done = true;
}

void BoostBorderParticleBehaviour::OnEnable() {
    // The component can be enabled where no game is running, and then there is no board to
    // measure.
    if (!GameController::IsInstantiated()) {
        return;
    }
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    for (const Ref<Slot>& slot : GameController::Instance().Board().VisibleSlots()) {
        const Vec3 position = slot->WorldPosition();
        minX = std::min(minX, position.x);
        minY = std::min(minY, position.y);
        maxX = std::max(maxX, position.x);
        maxY = std::max(maxY, position.y);
    }
    minX -= kBorderMargin;
    minY -= kBorderMargin;
    maxX += kBorderMargin;
    maxY += kBorderMargin;
    const float midX = (minX + maxX) / 2;
    const float midY = (minY + maxY) / 2;
    // The radius is half the length of a side. For a side running from -4.5 to 4.5 it is 4.5, and
    // the box is 9 wide. A border that is not assigned is skipped.
    const auto place = [](const Ref<ParticleSystem>& border, Vec3 position, float radius) {
        if (border) {
            border->GetTransform()->SetPosition(position);
            border->radius = radius;
            // An edge emitter spans its box's width.
            border->box.x = 2 * radius;
        }
    };
    // The upright borders take half the height as their radius, the level ones half the width,
    // each centred on its own side.
    place(_left, {minX, midY, 0}, (maxY - minY) / 2);
    place(_right, {maxX, midY, 0}, (maxY - minY) / 2);
    place(_top, {midX, maxY, 0}, (maxX - minX) / 2);
    place(_bottom, {midX, minY, 0}, (maxX - minX) / 2);
}

// The boosts are left out because Configure supplies them at run time.
DESCRIBE(BoardAnimationPreGameBoostEnter) {
    FIELD(_animator);
    FIELD(_boostTileImages);
}

DESCRIBE(BoostBorderParticleBehaviour) {
    FIELD(_left);
    FIELD(_right);
    FIELD(_top);
    FIELD(_bottom);
}

} // namespace velmora
