#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class HomeController;
class IUndoable;

/// The room's looks for the moments that change it for a while (the drawing of the blueprint, the outro), undone by
/// the revert, and the turn of the workshop's piece.
class RoomLooks : public HubPart<HomeController> {
public:
    explicit RoomLooks(HomeController& home) : HubPart(home) {}

    /// The home's room's looks, while the game scene has a home; null elsewhere.
    static RoomLooks* AtHome();

    /// The room as a drawing, its old objects kept when `showOld`: edits that the revert undoes.
    void SetBlueprintMode(bool showOld);
    /// The room as the outro's animation wants it.
    void SetOutroMode();
    void RevertTemporaryModifications();
    /// A room that goes takes the edits' objects with it: nothing is left to undo.
    void ForgetTemporaryModifications() { _temporaryModifications.clear(); }
    void RotateDIY(float yRotation, bool refreshCamera);
    int CustomDIYRotationLimit() const { return _customDIYRotationLimit == 0 ? 350 : _customDIYRotationLimit; }
    void ResetDIYRotationForFlythrough();
    /// A new room starts unturned, within its own limit (0 for the usual one).
    void ResetForRoom(int customRotationLimit);

private:
    void ApplyTemporaryModifications(std::vector<Ptr<IUndoable>> edits);

    std::vector<Ptr<IUndoable>> _temporaryModifications;
    float _currentDIYRotation = 0;
    int _customDIYRotationLimit = 0;
};

} // namespace velmora
