/*
 * Runs a garden's outro: PlayOutroAnimation records which option each cell shows, starts the
 * animator and waits until it switches off or an early exit is asked for. Meanwhile the
 * animation's events hide the options, bring them back cell by cell and play particles. An event
 * names its cell by number; cellGameObjects turns that into an object, whose name is then looked
 * up among the home's cells, or among the authored records without a home. The map is filled only
 * when the outro starts, so SetActiveOption and PlayParticles find nothing before that.
 */
#include "home/techart/GardenCompleteAnimationController.h"

#include "app/control/VoiceoverManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomLooks.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "messages/content/ConversationMessage.h"
#include "render/techart/ParticleHelper.h"
#include "render/techart/TechArtHelper.h"
#include "services/audio/AudioController.h"

#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view kCompletedTrigger = "Completed";
constexpr std::string_view kOldOption = "Old";
constexpr std::string_view kOptionContainer = " Container";

std::string FirstWord(std::string_view name) {
    return std::string(name.substr(0, name.find(' ')));
}

/// The number in "cell7", "cell7 (1)" or, as the rooms name their cells, "cell07_Lawn"; absent when there is none.
std::optional<int> CellNumberOf(std::string_view name) {
    // "cell07_Lawn" is cut to "cell07" and then to "07", which reads as 7; "cell7 (1)" loses its
    // second word first and also gives 7.
    std::string word = FirstWord(name);
    word = word.substr(0, word.find('_'));
    word = ReplaceAll(word, "cell", "");
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number has to use up the whole remainder: "cell7b" stops at the b and gives none, and so
    // does a bare "cell", which leaves an empty word.
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return number;
}

/// On each of the cell's particle spots; nothing for a cell without any.
void PlayOnParticleSpots(const CellBehaviour& cell, const std::string& particleType) {
    const std::vector<Ref<GameObject>>& spots = cell.CustomParticleSpots();
    if (!spots.empty()) {
        ParticleHelper::PlayPlacementParticles(Ref<GameObject>(cell.GetGameObject()), particleType, spots);
    }
}

} // namespace

// The transform must be set, as the names are read through it. order can start from cellNumber
// because members are initialised in the order of their declaration, and cellNumber is declared
// first. A name without a readable number gives 0 for both.
GardenCompleteAnimationInfo::GardenCompleteAnimationInfo(const Ref<Transform>& cellTransform)
    : transform(cellTransform),
      displayName(FirstWord(cellTransform->ObjectName())),
      cellName(cellTransform->ObjectName()),
      cellNumber(CellNumberOf(cellTransform->ObjectName()).value_or(0)),
      order(cellNumber),
      activeOption(TechArtHelper::GetActiveCellOptionInt(*cellTransform)),
      isStage1(ToLower(cellTransform->ObjectName()).find("buds") != std::string::npos) {}

GardenCompleteAnimationInfo GardenCompleteAnimationInfoExtensions::Refresh(GardenCompleteAnimationInfo info) {
    Log::Warning("GardenCompleteAnimationInfo: can only refresh in-editor!");
    return info;
}

void GardenCompleteAnimationInfoExtensions::RecursiveCheckChildrenForParticles(std::vector<Ref<Transform>>& list,
                                                                               const Transform& transform,
                                                                               std::string_view cellDisplayName) {
    // Only groups named "particles_grp" are searched further down. The "_particles" ending matches
    // in any letter case, but the start of the name must equal the display name exactly.
    for (const Ref<Transform>& child : transform.Children()) {
        const std::string lower = ToLower(child->ObjectName());
        if (lower == "particles_grp") {
            RecursiveCheckChildrenForParticles(list, *child, cellDisplayName);
        }
        if (lower.ends_with("_particles") && child->ObjectName().starts_with(cellDisplayName)) {
            list.push_back(child);
        }
    }
}

