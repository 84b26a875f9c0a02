/*
 * Presents a room's blueprint in a dialog, with two ways in and out. Normally Configure connects
 * the view to its controller, and the view's Exit leads to Hide, which dismisses the dialog and
 * runs the callback. For the test rooms of an art testing build, Configure hides the dialog and
 * raises a loading cover, whose callback DoShowQFT adjusts the home's looks and shows the dialog.
 * HideQFT raises a second cover, after which a routine on the home reverts the looks, dismisses
 * the dialog and runs the callback.
 */
#include "hud/blueprint/BluePrintDialogViewController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/screens/LoadingFullScreenViewController.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Texture.h"
#include "home/HomeController.h"
#include "home/RoomLooks.h"
#include "home/rooms/Room2DAssets.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "services/audio/AudioController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr std::string_view kRollOutSound = "sound/sfx/sfx_blueprint_out/sfx_blueprint_out.wav";
constexpr std::string_view kRollBackSound = "sound/sfx/sfx_blueprint_back/sfx_blueprint_back.wav";
constexpr std::array<int64_t, 2> kBlueprintTestRooms{2202, 12202};

void Nothing() {}

} // namespace

// An empty callback is replaced by one that does nothing, so _callback starts out callable;
// OnFailed is what empties it.
BluePrintDialogViewController::BluePrintDialogViewController(Action<> callback)
    : PresentedViewController(std::string(kPrefabName)),
      _dialogPrefabName(kPrefabName),
      _callback(callback ? std::move(callback) : Action<>(&Nothing)) {}

void BluePrintDialogViewController::Present(const Ptr<BluePrintDialogViewController>& controller) {
    ViewPresentationManager::Instance().PushUnique<BluePrintDialogViewController>(controller->ShowStep());
}

// Both conditions must hold, and the active room is not looked up at all outside an art testing
// build.
bool BluePrintDialogViewController::IsBlueprintTestDIY() {
    return App::Config().IsArtTestingBuild() &&
           std::ranges::find(kBlueprintTestRooms, UserRooms().ActiveExpansionID()) != kBlueprintTestRooms.end();
}

void BluePrintDialogViewController::Configure(const Ref<GameObject>& root) {
    _infoView = root->GetComponent<BluePrintDialogView>();
    if (_infoView) {
        _infoView->Configure(this);
    }
    WireBackButton(root, _infoView);
    if (IsBlueprintTestDIY()) {
        Log::Info("ShowQFT()");
        // The cover shows the dialog itself once the room has turned into its blueprint.
        root->SetActive(false);
        ShowQFT();
        return;
    }
    Log::Info("Show()");
}

void BluePrintDialogViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
    // Emptied before it is called, so a later Hide finds nothing to run and the owner hears of the
    // end once.
    std::exchange(_callback, {}).InvokeIfSet();
}

void BluePrintDialogViewController::Hide() {
    // Holds a reference for the rest of the call, so that _callback can still be read if Dismiss
    // lets go of the last other one.
    const Ptr<BluePrintDialogViewController> self = this;
    Dismiss();
    if (_callback) {
        _callback();
    }
}

void BluePrintDialogViewController::ShowQFT() {
    const std::string transition =
        _infoView ? _infoView->LoadingTransitionIn() : std::string(BluePrintDialogView::kDefaultTransition);
    New<LoadingFullScreenViewController>(Routine(), BindOwning(this, &BluePrintDialogViewController::DoShowQFT),
                                         Action<>(), transition)
        ->Present();
}

void BluePrintDialogViewController::DoShowQFT() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Looks().SetBlueprintMode(false);
    }
    // Brings back what Configure hid. This stands outside the check for the home, so the dialog
    // appears even when there is no home to adjust.
    if (_role) {
        _role->SetObjectActive(true);
        _role->Show();
    }
}

// The routine given to the closing cover; the opening one gets an empty routine instead.
Routine BluePrintDialogViewController::WaitASecond() {
    co_yield WaitForSeconds(1);
}

void BluePrintDialogViewController::HideQFT() {
    const std::string transition =
        _infoView ? _infoView->LoadingTransitionOut() : std::string(BluePrintDialogView::kDefaultTransition);
    New<LoadingFullScreenViewController>(WaitASecond(), BindOwning(this, &BluePrintDialogViewController::DoHideQFT),
                                         Action<>(), transition)
        ->Present();
}

// Leaves the rest to a routine that the home hosts, so that the revert and the dismissal come a
// frame later rather than inside the cover's callback.
void BluePrintDialogViewController::DoHideQFT() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->StartCoroutine(DoHideQFTNextFrame());
    }
}

Routine BluePrintDialogViewController::DoHideQFTNextFrame() {
    // A member coroutine keeps only a raw `this` in its frame; this local holds the controller
    // across the yield.
    const Ptr<BluePrintDialogViewController> self = this;
    co_yield NextFrame();
    // Looked up again because the home may have gone during the yield; the dismissal and the
    // callback below follow either way. The looks are reverted first, so the callback runs after
    // the temporary changes are undone.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Looks().RevertTemporaryModifications();
    }
    Dismiss();
    if (_callback) {
        _callback();
    }
}

// Each part stands alone: without a renderer, a texture, a label or a known room, that part keeps
// what the template gave it.
void BluePrintDialogView::Start() {
    if (_renderer) {
        if (const Ptr<Texture> blueprint = Room2DAssets::GetBlueprintTexture()) {
            _renderer->SetTexture(blueprint);
        }
    }
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<ExpansionMessage> room = home ? App::Context()->GetExpansion(home->ActiveExpansionID()) : nullptr;
    if (_roomName && room) {
        _roomName->SetText(Name(*room));
    }
    if (App::Config().IsReallyWidePhone()) {
        // Multiplies the scale already set instead of replacing it, so the template's own scale
        // still counts, and running this twice would apply the factor twice.
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * kReallyWideScale);
    }
}

void BluePrintDialogView::Exit() {
    if (_controller) {
        _controller->Hide();
    }
}

void BluePrintDialogView::PlayRollOutSound() {
    AudioController::Instance().PlaySFX(std::string(kRollOutSound), AudioController::kDefaultVolume, 0,
                                        AudioController::kDefaultPeriod);
}

void BluePrintDialogView::PlayRollBackSound() {
    AudioController::Instance().PlaySFX(std::string(kRollBackSound), AudioController::kDefaultVolume, 0,
                                        AudioController::kDefaultPeriod);
}

// An empty name means the default transition. ShowQFT and HideQFT make the same choice themselves
// when there is no view to ask.
std::string BluePrintDialogView::LoadingTransitionIn() const {
    return _loadingTransitionIn.empty() ? std::string(kDefaultTransition) : _loadingTransitionIn;
}

std::string BluePrintDialogView::LoadingTransitionOut() const {
    return _loadingTransitionOut.empty() ? std::string(kDefaultTransition) : _loadingTransitionOut;
}

// The fields are optional, which is why Start checks _renderer and _roomName before use and the
// transition getters test for an empty name.
DESCRIBE(BluePrintDialogView) {
    OPTIONAL_FIELD(_renderer);
    OPTIONAL_FIELD(_roomName);
    OPTIONAL_FIELD(_loadingTransitionIn);
    OPTIONAL_FIELD(_loadingTransitionOut);
    HANDLER(Exit);
    HANDLER(PlayRollOutSound);
    HANDLER(PlayRollBackSound);
    HANDLER(ResetCamera);
}

} // namespace velmora
