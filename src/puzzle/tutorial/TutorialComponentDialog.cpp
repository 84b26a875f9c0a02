#include "puzzle/tutorial/TutorialComponentDialog.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/graphics/Camera.h"
#include "messages/puzzle/MessageHelpers.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/screen/BoardFraming.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "puzzle/tutorial/TutorialComponentSpotlight.h"
#include "puzzle/tutorial/TutorialDialogPlacement.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "services/device/DeviceUtils.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

constexpr const char* kDialogTemplate = "puzzle_ui/Dialogs/TutorialDialog";
constexpr float kUprightScale = 0.85f;
/// A tablet's screen is the larger, so its dialog still reads well when it shrinks further to leave the taught
/// cells in sight.
constexpr float kSmallestUprightScale = 0.7f;
constexpr float kSmallestLandscapeScale = 0.6f;
/// Between the dialog and the screen's edge, in parts of the screen's height.
constexpr float kScreenMargin = 0.01f;

Rect ScreenRect(const Camera& camera, Vec3 centre, float halfSize) {
    const Vec3 low = camera.WorldToScreenPoint(centre - Vec3(halfSize, halfSize, 0));
    const Vec3 high = camera.WorldToScreenPoint(centre + Vec3(halfSize, halfSize, 0));
    return Rect::FromMinMax(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
}

/// Whether the cell holds a piece that the goal asks for, which a player looks for as the lesson begins.
bool HoldsAGoal(const Slot& slot, const std::vector<Ptr<RecipeItemMessage>>& goals) {
    if (!slot.HasTile()) {
        return false;
    }
    const Ptr<RecipeItemMessage> item = slot.GetTile()->RecipeItem();
    return item &&
           std::ranges::any_of(goals, [&](const Ptr<RecipeItemMessage>& goal) { return MessagesEqual(goal, item); });
}

Rect Inset(const Rect& rect, float margin) {
    return {rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

/// The two groups of the level's heads-up display: the counters (moves, goals, the character, pickups) and the
/// controls (boosts, pause).
constexpr const char* kHudGroups[] = {"Status", "Controls"};

/// Where the pieces of the level's heads-up display stand on the screen once they have slid in.
std::vector<Rect> HudAtRest(const Ref<GameObject>& puzzleScreen) {
    std::vector<Rect> rects;
    const Ref<ViewManager> views = ViewManager::Main();
    for (const char* name : kHudGroups) {
        const Ref<Transform> group = puzzleScreen ? FindRecursively(puzzleScreen->GetTransform(), name) : nullptr;
        if (!group || !group->Parent()) {
            continue;
        }
        // A group fills its parent at rest; until it has slid in, it stands off by the slide still to come.
        const Vec2 slide = ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*group->Parent())) -
                           ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*group));
        for (const Ref<Transform>& piece : group->Children()) {
            // A row whose items are all switched off, such as the points of a level that gives none, shows nothing.
            if (!piece->GetGameObject()->ActiveInHierarchy() ||
                !piece->GetGameObject()->GetComponentInChildren<Graphic>()) {
                continue;
            }
            const Vec2 low = ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*piece));
            const Vec2 high = ViewManagerExtensions::ScreenRectMax(views, &RectTransform::Of(*piece));
            rects.push_back(Rect::FromMinMax(low + slide, high + slide));
        }
    }
    return rects;
}

/// The safe area clear of the level's counters and controls, and for a step that teaches, within the board's own
/// rectangle sideways. Upright, a level that teaches keeps a band between the counters and its board for the dialog.
Rect RoomForTheDialog(const Ref<GameObject>& puzzleScreen, bool teaches) {
    const Rect safe = Screen::SafeArea();
    Rect room = safe;
    const Ref<BoardFraming> area = puzzleScreen ? puzzleScreen->GetComponentInChildren<BoardFraming>() : nullptr;
    if (area && teaches) {
        const Ref<ViewManager> views = ViewManager::Main();
        const float left = ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*area)).x;
        const float right = ViewManagerExtensions::ScreenRectMax(views, &RectTransform::Of(*area)).x;
        room = Rect::FromMinMax(Vec2(left, safe.y), Vec2(right, safe.YMax())).Intersection(safe);
    }
    return Inset(RoomClearOf(room, HudAtRest(puzzleScreen)), kScreenMargin * Screen::Size().y);
}

} // namespace

