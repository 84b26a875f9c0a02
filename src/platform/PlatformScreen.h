#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A screen that a phone's system would lay over the game. It has a canvas of its own, outlasts scene loads, and takes
/// the back key before the game can see it.
class PlatformScreen : public Component {
    DESCRIBED(PlatformScreen, Component)

public:
    /// Makes the template, whose root holds a T.
    template <class T>
    static Ref<T> Open(std::string_view templatePath) {
        return OpenTemplate(templatePath).As<T>();
    }

    /// What the close button and the back key do.
    virtual void ClosePressed() = 0;

protected:
    /// Takes the screen away at once, so that a second press cannot reach it.
    void Close();

private:
    static Ref<PlatformScreen> OpenTemplate(std::string_view templatePath);
};

} // namespace velmora
