// Bundled content may name a component by its twin, "AB" and the component's name: the twin is the component itself,
// so it is made, bound and found exactly as the component is.

#include "core/components/SelfDestructNonEditor.h"
#include "core/pools/OneShotParticle.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/meshes/MeshMerger.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/HomeItemPlacedEffectController.h"
#include "home/lighting/LightMapCameraController.h"
#include "home/lighting/ShadowCameraController.h"
#include "home/rooms/BaseCharacters.h"
#include "home/rooms/Room2DAssets.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/AOSettings.h"
#include "render/pipeline/CloudDome.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderTextureReflection.h"
#include "render/plants/PlantyPaint.h"
#include "render/plants/PlantyShape.h"
#include "render/plants/PlantyTuft.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/CameraWaypoint.h"
#include "render/techart/GardenCompleteAnimationController.h"
#include "render/techart/LightVectors.h"
#include "render/techart/ParticleOverride.h"
#include "render/techart/SceneLighting.h"
#include "render/techart/SmallBehaviours.h"
#include "render/techart/TapZoneController.h"
#include "render/techart/TapZoneSubject.h"
#include "render/techart/WipeTransitionManager.h"
#include "services/input/TappableObject.h"
#include "ui/text/AnimatedNumberFontController.h"
#include "ui/tweens/GraphicTweens.h"
#include "ui/tweens/TweenController.h"

namespace velmora {
namespace {

// TODO(component-twins): the twins of the components that are not built yet: the ambient-occlusion and
// anti-aliasing effects, BlueprintModeController, BlueprintV2Controller, the DIY behaviours, FlythroughAuthorSettings,
// IntroOutroController, LinkPrefab, PostEffect_Blueprint, RecolorTexture, RedirectCellTapBehaviour,
// RoomCompleteCameraController and UseCustomCameraPosition.
#define TWIN(Type, Name) const TypeInfo::Registration twin##Name("AB" #Name, &Type::StaticType)

TWIN(AOSettings, AOSettings);
TWIN(AOSettingsReference, AOSettingsReference);
TWIN(AnimRotateObject, AnimRotateObject);
TWIN(AnimationOverride, AnimationOverride);
TWIN(AnimatedNumberFontController, AnimatedNumberFontController);
TWIN(BaseCharacters, BaseCharacters);
TWIN(CloudDome, CloudDome);
TWIN(CustomCameraPosition, CustomCameraPosition);
TWIN(EditorConfigureDIYBehaviour, EditorConfigureDIYBehaviour);
TWIN(EditorConfigureDIYOffsetBehaviour, EditorConfigureDIYOffsetBehaviour);
TWIN(GardenCompleteAnimationController, GardenCompleteAnimationController);
TWIN(HomeItemPlacedEffectController, HomeItemPlacedEffectController);
TWIN(ImpactPositionController, ImpactPositionController);
TWIN(ImpactPositionGizmo, ImpactPositionGizmo);
TWIN(LightMapCameraController, LightMapCameraController);
TWIN(MeshBlueprint, MeshBlueprint);
TWIN(MeshMerger, MeshMerger);
TWIN(NoTouchie, NoTouchie);
TWIN(OneShotParticle, OneShotParticle);
TWIN(ParticleOverride, ParticleOverride);
TWIN(PlantyPaint, PlantyPaint);
TWIN(PlantyShape, PlantyShape);
TWIN(PlantySystem, PlantySystem);
TWIN(PlantyTappable, PlantyTappable);
TWIN(PlantyTuft, PlantyTuft);
TWIN(PointVectorGizmo, PointVectorGizmo);
TWIN(RenderCamera, RenderCamera);
TWIN(RenderTextureReflection, RenderTextureReflection);
TWIN(Room2DAssets, Room2DAssets);
TWIN(RotationVector, RotationVector);
TWIN(rotationVectorGizmoDIY, RotationVectorGizmoDIY);
TWIN(SelfDestructNonEditor, SelfDestructNonEditor);
TWIN(SetGlobalShaderProperties, SetGlobalShaderProperties);
TWIN(ShadowCameraController, ShadowCameraController);
TWIN(SpherizeNormals2, SpherizeNormals2);
TWIN(TapZoneController, TapZoneController);
TWIN(TapZoneSubject, TapZoneSubject);
TWIN(TappableObject, TappableObject);
TWIN(TweenController, TweenController);
TWIN(TweenNumericProperty, TweenNumericProperty);
TWIN(UniversalCameraController, UniversalCameraController);
TWIN(WipeTransitionManager, WipeTransitionManager);

#undef TWIN

} // namespace

} // namespace velmora
