#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// A view manager's pool of hidden views, which wait under an inactive child. A template and its portrait variant
/// share the name that they are asked for by.
class ElementRecycler : public Component {
    DESCRIBED(ElementRecycler, Component)
public:
    /// The oldest one, or none.
    Ref<GameObject> GetReusableElement(const std::string& reuseIdentifier);
    /// Without an identifier the view is destroyed.
    void StoreElementForReuse(const Ref<GameObject>& element, const std::string& reuseIdentifier);
    void ClearReusableElements(const std::string& reuseIdentifier);
    void ClearAllReusableElements();

private:
    void Awake() override;

    Ref<GameObject> _reusableElementsContainer;
    std::map<std::string, std::deque<Ref<GameObject>>> _reusableElements;
};

} // namespace velmora
