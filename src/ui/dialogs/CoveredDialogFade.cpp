/*
 * Works out in each update whether a later sibling is a shown dialog, and moves _alpha towards 0
 * or 1 accordingly. Restyle multiplies that into the paint state, so the view stays active while
 * it is out of sight.
 */
#include "ui/dialogs/CoveredDialogFade.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

namespace {

/// As quick as a view's own fade, so that the dialog below is gone by the time the one above has popped up.
constexpr float kFadeSeconds = 0.12f;

// Each state before ViewStateHiding counts, so a dialog covers those below while it is still
// coming in.
bool StandsShown(const GameObject& view) {
    if (!view.ActiveInHierarchy()) {
        return false;
    }
    const Ref<Dialog> dialog = view.GetComponent<Dialog>();
    return dialog && dialog->hidesDialogsBelow && dialog->DialogViewState() < ViewState::ViewStateHiding;
}

} // namespace

bool CoveredDialogFade::IsCovered() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent) {
        return false;
    }
    const std::vector<Ptr<GameObject>>& views = parent->GetGameObject()->ChildObjects();
    const auto own = std::ranges::find(views, GetGameObject(), [](const Ptr<GameObject>& view) { return view.Get(); });
    // The test against end() comes first, as std::next may not step past it.
    return own != views.end() &&
           std::any_of(std::next(own), views.end(), [](const Ptr<GameObject>& view) { return StandsShown(*view); });
}

void CoveredDialogFade::Restyle(PaintState& state) const {
    state.alpha *= _alpha;
}

void CoveredDialogFade::OnEnable() {
    // Set outright, so a dialog enabled under another one never flashes up.
    _alpha = IsCovered() ? 0 : 1;
}

void CoveredDialogFade::Update() {
    // A frame of 0.03 seconds moves the alpha by 0.03 / 0.12 = 0.25, so a whole fade takes four.
    // Unscaled time keeps it going while the game's time is stopped.
    _alpha = MoveTowards(_alpha, IsCovered() ? 0 : 1, Time::UnscaledDeltaTime() / kFadeSeconds);
}

DESCRIBE(CoveredDialogFade) {}

} // namespace velmora
