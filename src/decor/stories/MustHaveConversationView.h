#pragma once

#include "engine/scene/Component.h"
#include "home/rooms/MustHaveView.h"

namespace velmora {

class Animator;
class ConversationMessage;
class FontController;
class Image;

/// The wish list that a "mustHave" step opens inside the conversation, with the client who asks.
class MustHaveConversationView : public Component {
    DESCRIBED(MustHaveConversationView, Component)

public:
    static constexpr char kPrefabName[] = "app/NarrativeViews/MustHaveConversationView";

    static void Create(const Ref<GameObject>& container, const Ptr<ConversationMessage>& config);
    void Configure(const Ptr<ConversationMessage>& config);
    void Dismiss();

private:
    Ref<Animator> _animator;
    Ref<Image> _leftCharacterImage, _leftCharacter2Image;
    Ref<MustHaveView> _mustHaveView;
};

} // namespace velmora
