#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class FontController;

/// What start-up shows in place of the game for a deleted account. A deletion that is still pending can be cancelled.
class DeletedUserView : public Component {
    DESCRIBED(DeletedUserView, Component)

    void Update() override;
    void OnCancelTapped();
    void OnCancelAnswered(bool cancelled);

    Ref<GameObject> _deletedContainer;
    Ref<GameObject> _pendingDeletionContainer;
    Ref<FontController> _referenceCodeText;
    Ref<GameObject> _errorText;
    Ref<Button> _cancelButton;
};

} // namespace velmora
