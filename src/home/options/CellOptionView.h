#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CellOptionListViewController;
class Image;
class Text;

/// One option of the list: its thumbnail in a card that lights up while it is the chosen one.
class CellOptionView : public Component {
    DESCRIBED(CellOptionView, Component)

public:
    static constexpr std::string_view kLockedThumbnail = "home/cta/locked_thumbnail";

    void Configure(const Ptr<CellOptionListViewController>& controller, int id, bool owned);
    void Refresh(bool owned);
    /// The option's button.
    void Select();
    void Highlight();
    void UnHighlight();
    void ShowTutorialArrow();
    bool Highlighted() const { return _selectedContainer && _selectedContainer->ActiveSelf(); }

    int Id = 0;
    // Set in the template for its own animations; the list leaves them as they are.
    Ref<Text> _coinCost;
    Ref<GameObject> _cost;
    Ref<GameObject> _locked;
    Ref<GameObject> _doesntFit;
    Ref<GameObject> _highlight;

private:
    bool Locked() const;
    /// Furniture given as a reward wears the premium banners; the player's own pieces the workshop's.
    void ShowBanners(bool rewarded);

    Ptr<CellOptionListViewController> _controller;
    Ref<GameObject> _selectedContainer;
    Ref<Image> _thumbnail;
    Ref<GameObject> _tutorialArrow;
    Ref<Image> _newIcon;
    Ref<GameObject> _diyBannerBehind;
    Ref<GameObject> _diyBannerFront;
    Ref<GameObject> _diyBackground;
    Ref<GameObject> _premiumBannerBehind;
    Ref<GameObject> _premiumBannerFront;
    Ref<GameObject> _premiumBackground;
};

} // namespace velmora
