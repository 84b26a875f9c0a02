#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class Animator;
class Image;
class Sprite;
class VIPChapterCellView;

/// One episode in its chapter's row: the room's picture, and whether it is locked, affordable, open, done or the one
/// to play. A tap chooses its episode on the chapter's card.
class VIPCellView : public Component {
    DESCRIBED(VIPCellView, Component)
public:
    static constexpr char kTemplatePath[] = "features/VIP/VIPCellView";
    static constexpr char kGenericImageName[] = "art/roomGeneric";

    void Refresh(const Ref<VIPChapterCellView>& chapterCell, int chapterId, int episodeIndex);
    void HandleCellTapped();
    /// Shows a room's picture, the generic one when there is none.
    void LoadImage(const std::string& imageName, Ptr<Sprite> image);
    bool IsSelected() const;

private:
    void SetupAnimator();
    void SetBool(const char* name, bool value);

    // Set in the template.
    Ref<Image> _cellImage;
    Ref<GameObject> _focused;
    Ref<AnimatorStateMachineAdapter> _adapter;
    Ref<Animator> _animator;

    Ref<VIPChapterCellView> _chapterCellView;
    int _chapterId = 0;
    int _episodeIndex = 0;
    std::string _currentRoomImage;
    /// What the chapter's completion has already shown of this episode.
    bool _completeShown = false;
    bool _currentShown = false;
};

} // namespace velmora
