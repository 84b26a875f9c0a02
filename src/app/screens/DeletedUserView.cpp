/*
 * Keeps the deleted-account screen in step with GameState and lets the player call off a pending
 * deletion. A tap sends the reference code to Tracker, and the answer either starts AppInit again
 * or gives the button back for another try.
 */
#include "app/screens/DeletedUserView.h"

#include "app/backend/Tracker.h"
#include "app/startup/AppInit.h"
#include "app/state/GameState.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// Polled on each update, so a change in GameState swaps the two containers without any event.
void DeletedUserView::Update() {
    _deletedContainer->SetActive(GameState::IsDeletedUser());
    _pendingDeletionContainer->SetActive(!GameState::IsDeletedUser());
    _referenceCodeText->SetText(GameState::DeletionReferenceCode());
}

void DeletedUserView::OnCancelTapped() {
    Log::Info("CancelTapped");
    const std::string reference = GameState::DeletionReferenceCode();
    // With no code there is nothing to cancel, so the tap logs in again instead.
    if (reference.empty()) {
        return Tracker::Instance().Login();
    }
    // Stays off until the answer comes, so one request runs at a time; only a refusal turns it on
    // again.
    _cancelButton->SetInteractable(false);
    _errorText->SetActive(false);
    Tracker::Instance().CancelDeletion(reference, Bind(this, &DeletedUserView::OnCancelAnswered));
}

void DeletedUserView::OnCancelAnswered(bool cancelled) {
    if (cancelled) {
        return FindObjectOfType<AppInit>()->Start();
    }
    _errorText->SetActive(true);
    _cancelButton->SetInteractable(true);
}

DESCRIBE(DeletedUserView) {
    FIELD(_deletedContainer);
    FIELD(_pendingDeletionContainer);
    FIELD(_referenceCodeText);
    FIELD(_errorText);
    FIELD(_cancelButton);
    HANDLER(OnCancelTapped);
}

} // namespace velmora
