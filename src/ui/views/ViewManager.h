#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Owns the views of one canvas. They are its object's direct children, the bottom one first, and are attached while
/// they are active; a part of a view raised among them (`Canvas::Raise`) is none. Every operation ignores a view that
/// is absent.
class ViewManager : public Component {
    DESCRIBED(ViewManager, Component)
public:
    static constexpr const char* MainViewManagerName = "MainCanvas";

    /// These three are absent, with a warning, when there is no such manager.
    static Ref<ViewManager> Main();
    static Ref<ViewManager> NamedViewManager(const std::string& viewManagerName);
    static Ref<ViewManager> GetParentViewManager(const Transform& childTransform);

    /// Takes the view in: named after `instanceName`, inactive, and on top.
    void ManageView(const Ref<GameObject>& viewInstance, const std::string& instanceName);
    void ManageView(const Ref<GameObject>& viewInstance);
    void UnmanageView(const Ref<GameObject>& view);
    void AttachView(const Ref<GameObject>& view);
    /// The view stays active until the end of a frame.
    void DetachView(const Ref<GameObject>& view);

    void MoveAboveView(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView);
    void MoveBelowView(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView);
    void MoveToTop(const Ref<GameObject>& viewToMove);
    void MoveToBottom(const Ref<GameObject>& viewToMove);

    /// The view of that name, or of its portrait variant.
    Ref<GameObject> GetChildInstance(const std::string& instanceName) const;
    std::vector<Ref<GameObject>> GetAttachedViews() const;
    std::string GetAllActiveViewNames() const;
    bool IsViewAttached(const Ref<GameObject>& view) const { return view && view->ActiveSelf(); }
    bool IsTopView(const Ref<GameObject>& view) const;
    bool IsBottomView(const Ref<GameObject>& view) const;

    /// Of the attached views, the bottom one first.
    template <class T>
    std::vector<Ref<T>> GetViewComponents() const {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& view : GetAttachedViews()) {
            if (Ref<T> component = view->GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    template <class T>
    Ref<T> GetViewComponent() const {
        const std::vector<Ref<T>> found = GetViewComponents<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    void Awake() override;
    void UpdateCanvasScaler();
    void MoveBeside(const Ref<GameObject>& viewToMove, const Ref<GameObject>& referenceView, int offset);
};

/// Deactivates its object at the end of its first frame, unless it is removed before.
class DelayedDeactivate : public Component {
    DESCRIBED(DelayedDeactivate, Component)
public:
    void Remove() { DestroyImmediate(Ref<Component>(this)); }

private:
    void Start() override { StartCoroutine(DeactivateAtEndOfFrame()); }
    Routine DeactivateAtEndOfFrame();
};

} // namespace velmora
