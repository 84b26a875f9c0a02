#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Ptr.h"

namespace velmora {

class DecurseViewController;
class HomeController;

/// The drag-to-complete view over the room, one at a time, and the cells completed through it since the rewards were
/// last shown, which call for the play button's arrow.
class HomeDecurseViews : public HubPart<HomeController> {
public:
    explicit HomeDecurseViews(HomeController& home) : HubPart(home) {}

    /// The home's decurse views, while the game scene has a home; null elsewhere.
    static HomeDecurseViews* AtHome();

    /// Lets go of the dialog that was active, and hides the icons.
    void ActivateDecurseView(const Ptr<DecurseViewController>& controller);
    void DeactivateDecurseView(bool requiresRefresh);
    const Ptr<DecurseViewController>& ActiveDecurseView() const { return _activeDecurseView; }
    /// The camera leaves the cell that it framed; the icons, which keep away while it moves, come back once it rests.
    void ExitFocusAndRefreshCells();
    /// Each cell completed since the rewards were last shown.
    void DecursedCell() { ++_decursedCellsInPlay; }
    int DecursedCellsInPlay() const { return _decursedCellsInPlay; }
    void ResetDecursedCellsInPlay() { _decursedCellsInPlay = 0; }
    bool ShowTutorialPlayArrow() const { return _showTutorialPlayArrow; }
    void SetShowTutorialPlayArrow(bool show) { _showTutorialPlayArrow = show; }
    /// Below level 6 two finished cells also call for the play button's arrow.
    bool ShouldShowTutorialArrow() const;
    void SetShouldShowTutorialArrow(bool show) { _showTutorialPlayArrow = show; }

private:
    Ptr<DecurseViewController> _activeDecurseView;
    int _decursedCellsInPlay = 0;
    bool _showTutorialPlayArrow = false;
};

} // namespace velmora
