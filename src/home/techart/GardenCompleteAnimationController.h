#pragma once

#include "engine/scene/Component.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/ParticleOverride.h"

namespace velmora {

class Animator;
class AnimatorController;
class CellBehaviour;
class ConversationMessage;

/// One cell of a garden as its completion animation sees it when no home runs it, as in a preview of the scene.
struct GardenCompleteAnimationInfo {
    DESCRIBED_RECORD(GardenCompleteAnimationInfo)

    GardenCompleteAnimationInfo() = default;
    explicit GardenCompleteAnimationInfo(const Ref<Transform>& cellTransform);

    Ref<Transform> transform;
    /// The first word of the cell's name.
    std::string displayName;
    std::string cellName;
    /// 0 when the name gives none.
    int cellNumber = 0;
    int order = 0;
    std::string hierarchyPath;
    PlacementAnimationType placementAnimationType = PlacementAnimationType::Default;
    PlacementParticles placementParticles = PlacementParticles::Generic;
    bool playParticles = true;
    bool write = false;
    /// -1 when no option is shown.
    int activeOption = -1;
    std::vector<Ref<Transform>> particleTransforms;
    bool isStage1 = false;
    bool isStage2 = false;
};

/// What the authored records offer besides their fields.
namespace GardenCompleteAnimationInfoExtensions {

/// Only the authoring tools refresh a record: logs a warning and gives it back as it was.
GardenCompleteAnimationInfo Refresh(GardenCompleteAnimationInfo info);
/// Where a cell's effects play: the "_particles" spots named after it, under the scene's root and its "particles_grp"
/// groups; empty when it has none.
std::vector<Ref<Transform>> GetCustomParticleTransforms(const Transform& transform, std::string_view cellDisplayName);
/// Adds the spots below `transform`, those of a "particles_grp" before the group itself is tested.
void RecursiveCheckChildrenForParticles(std::vector<Ref<Transform>>& list, const Transform& transform,
                                        std::string_view cellDisplayName);

} // namespace GardenCompleteAnimationInfoExtensions

/// The outro of a garden: an animated fly-through during which the garden's cells change to their finished options
/// one after the other. The animation's events call SetInactiveAllOptions, SetActiveOption and PlayParticles.
class GardenCompleteAnimationController : public Component {
    DESCRIBED(GardenCompleteAnimationController, Component)

public:
    static constexpr std::string_view kFlythroughMusic = "sound/bg_music/bg_flythrough/bg_flythrough.wav";

    struct CellEntry {
        Ref<GameObject> cell;
        int activeOption = -1;
    };

    void Awake() override;

    /// Runs until the animation switches its animator off; `onCompletion` is not run when the outro is cut short.
    Routine PlayOutroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config);
    void TriggerEarlyExit() { earlyExit = true; }
    bool EarlyExit() const { return earlyExit; }

    /// The cells among the object's children, by number, each with its shown option.
    std::map<int, CellEntry> GetCellGameObjects();
    void SetInactiveAllOptions();
    void SetActiveOption(int cellNumber);
    void PlayParticles(int cellNumber);

    Ptr<AnimatorController> animationController;
    std::vector<GardenCompleteAnimationInfo> gardenCompleteAnimationInfoArray;

private:
    /// The home's cells; none without a home.
    static std::vector<Ref<CellBehaviour>> cellBehaviourArray();
    /// The cell objects to work on: the home's cells, or the authored records' objects without a home.
    std::vector<std::pair<Ref<GameObject>, int>> Targets() const;

    Ref<Animator> animator;
    std::map<int, CellEntry> cellGameObjects;
    bool earlyExit = false;
};

} // namespace velmora