std::vector<Ref<Transform>>
GardenCompleteAnimationInfoExtensions::GetCustomParticleTransforms(const Transform& transform,
                                                                   std::string_view cellDisplayName) {
    std::vector<Ref<Transform>> found;
    const Transform* root = &transform;
    while (root->Parent()) {
        root = root->Parent().Get();
    }
    RecursiveCheckChildrenForParticles(found, *root, cellDisplayName);
    return found;
}

std::vector<Ref<CellBehaviour>> GardenCompleteAnimationController::cellBehaviourArray() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->RoomCells().Cells() : std::vector<Ref<CellBehaviour>>();
}

void GardenCompleteAnimationController::Awake() {
    animator = GetComponent<Animator>();
    if (animator) {
        // Stays off until PlayOutroAnimation enables it; that routine takes a disabled animator as
        // the sign that the outro is over.
        animator->SetEnabled(false);
    }
}

std::map<int, GardenCompleteAnimationController::CellEntry> GardenCompleteAnimationController::GetCellGameObjects() {
    std::map<int, CellEntry> cells;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const std::string lower = ToLower(child->ObjectName());
        // "cell7_cta" and "cell7_particles" would also parse as 7, and one standing first would
        // take the cell's place in the map, so they are dropped before the number is read.
        if (!lower.starts_with("cell") || lower.ends_with("_cta") || lower.ends_with("_particles")) {
            continue;
        }
        const std::optional<int> number = CellNumberOf(child->ObjectName());
        if (!number) {
            Log::Warning("GCAC: could not parse cell number for {0}", child->ObjectName());
            continue;
        }
        // The first child with a number keeps it: when "cell7" comes before "cell7 (1)", both read
        // as 7 and the second is left out.
        cells.try_emplace(*number, CellEntry{child->GetGameObject(), TechArtHelper::GetActiveCellOptionInt(*child)});
    }
    return cells;
}

// Each pair is a cell object and its option. With a home the option is just a filler of -1, since
// SetActiveOption then takes it from cellGameObjects; without one it is the record's activeOption.
std::vector<std::pair<Ref<GameObject>, int>> GardenCompleteAnimationController::Targets() const {
    std::vector<std::pair<Ref<GameObject>, int>> targets;
    if (HomeController::Instance()) {
        for (const Ref<CellBehaviour>& cell : cellBehaviourArray()) {
            if (cell) {
                targets.emplace_back(cell->GetGameObject(), -1);
            }
        }
        return targets;
    }
    for (const GardenCompleteAnimationInfo& info : gardenCompleteAnimationInfoArray) {
        if (info.transform) {
            targets.emplace_back(info.transform->GetGameObject(), info.activeOption);
        }
    }
    return targets;
}

void GardenCompleteAnimationController::SetInactiveAllOptions() {
    for (const auto& [cell, option] : Targets()) {
        for (const Ref<Transform>& child : cell->GetTransform()->Children()) {
            // The child named exactly "Old" keeps its state, so hiding the options does not take
            // it away.
            if (child->ObjectName() != kOldOption) {
                child->GetGameObject()->SetActive(false);
            }
        }
    }
}

void GardenCompleteAnimationController::SetActiveOption(int cellNumber) {
    const auto entry = cellGameObjects.find(cellNumber);
    if (entry == cellGameObjects.end() || !entry->second.cell) {
        Log::Warning("GCAC: no cell {0} to show", cellNumber);
        return;
    }
    const std::string& name = entry->second.cell->Name();
    const bool withHome = static_cast<bool>(HomeController::Instance());
    // Cells are matched by name, not by object: the map holds this object's own children, while
    // Targets may return the home's cells. The loop goes on after a match, so every target with
    // that name is handled.
    for (const auto& [cell, recordOption] : Targets()) {
        if (cell->Name() != name) {
            continue;
        }
        // Option 2 shows the children "2" and "2 Container", plus one called "new" in any letter
        // case. With -1, a cell whose options count from 0 up has only its "new" child to show.
        const std::string option = std::to_string(withHome ? entry->second.activeOption : recordOption);
        for (const Ref<Transform>& child : cell->GetTransform()->Children()) {
            // The home wraps an option that springs into place in "<option> Container".
            const std::string& childName = child->ObjectName();
            if (ToLower(childName) == "new" || childName == option || childName == Concat(option, kOptionContainer)) {
                child->GetGameObject()->SetActive(true);
            }
        }
    }
}