std::string TutorialComponentDialog::TextOf(const TutorialComponentDialogMessage& message) {
    if (!message.localizationKey.empty()) {
        const std::string localized = Localize(message.localizationKey);
        return localized.empty() ? message.text : localized;
    }
    if (message.text.starts_with(kLocalizedPrefix)) {
        return Localize(std::string_view(message.text).substr(std::string_view(kLocalizedPrefix).size()));
    }
    return message.text;
}

void TutorialComponentDialog::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialComponentDialogMessage>();
    if (!message) {
        message = New<TutorialComponentDialogMessage>();
    }
    OnDeviceOrientationChanged();
    _buttonEnabled = false;
    const Ref<TutorialComponentDialog> self = this;
    ViewManagerExtensions::Create(
        ViewManager::Main(), kDialogTemplate,
        [self](Ref<GameObject> popup) {
            if (!self || !self->IsActiveAndEnabled()) {
                popup->GetComponent<Popup>()->Hide();
                return;
            }
            self->OnPopupArrived(popup);
        },
        [self] {
            Log::Error("The tutorial's dialog cannot be made; its step goes on without it");
            if (self) {
                self->OnViewHideEnd(nullptr);
            }
        });
    FollowOrientation(true);
}

void TutorialComponentDialog::OnDeviceOrientationChanged() {
    const Vec2 offset = BoardController::BoardOffset();
    const TutorialComponentMessage& place = *message->component;
    if (DeviceUtils::IsGamePortraitOrientation()) {
        GetTransform()->SetPosition(Vec3(offset.x + place.portraitX, offset.y + place.portraitY, 0));
    } else {
        GetTransform()->SetPosition(Vec3(place.landscapeX, place.landscapeY, 0));
    }
    _placePending = true;
}

void TutorialComponentDialog::OnPopupArrived(Ref<GameObject> popup) {
    GetOrAddComponent<FollowTransformUIObject>(popup)->SetTargetTransform(GetTransform());
    dialog = popup->GetComponent<Popup>();
    popup->SetActive(true);
    if (DeviceUtils::IsGamePortraitOrientation()) {
        popup->GetTransform()->SetLocalScale(Vec3(kUprightScale));
    }
    body = popup->GetComponentInChildren<FontController>(true);
    if (body) {
        body->SetText(TextOf(*message));
    }
    okayButton = popup->GetComponentInChildren<Button>(true);
    if (okayButton) {
        okayButton->SetObjectActive(_buttonEnabled);
    }
    _placePending = true;
    dialog->SubscribeToViewEvents(this);
    popup->AddComponent<AndroidBackNoOpBehavior>();
    dialog->Show();
    TutorialAction::OnDialogShown();
    SetupRootView(PuzzleRootView());
    const Ref<TutorialStep> step =
        GetTransform()->Parent() ? GetTransform()->Parent()->GetComponent<TutorialStep>() : nullptr;
    if (step && step->spotlight && step->spotlight->dialog) {
        popup->GetTransform()->SetSiblingIndex(step->spotlight->dialog->GetTransform()->SiblingIndex() + 1);
    }
}

void TutorialComponentDialog::Update() {
    if (_placePending && dialog) {
        _placePending = false;
        KeepTaughtCellsInSight();
    }
}

