/*
 * Splits a map node into a controller, which knows the level and owns the loading of its objects,
 * and a view, which holds the widgets. Each refers to the other: the view receives its controller
 * through Configure and tells it through OnViewDestroy when it goes away. The view remembers what
 * it last displayed so that repeated refreshes skip unchanged text and stars.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AppWorldMapController;
class Button;
class FontController;
class Image;
class LevelNodeView;

/// One level's node on a map page: its view, and on the player's level the player's picture and a marker.
class LevelNodeController : public Object {
public:
    // Local x offset of the player's picture from the node's view, on the negative side.
    static constexpr float LEADERBOARD_MY_X_OFFSET = -120;

    LevelNodeController(int level, Ref<GameObject> parentNode, Ref<AppWorldMapController> worldMapController);

    static void Present(const Ptr<LevelNodeController>& controller);
    int Level() const { return _level; }
    bool IsUnlocked() const;
    int StarsCount() const;
    void RefreshView();
    // Called from the view's OnDestroy, after which RefreshView and ShowMyPicture do nothing.
    void OnViewDestroy() { _nodeView = nullptr; }
    void LevelNodeTapped();
    void SetupPictures();

private:
    void ShowMyPicture();
    void HideMyPicture();
    void ShowMarker();

    Ref<GameObject> _parentNode;
    Ref<AppWorldMapController> _worldMapController;
    Ref<GameObject> _currentNodeParticlesObject;
    int _level = 0;
    Ref<LevelNodeView> _nodeView;
    // Whether the picture is wanted, which can be true before _myPicture exists and false while a
    // load is still running.
    bool _showingMyPicture = false;
    bool _loadingMyPicturePrefab = false;
    Ref<GameObject> _myPicture;
};

class LevelNodeView : public Component {
    DESCRIBED(LevelNodeView, Component)
public:
    void Configure(const Ptr<LevelNodeController>& controller);
    void SetLocked(bool isUnlocked);
    void RefreshStars();
    void RefreshView();
    bool IsReplayLevel() const { return false; }
    void NodePressed();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<FontController> _levelNumber;
    // Indexed by star count less one: entry 0 is shown for one star, entry 2 for three.
    std::vector<Ref<Image>> _stars;
    Ref<Button> _button;
    Ref<Button> _replayButton;
    Ptr<LevelNodeController> _controller;
    int _displayedLevel = -1;
    // Starts at -1, which no count from zero up equals, so the first refresh sets the images even
    // for a level without stars.
    int _displayedStars = -1;
};

/// The player's picture beside the current level's node.
class LevelsLeaderboardMapItemView : public Component {
    DESCRIBED(LevelsLeaderboardMapItemView, Component)
public:
    struct Config {
        std::string fbuid;
        std::string defaultImage;
    };

    void Configure(const Config& config);

private:
    Ref<Image> profileImage;
};

} // namespace velmora
