/*
 * Shows the level map as a vertical table of pages with the highest page on top. Show makes the
 * canvas visible, connects or reloads the table and scrolls to the player's level, while the table
 * asks back for the count, size and cells of its pages. Index and page id always add up to
 * MaxPage, which grows with the player's level. Asking for a level here only writes a log line.
 */
#include "game/map/AppWorldMapController.h"

#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "config/player/PlayerLevel.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "game/map/MapPage.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

Ref<MapPage> PageIn(const Ref<GameObject>& cell) {
    return cell->GetComponentInChildren<MapPage>();
}

} // namespace

// Shows the map only if the app is already in the map state; otherwise the canvas is left as it
// is.
void AppWorldMapController::OnEnable() {
    if (ApplicationController::IsInstantiated() &&
        ApplicationController::Instance().State() == ApplicationControllerState::Map) {
        Show();
    }
}

void AppWorldMapController::OnDisable() {
    Hide();
}

void AppWorldMapController::Show() {
    // The camera lies outside this template, in the scene.
    if (const Ref<GameObject> uiCamera = GameObject::FindWithTag("UICamera")) {
        _canvas->GetComponent<Canvas>()->SetWorldCamera(uiCamera->GetComponent<Camera>());
    }
    _canvas->SetActive(true);
    // The exchange returns the old value, so the source is set on the first call and later calls
    // reload.
    if (!std::exchange(_hasDataSource, true)) {
        tableView->SetDataSource(this);
    } else {
        tableView->ReloadData();
    }
    // Comes last, since the position is worked out from what the table says about its pages.
    ScrollToLevelNode(PlayerLevel(), false);
}

void AppWorldMapController::Hide() {
    _canvas->SetActive(false);
}

void AppWorldMapController::LoadLevel(int level, bool openDialog) {
    if (openDialog) {
        PresentLevelStartDialog(level);
    }
}

void AppWorldMapController::PresentLevelStartDialog(int level) {
    Log::Info("AppWorldMapController: levels are started from home, not from the map (level {0})", level);
}

Routine AppWorldMapController::LoadingCompleted() {
    co_yield WaitForEndOfFrame();
}

void AppWorldMapController::CheckForPushNotificationPermissions() {
    AppController::Instance().RequestPushToken();
}

float AppWorldMapController::TableHeight() const {
    return tableView->RectHeight();
}

// The page of the player's level and one more above it. If a page held 20 levels, level 45 would
// be on page 3 and the answer 4.
int AppWorldMapController::MaxPage() {
    return (PlayerLevel() - 1) / kLevelsPerPage + 2;
}

// Page ids start at 1 and the templates repeat: with seven of them, page 8 uses the first again.
std::string AppWorldMapController::PageTemplate(int pageId) {
    static constexpr std::array<const char*, kPageTemplates> kTemplates{
        "world_map/MapPage01", "world_map/MapPage02", "world_map/MapPage03", "world_map/MapPage04",
        "world_map/MapPage05", "world_map/MapPage06", "world_map/MapPage07"};
    return kTemplates[(pageId - 1) % kPageTemplates];
}

void AppWorldMapController::ScrollToLevelNode(int level, bool) {
    // With 20 levels to a page and 4 pages, level 45 is on page 3 and so at index 4 - 1 - 2 = 1.
    const int pageIndex = MaxPage() - 1 - (level - 1) / kLevelsPerPage;
    // Multiplies before dividing to lose less to whole numbers: with 20 levels on a page of 1000,
    // node 10 lies at 10000 / 19 = 526 and node 19 at 1000.
    const int offset = GetNodeIndexFromLevel(level) * static_cast<int>(kPageSize) / (kLevelsPerPage - 1);
    // Page indexes count from the top, levels from the bottom of a page.
    const float pageBottom = tableView->GetScrollYForIndex(pageIndex, false) + kPageSize;
    // Taking off half the table's height brings the level to the middle of the view.
    tableView->SetScrollY(pageBottom - static_cast<float>(offset) - TableHeight() / 2);
}

int AppWorldMapController::GetNumberOfCellsForTableView(VerticalTableView&) {
    return MaxPage();
}

// ScrollToLevelNode adds the same size to reach the bottom of a page, so the two must agree.
Vec2 AppWorldMapController::GetSizeForCellInTableView(VerticalTableView&, int) {
    return Vec2(kPageSize);
}

Ref<GameObject> AppWorldMapController::GetCellForIndexInTableView(VerticalTableView& table, int index) {
    const int pageId = MaxPage() - index;
    // Named by page id and not by index, because a new top page shifts the indexes while a page
    // keeps its id and its template.
    const std::string identifier = Concat("page", pageId);
    if (const Ref<GameObject> cell = table.GetReusableCell(identifier)) {
        // A reused cell without a page in it goes back as it is; the callback below refreshes the
        // page once it is loaded.
        if (const Ref<MapPage> page = PageIn(cell)) {
            page->Refresh(this, pageId, PlayerLevel());
        }
        return cell;
    }
    const Ref<GameObject> cell = GameObject::Create<RectTransform>(identifier);
    const Ref<AppWorldMapController> self = this;
    // Reads the player's level when the prefab has loaded, not when the cell was made.
    PrefabLoader::InstantiateOnObject(cell, PageTemplate(pageId), [self, pageId](Ref<GameObject> loaded) {
        if (const Ref<MapPage> page = loaded->GetComponent<MapPage>(); page && self) {
            page->Refresh(self, pageId, PlayerLevel());
        }
    });
    return cell;
}

DESCRIBE(AppWorldMapController) {
    FIELD(tableView);
    FIELD(_canvas);
}

} // namespace velmora
