#pragma once

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/creation/MergeAnimation.h"

namespace velmora {

/// A merge that plays over a special tile or a special slot that is already in place.
class SpecialCreationAnimation : public MergeAnimation {
    DESCRIBED(SpecialCreationAnimation, MergeAnimation)

protected:
    /// Absent while the level plays itself.
    template <class T>
    static Ref<T> CreateFrom(const std::string& path, const Ptr<SpecialTileDescriptor>& descriptor) {
        if (!IsShown()) {
            return nullptr;
        }
        const Ref<T> animation = InstantiatePath(path)->GetComponent<T>();
        animation->Configure(*descriptor);
        return animation;
    }

    /// Moves to the target and fits the shape; when it fits, plays the effect there, if one is named.
    bool Fit(const SpecialTileDescriptor& descriptor, const MergeShape& shape, const std::string& effect);
    /// The three fits that a special tile and its special slot share.
    void FitPlus(const SpecialTileDescriptor& descriptor, bool playEffect);
    void FitRainbow(const SpecialTileDescriptor& descriptor);
    void FitBomb(const SpecialTileDescriptor& descriptor, bool playEffect);
    void TakeDurationFromClip();

private:
    static bool IsShown();
};

} // namespace velmora
