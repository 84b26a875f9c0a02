/*
 * Puts a debug button on the home screen and opens from it a dialog whose buttons lead to the
 * separate debug tools. The icon's tap calls DebugMenuView::Present, and each handler of the
 * dialog hides the menu before starting its tool, so the menu does not lie over what it opens.
 * Both views check the debug switch as they wake and remove themselves when it is off. The file
 * also registers the icon with the home's HUD and lists the handlers.
 */
#include "tools/debug/DebugMenuView.h"

#include "app/control/DebugActions.h"
#include "core/collections/Contributions.h"
#include "core/routines/CoroutineHelper.h"
#include "hud/HUDIcons.h"
#include "tools/debug/AppDebugActions.h"
#include "tools/debug/DebugExpansionManager.h"
#include "tools/debug/DebugTools.h"
#include "tools/debug/EmojiTestView.h"
#include "tools/debug/FPSCounter.h"
#include "tools/debug/PuzzleEditorBehaviour.h"
#include "tools/debug/ShadowControlsDebug.h"
#include "tools/uploads/ExpansionScreenshotUploader.h"
#include "tools/uploads/ExpansionScreenshotWriter.h"
#include "tools/uploads/RoomScreenshotsView.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

/// How long the events that the menu makes run.
constexpr int kEventDays = 7;

} // namespace

void DebugMenuHUDIconView::Awake() {
    DebugTools::KeepPanel(*this);
}

bool DebugMenuHUDIconView::Refresh(bool /*shouldShow*/) {
    // Shown from the first moment at home, before the rails fill, and whatever else they hold.
    GetGameObject()->SetActive(DebugTools::Enabled());
    return DebugTools::Enabled();
}

void DebugMenuHUDIconView::OnTap() {
    DebugMenuView::Present();
}

void DebugMenuView::Present() {
    // Checked here as well as in Awake, so that with the tools off no dialog is even requested,
    // whoever calls this.
    if (DebugTools::Enabled()) {
        BasicDialogViewController<DebugMenuView>::PresentUnique(kTemplatePath);
    }
}

void DebugMenuView::Awake() {
    DebugTools::KeepPanel(*this);
}

void DebugMenuView::Hide() {
    DialogUtil::FadeOutAndHide(this);
}

void DebugMenuView::ShowDebugActions() {
    Hide();
    AppDebugActions::Present();
}

void DebugMenuView::ShowLevelRunner() {
    Hide();
    PuzzleEditorBehaviour::Open();
}

void DebugMenuView::ShowRoomScreenshots() {
    Hide();
    RoomScreenshotsView::Present();
}

void DebugMenuView::ShowShadowControls() {
    Hide();
    ShadowControlsDebug::Present(nullptr);
}

void DebugMenuView::ShowSeasonPass() {
    Hide();
    // Run by name through DebugActions, so this menu needs no header of the season pass itself.
    DebugActions::Run("SeasonPass");
}

void DebugMenuView::ShowEmojiTest() {
    Hide();
    EmojiTestView::Present();
}

void DebugMenuView::ToggleFrameRate() {
    Hide();
    FPSCounter::Toggle();
}

void DebugMenuView::MakeEventRooms() {
    Hide();
    // The start date is passed as text with "LD:" in front, followed by year, month and day joined
    // by hyphens.
    DebugActions::MakeEvents("LimitedTimeRooms", ExpansionScreenshotUploader::LocalDate("LD:{:%Y-%m-%d}"), kEventDays);
}

void DebugMenuView::CompleteFurnitureRooms() {
    Hide();
    // False takes in the rooms of all started furniture events, not just those that fit the room
    // on show.
    DebugExpansionManager::Instance().DebugCompleteAllDIYs(false);
}

// On a helper of its own, since the walk outlasts the menu.
void DebugMenuView::TakeRoomPictures() {
    Hide();
    CoroutineHelper::StartCoroutine(ExpansionScreenshotWriter().DebugTakeScreenshotAndSave(true));
}

// This registration is what brings the icon to the HUD; nothing else in the file creates it.
CONTRIBUTE(HUDIcons, 100, "debug tools", {.templatePath = DebugMenuHUDIconView::kTemplatePath, .rightRail = false});

DESCRIBE(DebugMenuHUDIconView) {
    HANDLER(OnTap);
}

// Hide is not listed, as only the handlers themselves call it.
DESCRIBE(DebugMenuView) {
    HANDLER(ShowDebugActions);
    HANDLER(ShowLevelRunner);
    HANDLER(ShowRoomScreenshots);
    HANDLER(ShowShadowControls);
    HANDLER(ShowSeasonPass);
    HANDLER(ShowEmojiTest);
    HANDLER(ToggleFrameRate);
    HANDLER(MakeEventRooms);
    HANDLER(CompleteFurnitureRooms);
    HANDLER(TakeRoomPictures);
}

} // namespace velmora
