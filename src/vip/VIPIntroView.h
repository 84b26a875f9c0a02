#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

/// The VIP episodes' introduction, with two faces: the tutorial's, for a player who has just reached them, and the
/// new content's, for one who had finished every episode when new ones came.
class VIPIntroView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(VIPIntroView, Component)
public:
    static constexpr const char* kTemplatePath = "features/VIP/VIPIntroDialog";

    /// True: the handlers choose the face and hear of its closing.
    static bool Present(Action<Ref<VIPIntroView>> configHandler, Action<Ref<VIPIntroView>> dismissHandler);
    void ConfigureForTutorial();
    void ConfigureForNewContent();
    /// Opens the list of rooms on its VIP tab.
    void EnterNewContentPressed();
    void Close();
    void Invoke() override { Close(); }

private:
    Ref<GameObject> _tutorialContainer;
    Ref<GameObject> _newContentContainer;
};

/// The note before the first VIP room's first story.
class VIPNarrativeIntroView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(VIPNarrativeIntroView, Component)
public:
    static constexpr const char* kTemplatePath = "features/VIP/VIPNarrativeIntroView";

    void Close();
    void Invoke() override { Close(); }
};

} // namespace velmora
