#pragma once

#include "hud/episodes/EpisodeCellView.h"

namespace velmora {

class Button;
class EpisodeView;
class Image;
class LayoutElement;
class Slider;

/// The cell of a room of the story: its name, place and description, its picture, how far the player has come, and
/// whether it is locked, under way or finished. The selected cell is drawn large with its enter button.
class RegularEpisodeCellView : public EpisodeCellView {
    DESCRIBED(RegularEpisodeCellView, EpisodeCellView)
public:
    /// The room id that stands for the rooms still to come.
    static constexpr int64_t kComingSoonExpansionId = 99;
    static constexpr int kTweenSteps = 10;

    void Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion);

    Ptr<ExpansionMessage> Expansion() const override { return _expansion; }
    void SetExpansion(const Ptr<ExpansionMessage>& expansion) override { _expansion = expansion; }
    void RefreshSize() override;
    void TweenToSize(Vec2 newSize, float scale) override;
    void LoadAssetBundle() override;
    void RefreshItemOnScroll() override;
    Ref<FontController> EnterButtonTextObject() const override { return _enterButtonText; }
    void SetEnterButtonText(const std::string& text) override;
    void SetEnterButtonEnabled(bool enabled) override;
    void RefreshVisibleText(bool showText) override;
    virtual void RefreshEnterButton();

    std::string ExpansionName() const;
    std::string ExpansionDescription() const;
    Vec2 PreferredSize() const;
    void SetPreferredSize(Vec2 size);
    /// The room's progress from 0 to 1, its parts counted alike; what the completion bar shows.
    float Progress() const { return _progress; }
    bool PerformingTween() const override { return _performingTween && _tween.IsRunning(); }

    void OnTap();
    virtual void PressedEnterButton();
    virtual void PressedLockedButton();
    void DebugEnterFirstExpansion();
    void DebugEnterSecondExpansion();
    void DebugEnterThirdExpansion();
    /// Called by the cell's animation.
    void PlayCompleteSound();
    void ScrollToNextItem();
    void UpdateDownloadSlider();

protected:
    virtual void ConfigureItem();
    /// Writes the text unless the label already shows it.
    static void SetShownText(const Ref<FontController>& label, std::string_view text);
    /// The name's suffix in the rooms build: the id, and the version that the bundle's name ends in.
    static std::string RoomsBuildSuffix(const ExpansionMessage& room);
    void SetEnterButtonInteractable(bool interactable);
    /// Shows the room's pictures, or its finished picture in their place.
    void ShowRoomImages(bool shown);
    /// Stamps the cell as finished as the list opens on it.
    void PlayCompletedAnimation();

    Ref<FontController> _nameText;
    Ref<FontController> _nameText3D;
    Ref<FontController> _locationText;
    Ref<FontController> _descriptionText;
    Ref<Button> _enterButton;
    Ref<FontController> _enterButtonText;
    Ref<Button> _lockedButton;
    Ref<Image> _characterImage;
    std::vector<Ref<Image>> _roomImages;
    Ref<Image> _roomCompleteImage;
    Ref<GameObject> _locked;
    Ref<GameObject> _completed;
    Ref<Slider> _loadingSlider;
    Ref<GameObject> _loadingShadowOverlay;
    Ref<Slider> _completionBar;
    std::vector<Ref<GameObject>> _hiddenForComingSoon;
    Ref<GameObject> _debugEnterButtons;
    Ref<LayoutElement> _layout;

    Ref<EpisodeView> _view;
    Ptr<ExpansionMessage> _expansion;
    bool _cellSelected = false;
    bool _performingTween = false;
    bool _uiLoaded = false;
    std::string _cachedLocation;
    std::string _cachedName;
    std::string _cachedDescription;
    float _progress = 0;
    Routine _tween;
    Routine _download;

private:
    void ConfigureState();
    void DebugEnter(int64_t expansionId);
    Routine Tween(Vec2 newSize, float scale);
    Routine TrackDownload();
};

} // namespace velmora
