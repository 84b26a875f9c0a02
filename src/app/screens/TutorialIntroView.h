#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

/// The two pages that welcome a new player. Each may have another form for players of the second room order.
class TutorialIntroView : public Component {
    DESCRIBED(TutorialIntroView, Component)

public:
    /// Shows the first page.
    void Refresh() { ShowOnly(_step1, _step1Alternate); }
    void AdvanceStep() { ShowOnly(_step2, _step2Alternate); }

private:
    void ShowOnly(const Ref<GameObject>& step, const Ref<GameObject>& alternate);

    Ref<GameObject> _step1;
    Ref<GameObject> _step2;
    Ref<GameObject> _step1Alternate;
    Ref<GameObject> _step2Alternate;
};

/// Shows the same pages as a dialog, with the puzzle paused meanwhile.
class TutorialIntroViewController : public PresentedViewController {
public:
    TutorialIntroViewController() : PresentedViewController("tutorial/TutorialIntroDialog") {}

    void Present() { ViewPresentationManager::Instance().PushUnique<TutorialIntroViewController>(ShowStep()); }

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }
};

} // namespace velmora
