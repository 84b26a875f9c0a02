#pragma once

#include "hud/episodes/EpisodeCellView.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/CollectionContracts.h"
#include "ui/collections/ViewControllerCollection.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class Button;
class EpisodeView;
class Image;
class LayoutElement;
class RectTransform;
class Sprite;
class VIPCellView;
class VIPEpisodeMessage;

/// The card of one chapter of VIP episodes in the list of rooms: its header, the chosen episode's title, picture and
/// description, the enter button with what the unlock costs, and a row of the chapter's episodes. After a VIP room is
/// finished the chapters play the episode's completion, the chapter's reward and the move on to the next episode. The
/// same card says when the episodes are not open yet and when all of them are done.
class VIPChapterCellView : public EpisodeCellView,
                           public IPooledViewControllerCollectionDelegate<BasicPooledItemViewController<VIPCellView>> {
    DESCRIBED(VIPChapterCellView, EpisodeCellView)
public:
    using CellController = BasicPooledItemViewController<VIPCellView>;
    static constexpr char kTemplatePath[] = "features/VIP/VIPChapterCellView";
    static constexpr int kTweenSteps = 10;

    /// The form before the episodes can be played: below their level, or before the first ticket.
    void SetupLocked();
    /// The form that says every released episode is done.
    void SetupFinished(const Ref<EpisodeView>& view);
    void SetupChapter(const Ref<EpisodeView>& view, int chapterId);

    int ChapterId() const { return _chapterId; }
    int SelectedEpisodeIndex() const { return _selectedEpisodeIndex; }
    const std::vector<Ptr<VIPEpisodeMessage>>* Episodes() const;
    Ptr<VIPEpisodeMessage> SelectedEpisode() const;
    void SelectEpisode(int index);
    void RefreshChapter();
    /// A room's completion plays on the chapter that holds the finished or the next episode.
    bool ShouldAnimate() const;

    void OnEnterButtonPressed();
    void EnableTooltip();
    /// The chosen episode's room pictures, which an episode cell sets once it has its room's.
    void SetThumbnail(const Ptr<Sprite>& sprite);

    /// Run by the cells of the finished and of the next episode while a room's completion plays.
    Action<> ShowCellComplete;
    Action<> ShowCellActive;

    Ptr<ExpansionMessage> Expansion() const override;
    void SetExpansion(const Ptr<ExpansionMessage>& /*expansion*/) override {}
    void RefreshSize() override;
    void TweenToSize(Vec2 newSize, float scale) override;
    void LoadAssetBundle() override {}
    void RefreshItemOnScroll() override {}
    Ref<FontController> EnterButtonTextObject() const override { return _enterButtonText; }
    void SetEnterButtonText(const std::string& text) override;
    void SetEnterButtonEnabled(bool enabled) override;
    void RefreshVisibleText(bool showText) override;
    bool PerformingTween() const override { return _tween.IsRunning(); }

    int PoolCount() const override;
    std::string GetViewControllerPoolKey(int index) const override;
    Ptr<CellController> MakeViewController(int index) override;

private:
    void OnDestroy() override;
    void SetupShared();
    void SetTrigger(const char* trigger);
    void LoadTitle(const VIPEpisodeMessage& episode, bool retry);
    void TitleLoaded(const Ref<GameObject>& title);
    bool InViewport() const;
    void RefreshHeader();
    Routine Animation();
    Routine Tween(float scale);

    // Set in the template.
    Ref<GameObject> _debugContainer;
    Ref<GameObject> _titleContainer;
    Ref<GameObject> _cellContainer;
    Ref<GameObject> _current;
    Ref<GameObject> _unlocked;
    Ref<GameObject> _ineligibleContainer;
    Ref<GameObject> _chapterViewContainer;
    Ref<GameObject> _unlockContainer;
    Ref<GameObject> _earnTicketContainer;
    Ref<GameObject> _finishedContainer;
    Ref<FontController> _headerText;
    Ref<FontController> _descriptionText;
    Ref<FontController> _enterButtonText;
    Ref<FontController> _currencyButtonText;
    Ref<FontController> _unlockLevelText;
    Ref<Image> _episodeThumbnail;
    Ref<Image> _episodeBackground;
    Ref<Image> _episodeBackgroundColorOverlay;
    Ref<Button> _enterButton;
    Ref<RectTransform> _enterButtonRectTransform;
    /// Points at the way in until the player has first entered an episode.
    Ref<GameObject> _enterHint;
    Ref<LayoutElement> _layout;
    Ref<AnimatorStateMachineAdapter> _adapter;
    float _initialDelay = 1.5f;
    float _afterCompleteDelay = 1;
    float _afterChapterScrollDelay = 1;
    float _afterEpisodeScrollDelay = 1;
    Vec2 _size{945, 300};

    Ref<EpisodeView> _view;
    Ptr<PooledViewControllerCollection<CellController>> _viewControllerCollection;
    Ref<FontController> _titleController;
    int _chapterId = 0;
    int _selectedEpisodeIndex = 0;
    Routine _tween;
};

} // namespace velmora
