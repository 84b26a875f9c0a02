#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Button;
class FontController;
class InputField;

/// The sweepstakes' rules, fetched from the backend and shown as rich text; and, in its other mode, a winner's claim:
/// the instructions with their deadline and the form that sends the e-mail address, or changes it once sent.
class SweepstakesRulesView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesRulesView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesRulesDialog";
    static constexpr const char* kNetworkErrorKey = "TEAM:NETWORK_ERROR";

    static void PresentRules();
    static void PresentClaim();
    static std::string ConvertHtml(std::string_view html);

    void ConfigureRules(const std::string& html);
    void ConfigureClaim();
    void OnRulesTapped();
    void OnClaimTapped();
    void OnSubmitTapped();
    void OnUpdateTapped();
    void OnEmailValueChanged();
    void OnEmailUpdateValueChanged();
    void OnCloseTapped();
    void Invoke() override { OnCloseTapped(); }

private:
    void BuildClaim();
    void ShowClaim();
    void Submit(const Ref<InputField>& field, const Ref<Button>& button);
    /// Asks the backend for the rules, and keeps them as the dialog shows them; empty when none came.
    Routine FetchRules();
    Routine SwitchToRules();

    Ref<FontController> _rulesText;
    Ref<GameObject> _rulesHeaderContainer;
    Ref<GameObject> _claimHeaderContainer;
    Ref<GameObject> _claimInfoButtonContainer;
    Color _redColor{0.94f, 0.35f, 0.29f, 1};
    Ref<GameObject> _claimEmailContainer;
    Ref<InputField> _emailInputField;
    Ref<Button> _emailSubmitButton;
    Ref<GameObject> _claimConfirmContainer;
    Ref<InputField> _emailUpdateInputField;
    Ref<Button> _emailUpdateSubmitButton;
    std::string _rules;
    std::string _claim;
    bool _hiding = false;
};

} // namespace velmora
