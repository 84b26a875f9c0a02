#pragma once

#include "core/interfaces/IRecyclable.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class TweenController;

class IFloatingTextViewController : public Interface {
public:
    virtual const std::string& GetText() const = 0;
    /// The icon's path. None leaves the view's icon, and an empty one clears it.
    virtual const std::optional<std::string>& GetImage() const = 0;
    virtual void DismissFloatingText() = 0;
};

/// A message, perhaps with an icon, that plays its tween once and goes back to the pool.
class FloatingTextView : public Component, public IRecyclable {
    DESCRIBED(FloatingTextView, Component)
public:
    static void DismissAll();

    void Configure(const Ptr<IFloatingTextViewController>& controller);
    void Dismiss();
    void OnReuse() override {}
    void OnStore() override { _controller = nullptr; }

private:
    Ref<FontController> _floatingText;
    Ref<Image> _floatingCurrencyImage;
    Ref<TweenController> _tweenController;
    Ptr<IFloatingTextViewController> _controller;
};

} // namespace velmora
