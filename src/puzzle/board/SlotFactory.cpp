/*
 * Creates slot objects, from a template when it loads and bare otherwise, and parents them under
 * one container. The container is looked up on first use and then kept, so SetActive and Clear act
 * on the same object.
 */
#include "puzzle/board/SlotFactory.h"

#include "engine/assets/Assets.h"
#include "engine/templates/Template.h"
#include "puzzle/board/Slot.h"

namespace velmora {

Ref<GameObject> SlotFactory::SlotParent() {
    if (!_slotParent) {
        // A failed lookup is not remembered, so the next call searches again. MakeSlot needs the
        // container to exist.
        _slotParent = GameObject::Find("Slots");
    }
    return _slotParent;
}

Ref<Slot> SlotFactory::MakeSlot(Vec3 worldPosition, int x, int y) {
    // The template only adds the cell's background, so a board can be played without it.
    const Ptr<Template> slotTemplate = Assets::Load<Template>("puzzle/Slot");
    const Ref<GameObject> object = slotTemplate ? Instantiate(slotTemplate) : GameObject::Create();
    const Ref<Slot> slot = slotTemplate ? object->GetComponent<Slot>() : object->AddComponent<Slot>();
    slot->X = x;
    slot->Y = y;
    object->SetName(Concat("Slot (", x, ",", y, ")"));
    object->GetTransform()->SetPosition(worldPosition);
    object->GetTransform()->SetParent(SlotParent()->GetTransform());
    return slot;
}

void SlotFactory::SetActive(bool value) {
    if (_slotParent) {
        _slotParent->SetActive(value);
    }
}

void SlotFactory::Clear() {
    if (!_slotParent) {
        return;
    }
    for (const Ref<Transform>& child : _slotParent->GetTransform()->Children()) {
        // Slots are reset first so that their tiles' views are destroyed too. The container itself
        // stays for the next board.
        if (const auto slot = child->GetComponent<Slot>()) {
            slot->Reset();
        }
        Destroy(child->GetGameObject());
    }
}

} // namespace velmora
