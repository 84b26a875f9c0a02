#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class Animator;
class FontController;
class Image;
class RewardItemMessage;
class WheelInfoMessage;
class WheelWedgeInfoMessage;

/// One wedge of a prize wheel: its prize's picture and amount on a light, dark or big-win background.
class WheelCellView : public Component {
    DESCRIBED(WheelCellView, Component)
public:
    void Initialize(const Ptr<WheelWedgeInfoMessage>& wedge);
    void Resolve(bool win);
    void Upgrade();

private:
    Ref<Animator> _animator;
    Ref<GameObject> _lightBG;
    Ref<GameObject> _darkBG;
    Ref<GameObject> _bigWinBG;
    Ref<FontController> _tokenCount;
    Ref<FontController> _bigWinTokenCount;
    std::vector<Ref<Image>> _tokenIcons;
};

/// A prize wheel built from a wheel's rows: it picks a wedge by weight, turns so that the wedge stops under the
/// pointer, and adds up the prizes of its spins. Its spin animation calls back into it as the wheel turns.
class WheelView : public Component {
    DESCRIBED(WheelView, Component)
public:
    static constexpr const char* kWedgeTemplate = "features/wheel/WheelCellView";
    /// Each spin's prize adds to the total, or replaces it.
    static constexpr int kExtraSpinVariant = 1;
    static constexpr int kReSpinVariant = 2;

    void Initialize(int wheelID, int puzzleWinnings, bool resetValues, bool resetToSeam);
    void Upgrade(int wheelID);
    void ChangeWheelID(int wheelID);
    /// False, with nothing started, while a spin is under way or no wedge can win.
    bool Spin(Action<Ptr<WheelWedgeInfoMessage>> callback);
    bool CanSpin() const;
    bool IsSpinning() const { return _isSpinning; }
    int TotalWinningsForID(int itemID) const;
    void ShowTotal();
    static Ptr<WheelInfoMessage> GetWheelInfoForID(int wheelID);
    void UpdateVariant(int variant) { _variant = variant; }

    /// The spin animation's events: where the wheel stops, its prize, and the totals once it has stopped.
    void RotateWheelToEndValue();
    void ResolveSpin();
    void UpdateTotalBar();

    /// 360 over the number of wedges, in whole degrees.
    int WedgeAngle() const;
    /// The wedge that a draw of `roll`, from 0 up to the wedges' total weight, picks; none for a roll past it.
    Ptr<WheelWedgeInfoMessage> WedgeForRoll(int roll) const;
    int TotalWedgeWeight() const { return _totalWedgeWeight; }
    const std::vector<Ptr<WheelWedgeInfoMessage>>& Wedges() const { return _wedgeDatas; }
    Ptr<WheelWedgeInfoMessage> WinningWedge() const { return _winningWedge; }

    Ptr<WheelInfoMessage> WheelInfo;
    /// The prizes won on this wheel, one entry an item.
    std::vector<Ptr<RewardItemMessage>> TotalWinnings;

private:
    void KeepWedgesThatCanBeShown();
    void PopulateWedges();
    Routine TurnToSeam(float duration);
    void ShowItemIcon(const Ref<Image>& image) const;

    Ref<Animator> _animator;
    Ref<Image> _lastSpinIcon;
    Ref<FontController> _lastSpinValue;
    Ref<Image> _totalIcon;
    Ref<FontController> _totalValue;
    Ref<FontController> _spinResultText;
    Ref<FontController> _bigWinSpinResultText;
    Ref<GameObject> _wedgeParent;
    float _rotateToSeamDuration = 0.4f;

    std::vector<Ptr<WheelWedgeInfoMessage>> _wedgeDatas;
    OrderedMap<int, Ref<WheelCellView>> _wedges;
    int _variant = kExtraSpinVariant;
    int _totalWedgeWeight = 0;
    int _puzzleWinnings = 0;
    bool _isUpgraded = false;
    bool _isSpinning = false;
    Ptr<WheelWedgeInfoMessage> _winningWedge;
    Action<Ptr<WheelWedgeInfoMessage>> _spinCallback;
    Routine _seamTurn;
};

} // namespace velmora
