// The twins of the home's components, by which bundled room content may name them: "AB" and the component's name, the
// component itself (as in render/techart/ComponentTwins.cpp).

#include "home/camera/UniversalCameraController.h"
#include "home/cells/HomeItemPlacedEffectController.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "home/doobers/MagicDooberBehaviour.h"
#include "home/lighting/LightMapCameraController.h"
#include "home/lighting/ShadowCameraController.h"
#include "home/rooms/BaseCharacters.h"
#include "home/rooms/IntroOutroController.h"
#include "home/rooms/Room2DAssets.h"

namespace velmora {
namespace {

#define TWIN(Type, Name) const TypeInfo::Registration twin##Name("AB" #Name, &Type::StaticType)

TWIN(BaseCharacters, BaseCharacters);
TWIN(DIYCellOptionBehaviour, DIYCellOptionBehaviour);
TWIN(DIYCustomBehaviour, DIYCustomBehaviour);
TWIN(DIYCustomOffsetBehaviour, DIYCustomOffsetBehaviour);
TWIN(DIYCustomRotationLimitBehaviour, DIYCustomRotationLimitBehaviour);
TWIN(HomeItemPlacedEffectController, HomeItemPlacedEffectController);
TWIN(IntroOutroController, IntroOutroController);
TWIN(LightMapCameraController, LightMapCameraController);
TWIN(RedirectCellTapBehaviour, RedirectCellTapBehaviour);
TWIN(Room2DAssets, Room2DAssets);
TWIN(RoomCompleteCameraController, RoomCompleteCameraController);
TWIN(ShadowCameraController, ShadowCameraController);
TWIN(UniversalCameraController, UniversalCameraController);

#undef TWIN

} // namespace

} // namespace velmora
