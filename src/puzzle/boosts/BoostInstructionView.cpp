/*
 * Adds an instantiated prefab to the parent and fills it with the boost's icon, name and
 * description; the caller clears earlier panels out of the parent, since a further call adds
 * another.
 */
#include "puzzle/boosts/BoostInstructionView.h"

#include "engine/canvas/Image.h"
#include "puzzle/boosts/Boost.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void BoostInstructionView::Create(const Ref<GameObject>& parent, const Ptr<Boost>& boost) {
    const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(parent, "puzzle_ui/Dialogs/BoostInstructionView");
    // A prefab that gives no object and a null boost both end here, before either is dereferenced.
    if (!object || !boost) {
        return;
    }
    const auto view = object->GetComponent<BoostInstructionView>();
    LoadSprite(view->_image, boost->BoostIconName());
    view->_name->SetText(boost->GetName());
    view->_description->SetText(boost->GetDescription());
}

DESCRIBE(BoostInstructionView) {
    FIELD(_image);
    FIELD(_name);
    FIELD(_description);
}

} // namespace velmora
