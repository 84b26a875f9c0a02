/*
 * Fills a map node with its level's number, stars and lock state, and marks the node of the
 * player's current level with a picture and a particle marker. Present loads the node prefab and
 * hands the controller to the view it finds there. The view's Configure then reads the level's
 * state from the controller and calls back into SetupPictures, so every refresh passes through
 * Configure. Entering the map refreshes the views that have a controller, and a press goes from
 * the view through the controller to the map.
 */
#include "game/map/LevelNodeView.h"

#include "app/control/ApplicationController.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "game/levels/PuzzleManager.h"
#include "game/map/AppWorldMapController.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Every node has the look of the first kind of level.
constexpr const char* kNodeTemplate = "world_map/WorldMapLevelNodeRecipe";
// This picture is parented to the node's view, while the marker prefab below goes under a holder
// on the page's node.
constexpr const char* kMyPictureTemplate = "world_map/WorldMapPlayerMe";
constexpr const char* kMyPictureBackground = "art/world_map_container_player_me_bg";
constexpr const char* kMarkerTemplate = "puzzle/particles/particle_prefabs/ActiveNode";
constexpr const char* kMapLayer = "WorldMap";
constexpr float kMarkerScale = 100;

void ConfigureMyPicture(const Ref<GameObject>& picture) {
    picture->GetComponent<LevelsLeaderboardMapItemView>()->Configure({.defaultImage = kMyPictureBackground});
}

} // namespace

// Loads nothing by itself: the view stays null until Present's prefab arrives, so methods that use
// the view check it first.
LevelNodeController::LevelNodeController(int level, Ref<GameObject> parentNode,
                                         Ref<AppWorldMapController> worldMapController)
    : _parentNode(std::move(parentNode)), _worldMapController(std::move(worldMapController)), _level(level) {}

// The callback captures the Ptr, since the prefab may arrive after this call has returned. The
// view is stored before Configure runs, because Configure calls SetupPictures, and ShowMyPicture
// does nothing without a view.
void LevelNodeController::Present(const Ptr<LevelNodeController>& controller) {
    PrefabLoader::InstantiateOnObject(controller->_parentNode, kNodeTemplate, [controller](Ref<GameObject> node) {
        controller->_nodeView = node->GetComponent<LevelNodeView>();
        controller->_nodeView->Configure(controller);
    });
}

bool LevelNodeController::IsUnlocked() const {
    return PuzzleManager::Instance().IsUnlocked(_level);
}

int LevelNodeController::StarsCount() const {
    return PuzzleManager::Instance().GetStars(_level);
}

// Passes through the view's Configure, which ends in SetupPictures, so the picture and marker are
// brought up to date as well.
void LevelNodeController::RefreshView() {
    if (_nodeView) {
        _nodeView->Configure(this);
    }
}

void LevelNodeController::LevelNodeTapped() {
    if (_worldMapController) {
        _worldMapController->OnLevelNodeTapped(_level);
    }
}

// Compares with the player's level on each refresh, so the decorations move as the player
// advances. When the level goes from 7 to 8, refreshing node 7 removes its picture and marker, and
// refreshing node 8 adds them.
void LevelNodeController::SetupPictures() {
    if (_level == PlayerLevel()) {
        ShowMyPicture();
        ShowMarker();
        return;
    }
    // The holder is destroyed rather than its marker, and clearing the field lets ShowMarker build
    // a new one later.
    if (_currentNodeParticlesObject) {
        Destroy(std::exchange(_currentNodeParticlesObject, nullptr));
    }
    HideMyPicture();
}

