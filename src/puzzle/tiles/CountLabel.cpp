/*
 * Writes a count to a label and animates it only when what the label shows has changed.
 */
#include "puzzle/tiles/CountLabel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/WorldText.h"

namespace velmora {

bool ShowCountOnLabel(const Ref<WorldText>& label, int count, bool entrancePending) {
    if (!label) {
        return false;
    }
    GameObject& object = *label->GetGameObject();
    const std::string text = count > 1 ? std::to_string(count) : "";
    // Compared before the label is written, since afterwards the texts would be equal. A hidden
    // label counts as changed, so a count going from 1 to 2 animates.
    const bool changed = !object.ActiveSelf() || label->GetText() != text;
    object.GetTransform()->SetLocalScale(Vec3(1));
    object.SetActive(!text.empty());
    label->SetText(text);

    const auto animator = object.GetComponent<Animator>();
    if (!changed || !animator || !object.ActiveInHierarchy()) {
        return false;
    }
    if (entrancePending) {
        animator->SetTrigger("Enter");
    } else if (animator->IsInState("idle")) {
        // A change during another state updates the text without a bump.
        animator->SetTrigger("AddNumber");
    }
    return entrancePending;
}

} // namespace velmora
