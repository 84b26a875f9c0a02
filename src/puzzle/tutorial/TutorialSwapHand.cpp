/*
 * Loops a hand picture between two board cells. Show makes it from a prefab and stores both ends
 * and the start time, and Update derives position, scale and opacity from the elapsed time alone.
 * No progress is kept between frames, so a slow frame does not throw the motion off.
 */
#include "puzzle/tutorial/TutorialSwapHand.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "puzzle/board/Slot.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// One round: fade in over the first cell, press, drag, hold, lift and fade.
constexpr float kFadeIn = 0.25f;
constexpr float kPress = 0.45f;
constexpr float kDrag = 1.1f;
constexpr float kHold = 1.4f;
constexpr float kRound = 1.8f;
constexpr float kPressedScale = 0.86f;
/// The fingertip sits at the picture's top left; this puts it on the cell's centre.
constexpr Vec3 kFingertip{0.32f, -0.36f, 0};

float Smooth(float t) {
    // The clamp lets Update pass times outside a phase: before it the result is 0, after it 1.
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

} // namespace

Ref<TutorialSwapHand> TutorialSwapHand::Show(const Ref<Transform>& parent, const Ref<Slot>& from, const Ref<Slot>& to) {
    if (!from || !to) {
        return nullptr;
    }
    const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(parent->GetGameObject(), kTemplate);
    const Ref<TutorialSwapHand> hand = object ? object->GetComponent<TutorialSwapHand>() : nullptr;
    if (!hand) {
        return nullptr;
    }
    hand->_from = from->WorldPosition() + kFingertip;
    hand->_to = to->WorldPosition() + kFingertip;
    hand->_startTime = Time::Now();
    // Poses the hand at once, so that it does not wait in the template's own pose for the next
    // update.
    hand->Update();
    return hand;
}

void TutorialSwapHand::Update() {
    const float t = std::fmod(Time::Now() - _startTime, kRound);
    const float alpha = t < kFadeIn ? t / kFadeIn : t > kHold ? 1 - Smooth((t - kHold) / (kRound - kHold)) : 1;
    const float pressed = t < kPress ? Smooth((t - kFadeIn) / (kPress - kFadeIn)) : t > kHold ? 0 : 1;
    // At t = 0.775 the drag is halfway, (0.775 - 0.45) / 0.65 = 0.5; from kDrag on it stays at 1.
    const float along = Smooth((t - kPress) / (kDrag - kPress));
    GetTransform()->SetPosition(_from + (_to - _from) * along + Vec3(0, 0, -1));
    GetTransform()->SetLocalScale(Vec3(1 - (1 - kPressedScale) * pressed));
    _picture->SetAlpha(alpha);
}

DESCRIBE(TutorialSwapHand) {
    FIELD(_picture);
}

} // namespace velmora