// Needs a view that is active in the hierarchy. On a hidden one it returns before setting any
// flag, so a later refresh can try again.
void LevelNodeController::ShowMyPicture() {
    if (!_nodeView || !_nodeView->GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    _showingMyPicture = true;
    if (_myPicture) {
        ConfigureMyPicture(_myPicture);
        return;
    }
    // One load at a time: a second call during a load returns here, having already set
    // _showingMyPicture, so the pending picture is kept when it arrives.
    if (std::exchange(_loadingMyPicturePrefab, true)) {
        return;
    }
    const Ptr<LevelNodeController> self = this;
    PrefabLoader::InstantiateOnObject(_nodeView->GetGameObject(), kMyPictureTemplate, [self](Ref<GameObject> picture) {
        self->_loadingMyPicturePrefab = false;
        // HideMyPicture may have run while the prefab was loading, when there was no picture yet
        // to destroy, so the late arrival is dropped here.
        if (!self->_showingMyPicture) {
            Destroy(picture);
            return;
        }
        self->_myPicture = picture;
        picture->GetTransform()->SetLocalPosition({LEADERBOARD_MY_X_OFFSET, 0, 0});
        SetLayerByName(picture, kMapLayer);
        ConfigureMyPicture(picture);
    });
}

// Clearing _showingMyPicture also cancels a picture still loading, whose callback reads the flag.
void LevelNodeController::HideMyPicture() {
    if (std::exchange(_showingMyPicture, false) && _myPicture) {
        Destroy(std::exchange(_myPicture, nullptr));
    }
}

void LevelNodeController::ShowMarker() {
    if (_currentNodeParticlesObject) {
        return;
    }
    // The holder is created before the prefab is requested, so its presence alone stops a repeated
    // call from loading a second marker.
    _currentNodeParticlesObject = GameObject::Create<RectTransform>("CurrentNodeParticlesObject");
    _currentNodeParticlesObject->GetTransform()->SetParent(_parentNode->GetTransform(), false);
    PrefabLoader::InstantiateOnObject(_currentNodeParticlesObject, kMarkerTemplate, [](Ref<GameObject> marker) {
        marker->GetTransform()->SetLocalScale(Vec3(kMarkerScale));
        SetLayerByName(marker, kMapLayer);
        SetSortingLayerInChildren(marker, "WorldMapRegion");
    });
}

void LevelNodeView::Awake() {
    ApplicationController::OnApplicationDidEnterMap() += Bind(this, &LevelNodeView::RefreshView);
}

void LevelNodeView::OnDestroy() {
    ApplicationController::OnApplicationDidEnterMap() -= Bind(this, &LevelNodeView::RefreshView);
    if (_controller) {
        _controller->OnViewDestroy();
    }
}

// A null controller leaves a blank node with both buttons off. Resetting _displayedLevel makes the
// next controller write its number again, even for the same level.
void LevelNodeView::Configure(const Ptr<LevelNodeController>& controller) {
    _controller = controller;
    if (!controller) {
        _button->SetInteractable(false);
        _replayButton->SetInteractable(false);
        _levelNumber->SetText("");
        _displayedLevel = -1;
        return;
    }
    if (controller->Level() != _displayedLevel) {
        _displayedLevel = controller->Level();
        _levelNumber->SetText(Concat(_displayedLevel));
    }
    // _controller must be set by now, since RefreshStars reads it without a check.
    SetLocked(controller->IsUnlocked());
    RefreshStars();
    controller->SetupPictures();
}

// The argument is true for an unlocked level. The main button stays visible either way and only
// stops responding when locked, while the replay button is kept hidden.
void LevelNodeView::SetLocked(bool isUnlocked) {
    _button->SetInteractable(isUnlocked);
    _button->GetGameObject()->SetActive(true);
    _replayButton->SetInteractable(isUnlocked);
    _replayButton->GetGameObject()->SetActive(false);
}

// Requires a controller. The images are alternatives, not a row to fill: with 2 stars only
// _stars[1] is active, and with 0 none is.
void LevelNodeView::RefreshStars() {
    const int stars = _controller->StarsCount();
    if (stars == _displayedStars) {
        return;
    }
    _displayedStars = stars;
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->GetGameObject()->SetActive(i == stars - 1);
    }
}

void LevelNodeView::RefreshView() {
    if (_controller) {
        Configure(_controller);
    }
}

void LevelNodeView::NodePressed() {
    if (_controller) {
        _controller->LevelNodeTapped();
    }
}

// Registers the members by name, so renaming one here also changes the name under which it is
// registered.
DESCRIBE(LevelNodeView) {
    FIELD(_levelNumber);
    FIELD(_stars);
    FIELD(_button);
    FIELD(_replayButton);
    HANDLER(NodePressed);
}

void LevelsLeaderboardMapItemView::Configure(const Config& config) {
    LoadSprite(profileImage, config.defaultImage);
}

DESCRIBE(LevelsLeaderboardMapItemView) {
    FIELD(profileImage);
}

} // namespace velmora
