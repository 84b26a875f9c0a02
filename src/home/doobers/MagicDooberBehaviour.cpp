/*
 * Flies a handful of pictures from scattered places to a point above the view, then hands the
 * amount over. Setup stores the amount; Start scatters the pictures, moves the pickup under the
 * main view, finds the counter by tag and runs FlyDooberToHUD, which moves them through
 * PlaceImages each frame. The gem kind changes only the tag, the end point and the amount field,
 * so Start and the flight serve both.
 */
#include "home/doobers/MagicDooberBehaviour.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "hud/RewardsQueue.h"
#include "services/audio/AudioController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

constexpr char kUpgradeSound[] = "home/audio_sfx/sfx_house_complete_upgrade/sfx_house_complete_upgrade";
constexpr float kVolume = 0.75f;
constexpr float kAboveTheView = 100;
constexpr float kGemTargetX = 200;

// Eases in and out, with the input held to 0..1: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays
// 0.5.
float Smooth(float x) {
    const float c = Clamp01(x);
    return c * c * (3 - 2 * c);
}

/// Turns from one vector towards the other while its length changes from one's to the other's.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    // The direction and the length are handled apart. From (100, 0) to (0, 200) at t = 0.5 the
    // direction turns 45 degrees and the length is 150, which gives about (106, 106), where a
    // straight mix would give (50, 100).
    const float la = glm::length(a);
    const float lb = glm::length(b);
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (la <= 0 || lb <= 0) {
        return glm::mix(a, b, t);
    }
    const Vec3 na = a / la;
    const Vec3 nb = b / lb;
    // Rounding can push the product slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const Vec3 across = nb - na * cosine;
    // Parallel or opposite vectors leave no sideways part to turn through, so the path is a
    // straight line.
    if (glm::length(across) <= 1e-6f) {
        return glm::mix(a, b, t);
    }
    const float theta = std::acos(cosine) * t;
    return (na * std::cos(theta) + glm::normalize(across) * std::sin(theta)) * glm::mix(la, lb, t);
}

/// The first object of the tag at or below the root, nearest first.
Ref<GameObject> FindTagged(const Ref<GameObject>& root, std::string_view tag) {
    // The queue visits the tree level by level, so a tagged child is found before a tagged
    // grandchild.
    std::deque<Ref<Transform>> queue{root->GetTransform()};
    while (!queue.empty()) {
        const Ref<Transform> next = queue.front();
        queue.pop_front();
        if (next->GetGameObject()->Tag() == tag) {
            return next->GetGameObject();
        }
        for (const Ref<Transform>& child : next->Children()) {
            queue.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

void MagicDooberBehaviour::Setup(int amount, int yOffset) {
    // Clear goes first, or it would wipe the amount set below.
    Clear();
    CoinAmount = amount;
    YOffset = yOffset;
    // Named in full because this class's own Setup hides the base one.
    DooberBehaviour::Setup();
}

void MagicGemDooberBehaviour::Setup(int amount, int yOffset) {
    Clear();
    GemAmount = amount;
    YOffset = yOffset;
    DooberBehaviour::Setup();
}

Vec2 MagicDooberBehaviour::TargetPositionFor(const RectTransform& targetRect, float viewHeight) const {
    // A counter at x = -300 that is 120 wide, in a view 1920 high, gives (-420, 1060).
    return {targetRect.AnchoredPosition().x - targetRect.GetRect().width, viewHeight / 2 + kAboveTheView};
}

Vec2 MagicGemDooberBehaviour::TargetPositionFor(const RectTransform&, float viewHeight) const {
    return {kGemTargetX, viewHeight / 2 + kAboveTheView};
}

Rect MagicGemDooberBehaviour::RectTransformToScreenSpace(const RectTransform& rectangle) {
    const Vec2 size = Vec2(rectangle.GetRect().width, rectangle.GetRect().height) * Vec2(rectangle.LossyScale());
    const Vec3 position = rectangle.Position();
    // The position is taken as the middle: (500, 300) with a scaled size of 100 by 40 gives a
    // corner at (450, 280).
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

void MagicDooberBehaviour::Start() {
    startPositions.clear();
    for (const Ref<RectTransform>& image : doobers) {
        // Each picture is moved by up to 50 units in a random direction, and the result is kept as
        // the fixed start of its curve.
        const Vec2 start = image->AnchoredPosition() + Random::Cosmetic().InsideUnitCircle() * kScatter;
        image->SetAnchoredPosition(start);
        startPositions.push_back(start);
    }
    if (!doobers.empty()) {
        startSize = Vec2(doobers.front()->GetRect().width, doobers.front()->GetRect().height);
    }
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return;
    }
    GetTransform()->SetParent(views->GetTransform(), false);
    target = FindTagged(views->GetGameObject(), TargetTag());
    // Equal sizes keep the pictures from growing or shrinking on the way; a different target size
    // would be blended in by PlaceImages.
    targetSize = startSize;
    const float viewHeight = RectTransform::Of(*views).GetRect().height;
    if (target) {
        targetPosition = TargetPositionFor(RectTransform::Of(*target->GetTransform()), viewHeight);
    } else {
        // Without its counter a pickup still flies to where the counter stands, and lands without its sparkle.
        targetPosition = Vec2(0, viewHeight / 2 + kAboveTheView);
    }
    StartCoroutine(FlyDooberToHUD());
}

void MagicDooberBehaviour::PlaceImages(float t) {
    // Eased twice for a slow start and end: t = 0.25 has covered only about 0.066 of the way. The
    // size below follows the plain t instead.
    const float s = Smooth(Smooth(t));
    for (size_t i = 0; i < doobers.size() && i < startPositions.size(); ++i) {
        const Vec3 from(startPositions[i], 0);
        const Vec3 to(targetPosition, 0);
        const Vec3 at = SlerpVector(from, to, s);
        doobers[i]->SetAnchoredPosition(Vec2(at));
        const Vec2 size = glm::mix(startSize, targetSize, Clamp01(t));
        doobers[i]->SetSizeOnAxis(0, size.x);
        doobers[i]->SetSizeOnAxis(1, size.y);
    }
}

Routine MagicDooberBehaviour::FlyDooberToHUD() {
    for (const Ref<RectTransform>& image : doobers) {
        if (const std::vector<Ref<Transform>> children = image->Children(); !children.empty()) {
            children.front()->GetGameObject()->SetActive(true);
        }
    }
    AudioController::Instance().PlaySFX(kUpgradeSound, kVolume);
    float t = 0;
    // Placed once at t = 0, so that the first frame shows the start before any time is added.
    PlaceImages(t);
    co_yield NextFrame();
    while (true) {
        // At 0.03 seconds a frame t grows by 0.02, as this class's 1.5 seconds hide the base's
        // 0.7.
        t += Time::DeltaTime() / kFlightSeconds;
        if (t >= 1) {
            break;
        }
        PlaceImages(t);
        co_yield NextFrame();
    }
    if (target && _coinLandParticle) {
        Instantiate(_coinLandParticle, target->GetTransform());
    }
    // The object is destroyed last, since the landing and the floating text both still work on
    // this pickup.
    RewardsQueue::Instance().ConsumeDoober(this);
    ShowFloatyText();
    Destroy(GetGameObject());
}

DESCRIBE(MagicDooberBehaviour) {
    OPTIONAL_FIELD(doobers);
    OPTIONAL_FIELD(_coinLandParticle);
}

DESCRIBE(MagicGemDooberBehaviour) {}

DESCRIBE(RedirectCellTapBehaviour) {
    FIELD(redirectCellId);
}

} // namespace velmora
