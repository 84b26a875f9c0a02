#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Button;
class CellOptionListViewController;
class CellOptionView;
class Image;
class RectTransform;
class ScrollRect;
class Text;

/// The list of a cell's options along the bottom of the screen, with the cell's name, the price and the button that
/// places the chosen option. Up to three options stand still; more scroll, and settle on the chosen one.
class CellOptionListView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(CellOptionListView, Component)

public:
    static constexpr std::string_view kOptionPrefabName = "home/ui/CellOptionView";
    static constexpr std::string_view kBevel = "home/cta/dialog_inner_bevel";
    static constexpr std::string_view kBevelHighlight = "home/cta/dialog_inner_bevel_highlight";

    void Configure(const Ptr<CellOptionListViewController>& controller);
    void Refresh();
    void ScrollToCell(int optionId, bool immediate);
    /// The normalised place of the option at `index` among `count`; a single option has no way to go, and stays put.
    static float ScrollTarget(int index, int count);
    void ScrollToSelectedCell();
    /// The shown option view of that id.
    Ref<CellOptionView> GetCellOption(int optionId) const;
    /// The option view of that id, shown or not, as while the list is being laid out.
    Ref<CellOptionView> OptionView(int optionId) const;
    const std::vector<Ref<CellOptionView>>& Options() const { return _options; }
    const Ptr<CellOptionListViewController>& Controller() const { return _controller; }

    void Buy();
    void Exit();
    void OnScroll(Vec2 position);
    void HighlightButton(Ref<Button> button);
    void UnHighlightButton(Ref<Button> button);
    void OnDebugPlayNarrativePressed();
    /// The rooms build's debug option: the shadow values of the option that the cell shows.
    void ToggleOnDebugOption();
    void Invoke() override;

    float cellWidth = 210;

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    /// On a wide screen the sheet is drawn smaller, and stands in a bottom corner when that hides clearly less of the
    /// piece being chosen than the middle does.
    void KeepPieceInView();
    /// Once the sheet has come to rest, has the camera frame the piece being chosen in the room above it.
    void FramePieceAboveSheet();
    void LayOut();
    void ShowPrice();
    bool ShouldForceHide() const;
    Routine ShowScrollAtEndOfFrame(float target);
    Routine EaseTo(int optionId, float target, bool immediate);
    Routine ReturnToSelectionWhenIdle();

    std::vector<Ref<CellOptionView>> _options;
    Ref<RectTransform> _background;
    /// Where on a wide screen the sheet glides to, across the bottom.
    std::optional<float> _sheetTargetX;
    /// The sheet's top on screen in the last frame, and whether the piece has been framed above it.
    std::optional<float> _sheetTop;
    bool _framed = false;
    Ref<ScrollRect> _scrollView;
    Ref<GameObject> _layout;
    Ref<GameObject> _container;
    Ref<GameObject> _tutorialPlay;
    Ref<GameObject> _tutorialPlayMore;
    Ref<GameObject> _tutorialChairArrow;
    Ref<GameObject> _slideTutorial;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _closeButtonMore;
    Ref<GameObject> _lessButtons;
    Ref<GameObject> _moreButtons;
    Ref<GameObject> _closeContainer;
    Ref<GameObject> _exitTapArea;
    Ref<Text> _debugCellName;
    Ref<GameObject> _debugPlayNarrative;
    /// The button of the debug option, kept only with the room artists' controls.
    Ref<GameObject> _debugOption;
    Ref<Text> _title;
    Ref<Text> _price;
    Ref<GameObject> _priceIcon;
    Ref<Text> _buyLabel;
    Ptr<CellOptionListViewController> _controller;
    Routine _idleWaitRoutine;
    Routine _showScrollRoutine;
    Routine _easingRoutine;
    bool _scrollWhenEnabled = false;
    bool _forceHidden = false;
};

} // namespace velmora
