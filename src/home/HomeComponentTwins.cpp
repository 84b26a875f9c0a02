// The twins of the home's components, by which bundled room content may name them: "AB" and the component's name, the
// component itself (as in render/techart/ComponentTwins.cpp).

#include "home/camera/UniversalCameraController.h"
#include "home/cells/HomeItemPlacedEffectController.h"
#include "home/completion/FlythroughAuthorSettings.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "home/doobers/MagicDooberBehaviour.h"
#include "home/lighting/LightMapCameraController.h"
#include "home/lighting/ShadowCameraController.h"
#include "home/rooms/BaseCharacters.h"
#include "home/rooms/IntroOutroController.h"
#include "home/rooms/Room2DAssets.h"
#include "home/techart/BlueprintMode.h"
#include "home/techart/GardenCompleteAnimationController.h"
#include "home/techart/WipeTransitionManager.h"

namespace velmora {
namespace {

// Joins "AB" to the name at compile time, so TWIN(BaseCharacters, BaseCharacters) defines
// twinBaseCharacters and registers "ABBaseCharacters". Being namespace-scope constants, the
// registrations run during static initialisation, with no call needed.
#define TWIN(Type, Name) const TypeInfo::Registration twin##Name("AB" #Name, &Type::StaticType)

// Type picks the component and Name only the registered text, so a renamed class can keep its old
// twin by changing the first argument alone.
TWIN(BaseCharacters, BaseCharacters);
TWIN(BlueprintModeController, BlueprintModeController);
TWIN(BlueprintV2Controller, BlueprintV2Controller);
TWIN(DIYCellOptionBehaviour, DIYCellOptionBehaviour);
// Each component needs its own line, even where several share a header, because a twin covers just
// the one type it names.
TWIN(DIYCustomBehaviour, DIYCustomBehaviour);
TWIN(DIYCustomOffsetBehaviour, DIYCustomOffsetBehaviour);
TWIN(DIYCustomRotationLimitBehaviour, DIYCustomRotationLimitBehaviour);
TWIN(FlythroughAuthorSettings, FlythroughAuthorSettings);
TWIN(GardenCompleteAnimationController, GardenCompleteAnimationController);
TWIN(HomeItemPlacedEffectController, HomeItemPlacedEffectController);
TWIN(IntroOutroController, IntroOutroController);
TWIN(LightMapCameraController, LightMapCameraController);
// The underscore is carried over unchanged, giving "ABPostEffect_Blueprint".
TWIN(PostEffect_Blueprint, PostEffect_Blueprint);
TWIN(RedirectCellTapBehaviour, RedirectCellTapBehaviour);
TWIN(Room2DAssets, Room2DAssets);
TWIN(RoomCompleteCameraController, RoomCompleteCameraController);
TWIN(ShadowCameraController, ShadowCameraController);
TWIN(UniversalCameraController, UniversalCameraController);
// Name also forms the constant's identifier, so listing the same name twice does not compile.
TWIN(WipeTransitionManager, WipeTransitionManager);

#undef TWIN

} // namespace

} // namespace velmora
