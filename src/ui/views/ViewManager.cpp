/*
 * Keeps the views of a canvas as ordered children: sibling order is the stacking order, and the
 * active flag says whether a view is attached. ManageView takes a view in inactive, AttachView
 * activates it, and DetachView leaves the deactivation to a DelayedDeactivate component, which
 * AttachView can still take back. Managers enter a registry in Awake, and the static lookups by
 * name depend on that.
 */
#include "ui/views/ViewManager.h"

#include "core/collections/Registry.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/core/Strings.h"
#include "services/Hooks.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/screen/CameraAspectRatioHelper.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/orientation/DeviceOrientationEventManager.h"

namespace velmora {

namespace {

constexpr Vec2 kReferenceResolution{1136, 640};

} // namespace

Ref<ViewManager> ViewManager::Main() {
    Ref<ViewManager> main = NamedViewManager(MainViewManagerName);
    if (!main) {
        Log::Warning("Main View manager doesn't exist yet!");
    }
    return main;
}

Ref<ViewManager> ViewManager::NamedViewManager(const std::string& viewManagerName) {
    return Registry<ViewManager>::Instance().NamedObject(viewManagerName);
}

// Looks at the direct parent only, not at ancestors further up.
Ref<ViewManager> ViewManager::GetParentViewManager(const Transform& childTransform) {
    Ref<ViewManager> manager = childTransform.Parent() ? childTransform.Parent()->GetComponent<ViewManager>() : nullptr;
    if (!manager) {
        Log::Warning("No View Manager attached to parent.");
    }
    return manager;
}

void ViewManager::Awake() {
    Registry<ViewManager>::Instance().Register(this);
    UpdateCanvasScaler();
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged += Bind(this, &ViewManager::UpdateCanvasScaler);
}

void ViewManager::UpdateCanvasScaler() {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    // Only the object tagged as the main canvas is scaled here; other managers keep their scaler's
    // settings.
    if (!scaler || GetGameObject()->Tag() != MainViewManagerName) {
        return;
    }
    // An enforced aspect ratio wins over the wide phone case. When neither holds, the scaler is
    // left as it is.
    if (CameraAspectRatioHelper::IsEnforcingAspectRatio()) {
        scaler->SetReferenceResolution(kReferenceResolution);
        scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    } else if (Hooks().config().isReallyWidePhone) {
        const float aspect =
            static_cast<float>(DeviceUtils::ScreenWidth()) / static_cast<float>(DeviceUtils::ScreenHeight());
        // The sides are swapped, which gives 640 by 1136.
        scaler->SetReferenceResolution({kReferenceResolution.y, kReferenceResolution.x});
        scaler->SetFollowsOrientation(false);
        scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        // A landscape screen of 2400 by 1080 has an aspect of 2.22, which gives a match of about
        // 0.59; portrait takes 0.5.
        scaler->SetMatchWidthOrHeight(DeviceUtils::IsGamePortraitOrientation() ? 0.5f : aspect * 0.25f + 0.03f);
    }
}

void ViewManager::ManageView(const Ref<GameObject>& viewInstance, const std::string& instanceName) {
    if (!viewInstance) {
        return;
    }
    // GetChildInstance maps the name it is given in the same way, so both sides must keep using
    // the mapping.
    viewInstance->SetName(PrefabLoader::PortraitMapping(instanceName));
    // Deactivated before it changes parent, so an active view does not appear under this canvas
    // for a moment.
    viewInstance->SetActive(false);
    viewInstance->GetTransform()->SetParent(GetTransform(), false);
    // Also lifts a view that was already a child here.
    MoveToTop(viewInstance);
}

void ViewManager::ManageView(const Ref<GameObject>& viewInstance) {
    ManageView(viewInstance, viewInstance ? viewInstance->Name() : "");
}

// Touches the parent link alone: the view is not destroyed, and a pending DelayedDeactivate is not
// removed.
void ViewManager::UnmanageView(const Ref<GameObject>& view) {
    if (view) {
        view->GetTransform()->SetParent(nullptr, false);
    }
}

void ViewManager::AttachView(const Ref<GameObject>& view) {
    if (!view) {
        return;
    }
    // Cancels a detach that is still pending. Otherwise a view detached and attached again within
    // a frame would be switched off at its end.
    for (const Ref<DelayedDeactivate>& pending : view->GetComponents<DelayedDeactivate>()) {
        pending->Remove();
    }
    view->SetActive(true);
}

void ViewManager::DetachView(const Ref<GameObject>& view) {
    // A second detach while one is pending adds nothing. Until the component has run,
    // IsViewAttached stays true.
    if (IsViewAttached(view) && !view->GetComponent<DelayedDeactivate>()) {
        view->AddComponent<DelayedDeactivate>();
    }
}

void ViewManager::MoveAboveView(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView) {
    MoveBeside(viewToMove, referenceView, 1);
}

void ViewManager::MoveBelowView(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView) {
    MoveBeside(viewToMove, referenceView, 0);
}

void ViewManager::MoveBeside(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView, int offset) {
    // An index means something only among siblings, so views with different parents are left
    // alone.
    if (viewToMove && referenceView && viewToMove->ParentObject() == referenceView->ParentObject()) {
        // Going last first takes the view out of the count before the reference's index is read.
        // To move A above B in A B C, the order becomes B C A, B has index 0, and A goes to 1: B A
        // C. Reading B's index first would give 2 and put A above C.
        MoveToTop(viewToMove);
        viewToMove->GetTransform()->SetSiblingIndex(referenceView->GetTransform()->SiblingIndex() + offset);
    }
}

void ViewManager::MoveToTop(const Ref<GameObject>& viewToMove) {
    if (viewToMove) {
        viewToMove->GetTransform()->SetAsLastSibling();
    }
}

void ViewManager::MoveToBottom(const Ref<GameObject>& viewToMove) {
    if (viewToMove) {
        viewToMove->GetTransform()->SetAsFirstSibling();
    }
}

Ref<GameObject> ViewManager::GetChildInstance(const std::string& instanceName) const {
    const std::string name = PrefabLoader::PortraitMapping(instanceName);
    // Inactive children are searched too, and the lowest match wins.
    for (const Ptr<GameObject>& view : GetGameObject()->ChildObjects()) {
        if (view->Name() == name) {
            return view;
        }
    }
    return nullptr;
}

std::vector<Ref<GameObject>> ViewManager::GetAttachedViews() const {
    std::vector<Ref<GameObject>> views;
    for (const Ptr<GameObject>& view : GetGameObject()->ChildObjects()) {
        // Needs the manager's own object to be active as well, whereas IsViewAttached reads only
        // the view's own flag.
        if (view->ActiveInHierarchy() && !Canvas::IsRaised(*view)) {
            views.emplace_back(view);
        }
    }
    return views;
}

std::string ViewManager::GetAllActiveViewNames() const {
    std::vector<std::string> names;
    for (const Ref<GameObject>& view : GetAttachedViews()) {
        names.push_back(view->Name());
    }
    return Join(names, ", ");
}

bool ViewManager::IsTopView(const Ref<GameObject>& view) const {
    const auto& children = GetGameObject()->ChildObjects();
    // Searches down from the last child. Inactive views count, so a view that is managed but not
    // attached can be the top one.
    const auto top = std::ranges::find_if(children.rbegin(), children.rend(),
                                          [](const Ptr<GameObject>& child) { return !Canvas::IsRaised(*child); });
    // Without this test, a canvas with no views would dereference the end iterator.
    return top != children.rend() && view == *top;
}

bool ViewManager::IsBottomView(const Ref<GameObject>& view) const {
    const auto& children = GetGameObject()->ChildObjects();
    const auto bottom =
        std::ranges::find_if(children, [](const Ptr<GameObject>& child) { return !Canvas::IsRaised(*child); });
    return bottom != children.end() && view == *bottom;
}

Routine DelayedDeactivate::DeactivateAtEndOfFrame() {
    co_yield WaitForEndOfFrame();
    // An object with a DialogUnderlay asks for the recheck before it goes inactive.
    if (GetComponent<DialogUnderlay>()) {
        DialogUnderlay::RecheckLater();
    }
    SetObjectActive(false);
    // Comes last because it destroys the component that this routine belongs to. With it gone, a
    // later DetachView can add a new one.
    Remove();
}

DESCRIBE(ViewManager) {}

DESCRIBE(DelayedDeactivate) {}

} // namespace velmora
