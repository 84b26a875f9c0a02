#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Fades its object's canvas group, which it adds when there is none, from its first frame on.
class Fade : public Component {
    DESCRIBED(Fade, Component)
public:
    /// Opacity a second.
    float fadeSpeed = 4;

protected:
    explicit Fade(float targetAlpha) : _targetAlpha(targetAlpha) {}
    virtual void Finish() = 0;

private:
    void Update() override;

    float _targetAlpha;
};

class FadeIn : public Fade {
    DESCRIBED(FadeIn, Fade)
public:
    FadeIn() : Fade(1) {}

private:
    void Finish() override { Destroy(Ref<Component>(this)); }
};

class FadeOutAndDeactivate : public Fade {
    DESCRIBED(FadeOutAndDeactivate, Fade)
public:
    FadeOutAndDeactivate() : Fade(0) {}

private:
    void Finish() override;
};

class FadeOutAndSelfDestruct : public Fade {
    DESCRIBED(FadeOutAndSelfDestruct, Fade)
public:
    FadeOutAndSelfDestruct() : Fade(0) {}

private:
    void Finish() override { Destroy(GetGameObject()); }
};

} // namespace velmora
