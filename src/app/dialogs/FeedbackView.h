#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class InputField;

/// Asks for a few words after a rating, and hands them to its caller; the back key hands over nothing.
class FeedbackView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(FeedbackView, Component)
public:
    static void Present(Action<std::string> completionHandler);

    void Next();
    void Submit(const std::string& feedback);
    void Invoke() override { Submit(""); }

    Action<std::string> CompletionHandler;

private:
    Ref<InputField> feedbackField;
};

/// Asks whether to rate the app in its store.
class RateThisAppView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(RateThisAppView, Component)
public:
    static void Present(Action<bool> completionHandler);

    void Now() { Answer(true); }
    void Later() { Answer(false); }
    void Invoke() override { Later(); }

    Action<bool> CompletionHandler;

private:
    void Answer(bool now);
};

} // namespace velmora