void TutorialComponentDialog::KeepTaughtCellsInSight() {
    const Ref<TutorialStep> step =
        GetTransform()->Parent() ? GetTransform()->Parent()->GetComponent<TutorialStep>() : nullptr;
    const Ref<Transform> panel = dialog->GetTransform()->Find("Panel");
    if (!step || !panel || !GameController::IsInstantiated()) {
        return;
    }
    // A step that greys nothing only has to keep its dialog wholly on the screen.
    const bool teaches = !step->highlightedSlots.empty();
    GameController& game = GameController::Instance();
    const Ref<Camera> camera = game.MainCamera();
    if (!camera) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    const Ref<ViewManager> views = ViewManager::Main();
    const Ref<RectTransform> panelRect = &RectTransform::Of(*panel);
    // Measured at the size it was made for, whatever the pop has reached and however an earlier place shrank it.
    const float popped = panel->LocalScale().x;
    const float shown = dialog->GetTransform()->LocalScale().x;
    if (popped <= 0 || shown <= 0) {
        return;
    }
    const float scale = DeviceUtils::IsGamePortraitOrientation() ? kUprightScale : 1;
    const Vec2 size = (ViewManagerExtensions::ScreenRectMax(views, panelRect) -
                       ViewManagerExtensions::ScreenRectMin(views, panelRect)) *
                      (scale / (popped * shown));

    TutorialDialogRoom room;
    const Ref<RootView> screen = PuzzleRootView();
    room.bounds = RoomForTheDialog(screen ? screen->GetGameObject() : nullptr, teaches);
    room.smallestScale = DeviceUtils::IsGamePortraitOrientation() ? kSmallestUprightScale : kSmallestLandscapeScale;
    if (teaches) {
        const std::vector<Ptr<RecipeItemMessage>> goals = game.Puzzle()->RecipeItems();
        for (const Ref<Slot>& slot : game.Board().VisibleSlots()) {
            if (slot->Type() != SlotType::Normal) {
                continue;
            }
            const Rect cell = ScreenRect(*camera, slot->WorldPosition(), 0.5f);
            if (std::ranges::find(step->highlightedSlots, slot) != step->highlightedSlots.end()) {
                room.taught.push_back(cell);
            } else {
                (HoldsAGoal(*slot, goals) ? room.goals : room.cells).push_back(cell);
            }
        }
    }
    const Vec3 here = camera->WorldToScreenPoint(GetTransform()->Position());
    const TutorialDialogPlace place = PlaceTutorialDialog(Vec2(here), size, scale, room);
    const Vec3 there = camera->ScreenToWorldPoint(Vec3(place.centre, here.z));
    GetTransform()->SetPosition(Vec3(there.x, there.y, GetTransform()->Position().z));
    dialog->GetTransform()->SetLocalScale(Vec3(place.scale));
}

void TutorialComponentDialog::ShowOkayButton(bool shouldShow) {
    if (okayButton) {
        okayButton->SetObjectActive(shouldShow);
    } else {
        _buttonEnabled = shouldShow;
    }
}

bool TutorialComponentDialog::IsShown() const {
    return dialog && dialog->GetGameObject()->ActiveInHierarchy() &&
           dialog->ShowHideHelper()->CurrentState() == ViewState::ViewStateIdle;
}

bool TutorialComponentDialog::WaitsForOkay() const {
    return IsShown() && okayButton && okayButton->GetGameObject()->ActiveInHierarchy();
}

void TutorialComponentDialog::OnViewHideEnd(Ref<GameObject>) {
    TutorialAction::OnDialogClosed();
}

void TutorialComponentDialog::OnViewDismiss(Ref<GameObject>) {
    if (dialog) {
        dialog->UnsubscribeToViewEvents(this);
    }
}

Ref<GameObject> TutorialComponentDialog::ViewObject() const {
    return dialog ? dialog->GetGameObject() : nullptr;
}

/// A dialog that the step hides on its way out has not been closed by the player, so it must not end the next step.
void TutorialComponentDialog::OnDisable() {
    if (const Ref<Popup> popup = std::exchange(dialog, nullptr)) {
        popup->UnsubscribeToViewEvents(this);
        popup->Hide();
    }
    TutorialComponent::OnDisable();
}

Ptr<ProtobufMessage> TutorialComponentDialog::ConvertToMessage() const {
    auto exported = New<TutorialComponentDialogMessage>();
    exported->text = text.starts_with(kLocalizedPrefix)
                         ? Localize(std::string_view(text).substr(std::string_view(kLocalizedPrefix).size()))
                         : text;
    exported->component->portraitX = portraitPosition.x;
    exported->component->portraitY = portraitPosition.y;
    exported->component->landscapeX = landscapePosition.x;
    exported->component->landscapeY = landscapePosition.y;
    return exported;
}

DESCRIBE(TutorialComponentDialog) {}

} // namespace velmora
