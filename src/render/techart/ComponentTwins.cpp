// Bundled content may name a component by its twin, "AB" and the component's name: the twin is the component itself,
// so it is made, bound and found exactly as the component is. The home's own components have theirs in the home
// (home/HomeComponentTwins.cpp), which the room renderer does not include.

#include "core/components/SelfDestructNonEditor.h"
#include "core/pools/OneShotParticle.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/meshes/MeshMerger.h"
#include "engine/templates/LinkPrefab.h"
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
#include "render/techart/LightVectors.h"
#include "render/techart/MaterialHelper.h"
#include "render/techart/ParticleOverride.h"
#include "render/techart/SceneEffects.h"
#include "render/techart/SceneLighting.h"
#include "render/techart/SmallBehaviours.h"
#include "render/techart/TapZoneController.h"
#include "render/techart/TapZoneSubject.h"
#include "services/input/TappableObject.h"
#include "ui/text/AnimatedNumberFontController.h"
#include "ui/tweens/GraphicTweens.h"
#include "ui/tweens/TweenController.h"

namespace velmora {
namespace {

// The platform's own ambient-occlusion and anti-aliasing image effects have no twin: the renderer's occlusion
// (AOPostEffect with AOSettings) and its multisampling stand in for them, and no content carries either.
#define TWIN(Type, Name) const TypeInfo::Registration twin##Name("AB" #Name, &Type::StaticType)

TWIN(AOSettings, AOSettings);
TWIN(AOSettingsReference, AOSettingsReference);
TWIN(AnimRotateObject, AnimRotateObject);
TWIN(AnimationOverride, AnimationOverride);
TWIN(AnimatedNumberFontController, AnimatedNumberFontController);
TWIN(CloudDome, CloudDome);
TWIN(CustomCameraPosition, CustomCameraPosition);
TWIN(EditorConfigureDIYBehaviour, EditorConfigureDIYBehaviour);
TWIN(EditorConfigureDIYOffsetBehaviour, EditorConfigureDIYOffsetBehaviour);
TWIN(ImpactPositionController, ImpactPositionController);
TWIN(ImpactPositionGizmo, ImpactPositionGizmo);
TWIN(LinkPrefab, LinkPrefab);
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
TWIN(RecolorTexture, RecolorTexture);
TWIN(RenderCamera, RenderCamera);
TWIN(RenderTextureReflection, RenderTextureReflection);
TWIN(RotationVector, RotationVector);
TWIN(rotationVectorGizmoDIY, RotationVectorGizmoDIY);
TWIN(SelfDestructNonEditor, SelfDestructNonEditor);
TWIN(SetGlobalShaderProperties, SetGlobalShaderProperties);
TWIN(SpherizeNormals2, SpherizeNormals2);
TWIN(TapZoneController, TapZoneController);
TWIN(TapZoneSubject, TapZoneSubject);
TWIN(TappableObject, TappableObject);
TWIN(TweenController, TweenController);
TWIN(TweenNumericProperty, TweenNumericProperty);
TWIN(UseCustomCameraPosition, UseCustomCameraPosition);

#undef TWIN

} // namespace

} // namespace velmora
