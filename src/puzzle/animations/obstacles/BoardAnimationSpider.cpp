/*
 * Shows two tiles trading places after the board has already swapped their slots. `Create` plays
 * the climbing effect at the upper slot, while `Run` glides the other tile's view down.
 */
#include "puzzle/animations/obstacles/BoardAnimationSpider.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

Ref<BoardAnimationSpider> BoardAnimationSpider::Create(const Ptr<Tile>& climber, const Ptr<Tile>& other) {
    const Ref<Slot> upper = climber->GetSlot();
    const auto animation = CreateCarrier<BoardAnimationSpider>("SpiderMove", upper ? upper->WorldPosition() : Vec3{});
    animation->_climber = climber;
    animation->_other = other;
    animation->Duration = kDuration;
    if (upper) {
        PlayEffectAt(upper->GetGameObject(), kTemplate, upper->WorldPosition());
    }
    return animation;
}

Routine BoardAnimationSpider::Run() {
    const Ref<Slot> upper = _climber->GetSlot();
    const Ref<Slot> lower = _other->GetSlot();
    const Ref<TileBehaviour> view = _other->tileBehaviour;
    // The view starts from the upper cell although its tile already belongs to the lower one. If a
    // slot or the view is missing, the animation ends at once.
    if (upper && lower && view) {
        co_yield Glide(view->GetTransform(), upper->WorldPosition(), lower->WorldPosition(), kDuration);
    }
    Done = true;
}

} // namespace velmora
