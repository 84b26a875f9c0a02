#pragma once

#include "ui/collections/VerticalTableView.h"

namespace velmora {

/// The world map: a scroll of pages of fifteen level nodes each, from the first page at the bottom to the one above
/// the player's level. The game does not enter it on its way to a level, and a level cannot be started from it.
class AppWorldMapController : public Component, public ITableViewDataSource {
    DESCRIBED(AppWorldMapController, Component)

public:
    static constexpr int kLevelsPerPage = 15;
    static constexpr float kPageSize = 1920;
    static constexpr int kPageTemplates = 7;

    bool MapIsActive() const { return _isActive; }
    void SetMapIsActive(bool active) { _isActive = active; }
    void LoadLevel(int level, bool openDialog);
    void RefreshOnSyncError() {}
    Routine LoadingCompleted();
    void CheckForPushNotificationPermissions();
    /// Starts no level: levels are started from home.
    void PresentLevelStartDialog(int level);
    void OnLevelNodeTapped(int level) { PresentLevelStartDialog(level); }
    void ScrollToLevelNode(int level, bool animate);
    /// Builds the pages up to the one above the player's level, and scrolls to the player's node.
    void Show();
    void Hide();

    float TableHeight() const;
    static int MaxPage();
    static int GetLevelPageId(int level) { return (level - 1) / kLevelsPerPage + 1; }
    static int GetLevelFromNodeIndex(int pageId, int index) { return index + kLevelsPerPage * pageId - 14; }
    static int GetNodeIndexFromLevel(int level) { return (level - 1) % kLevelsPerPage; }
    static std::string PageTemplate(int pageId);

    int GetNumberOfCellsForTableView(VerticalTableView& tableView) override;
    Vec2 GetSizeForCellInTableView(VerticalTableView& tableView, int index) override;
    Ref<GameObject> GetCellForIndexInTableView(VerticalTableView& tableView, int index) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<VerticalTableView> tableView;
    Ref<GameObject> _canvas;
    bool _isActive = true;
    bool _hasDataSource = false;
};

} // namespace velmora
