#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Image;

/// The intro film over the whole screen, for a story step that asks for it. This platform plays no video, so the view
/// takes the path of a film that never becomes ready: its still picture stays up, the close button comes once the
/// minimum watch time is over and the story allows skipping, and closing finishes as the film's end would.
// TODO(intro-cinematic): a story's step presents the film, whose end moves the story on, and hides it a second
// after (QuestConversationView, QuestConversationViewController).
class IntroCinematicView : public Component {
    DESCRIBED(IntroCinematicView, Component)
public:
    static constexpr float MinWatchTime = 3;
    static constexpr float kFilmMusicVolume = 0.75f;
    static constexpr char kPrefabName[] = "features/IntroCinematic/IntroCinematicDialog";

    static void Present(Action<> completionHandler, Delegate<bool()> canSkip);

    void Configure();
    /// Finishes at once; with `noCallback`, the story is not told.
    void HideDialog(bool noCallback);
    void CloseButtonPressed() { HideDialog(false); }
    /// The camera of the interface, found once by its tag.
    Ref<Camera> UICamera();
    bool Finished() const { return _cleaned; }

private:
    Routine Counter();
    Routine Film();
    void Cleanup();

    Action<> _completionHandler;
    Delegate<bool()> _canSkip;
    float _musicVolume = 1;
    Ref<Image> _rawImageHolder;
    Ref<GameObject> _closeButton;
    Ref<Camera> _UICamera;
    bool _cleaned = false;
};

} // namespace velmora
