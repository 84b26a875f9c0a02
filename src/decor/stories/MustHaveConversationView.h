#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class ConversationMessage;
class FontController;
class Image;
class MustHaveMessage;

/// The room's wishes in three sections, "style", "must" and "nice"; a section without wishes is taken away.
class MustHaveView : public Component {
    DESCRIBED(MustHaveView, Component)

public:
    void Configure(const std::vector<Ptr<MustHaveMessage>>& entries);

private:
    Ref<GameObject> _listContainer;
    Ref<GameObject> _styleHeaderObject, _styleItemObject;
    Ref<GameObject> _mustHeaderObject, _mustItemObject;
    Ref<GameObject> _niceHeaderObject, _niceItemObject;
};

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
