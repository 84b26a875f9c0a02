/*
 * Fills the item views of an info dialog with the names, descriptions and large icons of boosts.
 * Present opens the dialog and, in its callback, pairs each view with an item id; Configure then
 * gets the boost from BoostController, cached if possible. A view left without a boost is switched
 * off.
 */
#include "puzzle/boosts/BoostInfoView.h"

#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "services/assets/PrefabLoader.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void BoostItemInfoView::Configure(int itemId) {
    const Ptr<Boost> boost = BoostController::Instance().GetBoostForItemId(itemId, true);
    GetGameObject()->SetActive(static_cast<bool>(boost));
    if (!boost) {
        return;
    }
    _nameText->SetText(boost->GetName());
    _descriptionText->SetText(boost->GetDescription());
    // Old icons go first, or a second Configure would add its icon beside them.
    for (const Ref<Transform>& child : _iconContainer->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    if (!boost->BoostLargeIconPrefabName().empty()) {
        PrefabLoader::InstantiateOnObject(_iconContainer, boost->BoostLargeIconPrefabName());
    }
}

void BoostInfoView::Present(const std::vector<int>& itemIds) {
    // The ids are captured by value, so the callback does not depend on the caller's vector still
    // existing.
    BasicDialogViewController<BoostInfoView>::Present("app/Dialogs/PregameBoostInfoDialog",
                                                      [itemIds](Ref<BoostInfoView> view) {
                                                          for (size_t i = 0; i < view->_itemViews.size(); ++i) {
                                                              const Ref<BoostItemInfoView>& item = view->_itemViews[i];
                                                              // With two ids and three views, views 0 and 1 are
                                                              // filled and view 2 is hidden; ids beyond the last
                                                              // view are ignored.
                                                              if (i < itemIds.size()) {
                                                                  item->Configure(itemIds[i]);
                                                              } else {
                                                                  item->GetGameObject()->SetActive(false);
                                                              }
                                                          }
                                                      });
}

DESCRIBE(BoostItemInfoView) {
    FIELD(_nameText);
    FIELD(_descriptionText);
    FIELD(_iconContainer);
}

DESCRIBE(BoostInfoView) {
    FIELD(_itemViews);
}

} // namespace velmora
