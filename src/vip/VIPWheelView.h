#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class WheelView;
class WheelWedgeInfoMessage;

/// The VIP wheel after a won level that found tickets: the first spin is free, the wheel then upgrades to a richer
/// one, and each further spin costs a few more gems; leaving pays every prize won, and the tickets fly home.
class VIPWheelView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(VIPWheelView, Component)
public:
    static constexpr const char* kTemplatePath = "features/VIP/VIPWheelView";
    static constexpr int kBaseWheelPricing1 = 1;
    static constexpr int kUpgradedWheelPricing1 = 2;
    static constexpr int kBaseWheelFTUEExtraSpin = 7;
    static constexpr int kUpgradedWheelFTUEExtraSpin = 8;
    static constexpr const char* kVariantString = "OfferA";

    static void Present(int puzzleWinnings, Action<> dismissCallback);

    void Initialize(int puzzleWinnings);
    void RefreshUI();
    /// The price of the next spin, after `_numSpins` finished ones.
    int CurrentSpinCost() const;
    int BaseWheelID(bool ignoreFTUE) const;
    int UpgradedWheelID(bool ignoreFTUE) const;

    void FreeSpin() { Spin(); }
    void ExtraSpin() { Spin(); }
    void FreeExtraSpin() { Spin(); }
    void CloseGems();
    /// Pays out what the wheel won, once.
    void CollectAndExit();
    /// The exit animation's events.
    void FinishedCollect();
    void CloseDialog();
    void Invoke() override;

    void OnSpinFinished(Ptr<WheelWedgeInfoMessage> wedge);
    void PayOut(const Ptr<WheelWedgeInfoMessage>& wedge);
    void Upgrade();

    int NumSpins() const { return _numSpins; }
    int TotalGemsSpent() const { return _totalGemsSpent; }
    bool Collecting() const { return _collecting; }

private:
    void Spin();
    bool TrySpendGems(int cost);
    void OpenGems();
    void TriggerLayers(const std::string& name, bool character, bool topHud, bool buttons, bool total);
    void PlayOffer();
    /// The offer after a spin that left the wheel as it was: the host does not say it got richer.
    void PlayLaterOffer();
    void TryRecordLastSpinResult(bool accepted, int spunCost, int wheelIDSpun);
    int CurrentWheelID() const;

    Ref<Animator> _animator;
    Ref<FontController> _finalRewardCount;
    float _upgradeDelay = 1;
    Ref<WheelView> _wheel;
    Ref<FontController> _gemBalance;
    Ref<FontController> _extraSpinInitialPrice;
    Ref<FontController> _extraSpinCurrentPrice;

    bool _wasFTUE = false;
    bool _collecting = false;
    bool _closing = false;
    int _puzzleWinnings = 0;
    int _totalGemsSpent = 0;
    int _variant = 1;
    Ptr<WheelWedgeInfoMessage> _lastHitWedge;
    int _numSpins = 0;
    int _previousSpinCost = 0;
};

} // namespace velmora
