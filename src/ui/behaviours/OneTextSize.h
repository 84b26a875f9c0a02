#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Text;

/// Makes the auto-sized texts under its object that are written at one size read at one size: the largest at which
/// every one of them fits. A row of tabs reads as one row so, though one name in it is much longer than the others.
class OneTextSize : public Component {
    DESCRIBED(OneTextSize, Component)

public:
    /// A text that fits only below this share of the size it was written at keeps its own fit and has no say in the
    /// others': a sentence that stands in a pill in place of its number ("Starting soon" for "19h 45m") would make
    /// every number beside it as small. At 0, the default, every text has its say.
    float _ownFitBelow = 0;

private:
    struct Member {
        Ref<Text> text;
        /// The size the text was written at, before this capped it.
        float written = 0;
        /// What the fit below was measured for.
        std::string measured;
        Vec2 box{};
        float fits = 0;
    };

    void LateUpdate() override;
    Member& MemberFor(const Ref<Text>& text);
    bool KeepsOwnFit(const Member& member) const;

    std::vector<Member> _members;
};

} // namespace velmora
