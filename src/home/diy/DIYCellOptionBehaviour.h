#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/scene/Component.h"
#include "home/diy/DIYPlacement.h"

#include <optional>

namespace velmora {

class Camera;
class DIYItemMessage;
class DIYThumbnailBehaviour;
class Material;

/// On a piece of furniture made from its template: shows each of its parts (one for each cell of the furniture's own
/// room) in the look that the player gave that cell, and draws the piece's two thumbnails with its own cameras into
/// the data folder.
class DIYCellOptionBehaviour : public Component {
    DESCRIBED(DIYCellOptionBehaviour, Component)
public:
    /// The layers whose objects keep their layer when the piece is moved onto the thumbnails' layer.
    static const std::vector<int>& ShadowExcludeLayers();
    static constexpr char kThumbnailLayerName[] = "ThumbnailWriter";

    /// `inactiveCells` are the parts to leave out; none leaves none out.
    void Setup(const Ptr<DIYItemMessage>& item, std::optional<std::vector<int64_t>> inactiveCells,
               const Ptr<Material>& settingsMaterial);
    void Refresh();
    /// The cell of a part named "cell12_a" or "cell 3 Old": the room's cell of that number; 0 for "cell0" or a name
    /// that holds no number.
    static int64_t GetIDFromName(int64_t expansionId, const std::string& name);
    void SetupSubCell(int64_t cellId, const Ref<GameObject>& container);
    /// Draws the large and the small thumbnail and writes them; one piece at a time, the others waiting their turn.
    void CreateThumbnail(Action<> onSuccess, Action<> onFailed);
    static bool ThumbnailCreationInProgress() { return _thumbnailCreationInProgress; }

    Ref<Camera> _largeCamera;
    Ref<Camera> _smallCamera;
    Ref<GameObject> _shadow;

private:
    Routine Capture(Action<> onSuccess, Action<> onFailed);
    /// The camera's picture of the piece alone, with a clear background; none when nothing could be drawn.
    static std::optional<Bitmap> Shoot(Camera& camera, int width, int height);

    Ptr<DIYItemMessage> _diyItem;
    std::optional<std::vector<int64_t>> _inactiveCells;
    Ref<DIYThumbnailBehaviour> _thumbnailBehaviour;
    Ptr<Material> _settingsMaterial;

    static bool _thumbnailCreationInProgress;
};

/// Switches a piece's objects for its wide and its small thumbnail, and for the thumbnails as against the room.
class DIYThumbnailBehaviour : public Component {
    DESCRIBED(DIYThumbnailBehaviour, Component)
public:
    void Setup() { Setup(true, false); }
    void SetupForLargeThumbnail() { Setup(true, true); }
    void SetupForSmallThumbnail() { Setup(false, true); }
    void Setup(bool large, bool forThumbnail);

    std::vector<Ref<GameObject>> smallThumbnailOff;
    std::vector<Ref<GameObject>> smallThumbnailOn;
    std::vector<Ref<GameObject>> offForThumbnails;
};

/// On a cell that takes furniture of one category: how the placed copies stand.
class DIYCustomBehaviour : public Component {
    DESCRIBED(DIYCustomBehaviour, Component)
public:
    DIYPlacement placement;
};

/// On a cell whose place follows the furniture chosen in another cell.
class DIYCustomOffsetBehaviour : public Component {
    DESCRIBED(DIYCustomOffsetBehaviour, Component)
public:
    int diyCellId = 0;
    int diyOffsetCategory = 0;
    Vec3 offset{0, 0, 0};
    std::vector<int> expansions;
    std::vector<Vec3> offsets;
};

/// How far the furniture of a furniture room may be turned.
class DIYCustomRotationLimitBehaviour : public Component {
    DESCRIBED(DIYCustomRotationLimitBehaviour, Component)
public:
    static constexpr int kMaxRotation = 350;
    /// Within 0 to 350.
    int CustomRotationLimit() const { return std::clamp(customRotationLimit, 0, kMaxRotation); }

    int customRotationLimit = kMaxRotation;
};

} // namespace velmora
