#include "puzzle/tutorial/SlotTutorialOverlay.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/templates/Template.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"

namespace velmora {

namespace {

using enum TutorialOverlayNeighbor;

constexpr int Flag(TutorialOverlayNeighbor neighbor) {
    return static_cast<int>(neighbor);
}

constexpr int Flags(std::initializer_list<TutorialOverlayNeighbor> neighbors) {
    int flags = 0;
    for (TutorialOverlayNeighbor neighbor : neighbors) {
        flags |= Flag(neighbor);
    }
    return flags;
}

struct NeighborOffset {
    TutorialOverlayNeighbor flag;
    int dx;
    int dy;
};

constexpr std::array kNeighborOffsets{
    NeighborOffset{TopLeft, -1, -1},    NeighborOffset{Top, 0, -1},   NeighborOffset{TopRight, 1, -1},
    NeighborOffset{Right, 1, 0},        NeighborOffset{BottomRight, 1, 1}, NeighborOffset{Bottom, 0, 1},
    NeighborOffset{BottomLeft, -1, 1},  NeighborOffset{Left, -1, 0},
};

/// A corner of the centre piece opens when the three cells round it are all bright.
struct OpenCorner {
    int code;
    int clear;
};

constexpr std::array kOpenCorners{
    OpenCorner{1, Flags({Left, TopLeft, Top})},
    OpenCorner{4, Flags({Top, TopRight, Right})},
    OpenCorner{16, Flags({Right, BottomRight, Bottom})},
    OpenCorner{64, Flags({Bottom, BottomLeft, Left})},
};

/// Which cover, turned how far, has its openings where the code says. Shapes as in CenterShape().
struct CenterPiece {
    int code;
    int shape;
    float angle;
};

constexpr std::array kCenterPieces{
    CenterPiece{0, 0, 0},    CenterPiece{1, 1, 0},     CenterPiece{4, 1, -90},  CenterPiece{16, 1, 180},
    CenterPiece{64, 1, 90},  CenterPiece{5, 2, 0},     CenterPiece{20, 2, -90}, CenterPiece{80, 2, 180},
    CenterPiece{65, 2, 90},  CenterPiece{17, 3, 0},    CenterPiece{68, 3, 90},  CenterPiece{21, 4, 0},
    CenterPiece{84, 4, -90}, CenterPiece{81, 4, 180},  CenterPiece{69, 4, 90},  CenterPiece{85, 5, 0},
};

/// A bright cell rounds a corner where the three cells round it are all covered.
struct ClosedCorner {
    int covered;
    float angle;
};

constexpr std::array kClosedCorners{
    ClosedCorner{Flags({TopLeft, Top, Left}), 0},
    ClosedCorner{Flags({Bottom, BottomLeft, Left}), 90},
    ClosedCorner{Flags({Right, BottomRight, Bottom}), 180},
    ClosedCorner{Flags({Top, TopRight, Right}), -90},
};

const CenterPiece* PieceFor(int code) {
    const auto found = std::ranges::find(kCenterPieces, code, &CenterPiece::code);
    return found != kCenterPieces.end() ? &*found : nullptr;
}

} // namespace

void SlotTutorialOverlay::UpdateOverlayNeighbors(const Ref<Slot>& mySlot, PuzzleBoard& board) {
    _neighbors = 0;
    for (const NeighborOffset& offset : kNeighborOffsets) {
        const Ref<Slot> other = board.SlotAtPosition(mySlot->X + offset.dx, mySlot->Y + offset.dy);
        if (!other || other->Type() != SlotType::Normal || other->TutorialOverlayActive()) {
            _neighbors |= Flag(offset.flag);
        }
    }
    _centerActive = mySlot->TutorialOverlayActive();
    if ((!_centerActive && _neighbors == 0) || mySlot->Type() != SlotType::Normal) {
        SetObjectActive(false);
        return;
    }
    SetObjectActive(true);
    UpdateMaterials();
}

void SlotTutorialOverlay::UpdateMaterials() {
    UpdateCenter();
    UpdateCorners();
}

void SlotTutorialOverlay::UpdateCenter() {
    if (!_centerActive) {
        _renderer->SetEnabled(false);
        return;
    }
    _renderer->SetEnabled(true);
    const CenterPiece* piece = PieceFor(OpenCornerCode());
    const std::array materials{_solidMaterial,      _oneHoleMaterial,   _adjHolesMaterial,
                               _oppHolesMaterial,   _threeHolesMaterial, _fourHolesMaterial};
    _renderer->SetSharedMaterial(materials[static_cast<size_t>(piece->shape)]);
    _renderer->GetTransform()->SetAngle(piece->angle);
}

int SlotTutorialOverlay::CenterShape() const {
    if (!_centerActive) {
        return -1;
    }
    return PieceFor(OpenCornerCode())->shape;
}

int SlotTutorialOverlay::OpenCornerCode() const {
    int code = 0;
    for (const OpenCorner& corner : kOpenCorners) {
        code += (_neighbors & corner.clear) == 0 ? corner.code : 0;
    }
    return code;
}

void SlotTutorialOverlay::UpdateCorners() {
    for (const Ref<GameObject>& corner : _cornerObjects) {
        if (corner && corner != _cornerObject) {
            Destroy(corner);
        }
    }
    _cornerObjects.clear();
    _cornerObject->SetActive(false);
    if (_centerActive) {
        return;
    }
    for (const ClosedCorner& corner : kClosedCorners) {
        if (HasNeighbor(corner.covered)) {
            AddCorner(corner.angle);
        }
    }
}

void SlotTutorialOverlay::AddCorner(float angle) {
    const Ref<GameObject> corner = _cornerObjects.empty() ? _cornerObject : Instantiate(_cornerObject, GetTransform());
    corner->SetActive(true);
    corner->GetTransform()->SetLocalEulerAngles(Vec3(0, 0, angle));
    _cornerObjects.push_back(corner);
}

std::vector<float> SlotTutorialOverlay::CornerAngles() const {
    std::vector<float> angles;
    for (const Ref<GameObject>& corner : _cornerObjects) {
        angles.push_back(corner->GetTransform()->Angle());
    }
    return angles;
}

DESCRIBE(SlotTutorialOverlay) {
    FIELD(_renderer);
    FIELD(_cornerObject);
    FIELD(_solidMaterial);
    FIELD(_oneHoleMaterial);
    FIELD(_adjHolesMaterial);
    FIELD(_oppHolesMaterial);
    FIELD(_threeHolesMaterial);
    FIELD(_fourHolesMaterial);
}

} // namespace velmora
