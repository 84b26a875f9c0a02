#pragma once

#include <optional>

#include "config/player/Tutorials.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/BonusType.h"

namespace velmora {

class FollowRectTransformUIObject;
class FontController;
class LevelStartView;
class PuzzleBoostView;
class RectTransform;

/// An overlay of the level-start dialog that spotlights one boost of the boost row and explains it, once.
class LevelStartBoostTutorialView : public Component {
    DESCRIBED(LevelStartBoostTutorialView, Component)
public:
    /// Spotlights the first boost of the row that `bonusType` names; for unlimited boosts, the first that is running.
    /// Nothing shows once `tutorial` is completed, or when the row has no such boost.
    void Configure(const Ref<LevelStartView>& view, Tutorials tutorial, BonusType bonusType);
    bool HasTutorial() const { return _hasTutorial; }
    void BoostIconTapped();
    void BoostPlayTapped();

private:
    void LateUpdate() override;
    void Hide();
    /// Keeps the explanation inside the overlay, with its tail over the boost, wherever the boost stands in its row.
    void PlaceExplanation();

    Ref<GameObject> _boostTutorialContainer;
    Ref<GameObject> _boostTutorialPart1;
    Ref<GameObject> _boostTutorialPart2;
    Ref<FollowRectTransformUIObject> _boostSpotlight;
    Ref<FontController> _text;
    Ref<RectTransform> _explanation;
    Ref<RectTransform> _explanationTail;
    std::optional<Tutorials> _tutorial;
    Ref<LevelStartView> _view;
    Ref<PuzzleBoostView> _boostView;
    bool _hasTutorial = false;
};

} // namespace velmora
