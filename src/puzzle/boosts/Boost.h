#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/content/PuzzleItemMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class BoardController;
class Sprite;

NAMED_ENUM(UseMethod, Instant, SelectTarget, GameStart);

/// A power-up that the player owns as a puzzle item. Each kind says what it does to the board; the boost controller
/// counts and spends the units.
class Boost : public Object {
public:
    Boost(Ptr<PuzzleItemMessage> item, UseMethod useMethod) : Item(std::move(item)), Method(useMethod) {}

    /// Shared with the content, never copied.
    const Ptr<PuzzleItemMessage> Item;
    const UseMethod Method;

    BonusType GetBonusType() const { return Item->bonusType; }
    std::string GetName() const;
    std::string GetDescription() const;
    const std::string& BoostIconName() const { return Item->icon; }
    const std::string& BoostLargeIconPrefabName() const { return Item->largeIconPrefab; }

    /// Acts and spends one unit; false when it did nothing. `slot` is the tapped cell of a targeted kind.
    virtual bool AttemptToUse(const Ref<Slot>& slot, BoardController* boardController) = 0;
};

/// A boost that can be applied as a level starts: its pictures fly to where it will act.
class PreGameBoost : public Interface {
public:
    virtual std::vector<Ptr<Sprite>> Images() = 0;
    /// Screen points, one for each picture.
    virtual std::vector<Vec3> TargetScreenPoints() = 0;
    /// Chooses and reserves the cells; false when the board offers too few.
    virtual bool InitializeTargets() = 0;
};

namespace BoostSteps {

Ptr<Sprite> LoadImage(const std::string& path);
/// A point of the screen space HUD as a screen point, seen by the UI camera; zero without one.
Vec3 UIScreenPoint(Vec3 worldPosition);

} // namespace BoostSteps

} // namespace velmora
