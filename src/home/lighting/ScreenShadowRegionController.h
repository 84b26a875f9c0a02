#pragma once

#include "engine/graphics/Bounds.h"

namespace velmora {

class Camera;
class GameObject;

/// Which rectangle of the screen the shadow of a room object touches, under a directional light, on the floor and the
/// four walls of the room seen as a box; optionally with the object itself. Nothing of the home depends on it.
class ScreenShadowRegionController {
public:
    struct Segment {
        Vec3 p1;
        Vec3 p2;
    };

    /// A box that may hold nothing yet; the first point put in becomes all of it.
    struct Box {
        bool empty = true;
        Vec3 min{0};
        Vec3 max{0};

        void Encapsulate(Vec3 point);
        void Encapsulate(const Box& other);
        Vec3 Size() const { return max - min; }
        static Box Of(const Bounds& bounds);
    };

    struct Plane {
        Vec3 normal{0};
        float distance = 0;
    };

    ScreenShadowRegionController();

    void Init(const Ref<Camera>& c, const Ref<Camera>& shadowCam, Vec3 lightDir, const Ref<GameObject>& wallObj,
              bool enableShadowBlocker);
    /// A zero vector stands for the shadow camera's forward direction at this moment.
    void SetLightDirection(Vec3 dir);
    void EnableShadowBlocker(bool val) { _enableShadowBlocker = val; }
    /// One object's rectangle, afresh.
    void ComputeObjShadowBounds(const Ref<GameObject>& obj);
    /// Adds one more object to those measured before.
    void ExpandObjShadowBounds(const Ref<GameObject>& obj);
    const std::array<Segment, 8>& GetLines() const { return _lines; }
    const std::array<Segment, 12>& GetBoxLines() const { return _bboxLines; }

    /// Grows a rectangle about its centre by a thickness, clamped to 0..2, times a share on each axis.
    static Rect ExtendRect(Rect rect, float thickness, Vec2 percent);
    static Rect CalculateScreenRect(const Box& screenBounds);
    /// The eight corners, in the order that the rays are cast.
    static std::array<Vec3, 8> Corners(const Box& box);

    Ref<Camera> cam;
    Rect shadowScreenRect;
    Box shadowObjBounds;
    int numPlanes = 5;
    int maxPlanes = 5;

    const Box& ShadowRange() const { return _shadowRange; }
    const Box& ShadowBounds() const { return _shadowBounds; }
    const std::vector<Plane>& Planes() const { return _planes; }

private:
    void Measure(const Ref<GameObject>& obj, Box& objectBox, Box& screenBox) const;
    void Project(const Box& box, Box& screenBox) const;
    void CastShadow(const Box& box, const Plane& plane);

    Vec3 _lightPos{0};
    Vec3 _lightDirection{0};
    Ref<Camera> _shadowCam;
    Box _shadowBounds;
    Box _shadowScreenBounds;
    Vec2 _screenPercent{1};
    std::vector<Vec3> _planeNormals;
    std::vector<Vec3> _planeCenters;
    std::vector<Plane> _planes;
    Box _shadowRange;
    bool _enableShadowBlocker = false;
    std::array<Segment, 8> _lines{};
    std::array<Segment, 12> _bboxLines{};
};

} // namespace velmora