// An unknown number is passed over without the warning that SetActiveOption gives. With a home the
// spots come from the cell itself, otherwise from the record's particleTransforms.
void GardenCompleteAnimationController::PlayParticles(int cellNumber) {
    const auto entry = cellGameObjects.find(cellNumber);
    if (entry == cellGameObjects.end() || !entry->second.cell) {
        return;
    }
    const std::string& name = entry->second.cell->Name();
    if (HomeController::Instance()) {
        for (const Ref<CellBehaviour>& cell : cellBehaviourArray()) {
            if (cell && cell->GetGameObject()->Name() == name) {
                PlayOnParticleSpots(*cell, "option");
            }
        }
        return;
    }
    for (const GardenCompleteAnimationInfo& info : gardenCompleteAnimationInfoArray) {
        if (info.transform && info.transform->ObjectName() == name) {
            ParticleHelper::PlayPlacementParticles(info.transform->GetGameObject(), info.particleTransforms, "");
        }
    }
}

Routine GardenCompleteAnimationController::PlayOutroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config) {
    AudioController::Instance().PlayBGMusic(std::string(kFlythroughMusic), false, true, false);
    // An exit asked for before this point is used up here. The music has already started, but the
    // home has not been put into outro mode.
    if (earlyExit) {
        earlyExit = false;
        if (animator) {
            animator->SetEnabled(false);
        }
        co_return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->Looks().SetOutroMode();
    }
    // With nothing to animate the outro counts as finished at once, so a caller that waits for
    // onCompletion is not left hanging.
    if (!animationController || !animator) {
        if (onCompletion) {
            onCompletion();
        }
        co_return;
    }
    // Has to come before the animator is enabled: the animation's events hide the options, and
    // reading the shown option after that would lose the one to bring back.
    cellGameObjects = GetCellGameObjects();
    animator->SetController(animationController);
    animator->SetEnabled(true);
    animator->SetTrigger(kCompletedTrigger);
    VoiceoverManager::Instance().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::OutroFlythrough,
                                                            config ? config->voiceOverIds : std::vector<int>());
    // The animator being switched off is the only normal end, so an animation that leaves it
    // enabled keeps this loop running until TriggerEarlyExit. The home's camera rig is refreshed
    // on each frame in between.
    while (animator && animator->IsActiveAndEnabled() && !earlyExit) {
        if (home) {
            home->GetHomeCameraRig().RefreshForIntroOutro();
        }
        co_yield NextFrame();
    }
    if (earlyExit) {
        // Cleared here too, or the next outro would end as soon as it starts.
        earlyExit = false;
        if (animator) {
            animator->SetEnabled(false);
        }
        co_return;
    }
    if (onCompletion) {
        onCompletion();
    }
}

DESCRIBE(GardenCompleteAnimationInfo) {
    OPTIONAL_FIELD(transform);
    OPTIONAL_FIELD(displayName);
    OPTIONAL_FIELD(cellName);
    OPTIONAL_FIELD(cellNumber);
    OPTIONAL_FIELD(order);
    OPTIONAL_FIELD(hierarchyPath);
    OPTIONAL_FIELD(placementAnimationType);
    OPTIONAL_FIELD(placementParticles);
    OPTIONAL_FIELD(playParticles);
    OPTIONAL_FIELD(write);
    OPTIONAL_FIELD(activeOption);
    OPTIONAL_FIELD(particleTransforms);
    OPTIONAL_FIELD(isStage1);
    OPTIONAL_FIELD(isStage2);
}

DESCRIBE(GardenCompleteAnimationController) {
    OPTIONAL_FIELD(animationController);
    OPTIONAL_FIELD(gardenCompleteAnimationInfoArray);
    HANDLER(SetInactiveAllOptions);
    HANDLER(SetActiveOption);
    HANDLER(PlayParticles);
}

} // namespace velmora
