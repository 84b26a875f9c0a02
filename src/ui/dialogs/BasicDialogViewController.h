#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

/// Presents one dialog or popup, once. The presentation stack and then the view keep it alive, so nobody else has to.
/// When the template is missing or setting the view up throws, the failure is logged and the stack moves on.
class PresentedViewController : public Object, public IViewDismissSubscriber {
public:
    /// Does nothing until the view exists.
    void Dismiss();
    /// From its presentation until it is dismissed, or its view fails to load.
    bool IsWaitingOrShown();
    void OnViewDismiss(Ref<GameObject> view) final;

protected:
    explicit PresentedViewController(std::string prefabName) : _prefabName(std::move(prefabName)) {}

    /// As the entry comes to the top of the stack, before the view is made.
    virtual void BeforeShow() {}
    /// Sets the view up and gives it the back key. It is active, and is shown afterwards.
    virtual void Configure(const Ref<GameObject>& root) = 0;
    virtual void OnDismissed() {}
    virtual void OnFailed() = 0;

    /// The entry to push onto the presentation stack.
    Action<> ShowStep() { return BindOwning(this, &PresentedViewController::ShowView); }
    /// Takes the entry out again, destroying a view that is still loading.
    void CancelLoad();
    bool IsLoading() const { return _load.IsLoading(); }
    static void WireBackButton(const Ref<GameObject>& root, const Ref<IAndroidBackButtonCallbackHandler>& handler);

    const std::string _prefabName;
    Ref<ViewRole> _role;

private:
    void ShowView();
    void OnCreated(Ref<ViewRole> role);
    void RemoveShowStep();

    ViewLoadRequest _load;
};

namespace detail {

void NotePopup(const std::type_info& view, std::string_view step, const std::string& prefabName);
void ReportMissingView(bool isPopup, const std::string& prefabName);

template <class T, bool kIsPopup>
class BasicViewController final : public PresentedViewController {
public:
    using Handler = Action<Ref<T>>;

    static Ptr<BasicViewController> Present(const std::string& prefabName, Handler configHandler = {},
                                            Handler dismissHandler = {}) {
        const auto controller = New<BasicViewController>(prefabName, configHandler, dismissHandler);
        controller->Note("Present");
        ViewPresentationManager::Instance().Push(controller->ShowStep());
        return controller;
    }

    /// Dropped while another view of this type, presented this way, is waiting or shown.
    static void PresentUnique(const std::string& prefabName, Handler configHandler = {}, Handler dismissHandler = {}) {
        const auto controller = New<BasicViewController>(prefabName, configHandler, dismissHandler);
        controller->Note("PresentUnique");
        ViewPresentationManager::Instance().PushUnique<T>(controller->ShowStep());
    }

    /// The usual dismiss handler: the view's own OnViewDismiss(), when it loaded, and then `then`.
    static Handler ViewDismissThen(Action<> then = {}) {
        return [then](Ref<T> view) {
            if (view) {
                view->OnViewDismiss();
            }
            then.InvokeIfSet();
        };
    }

    BasicViewController(const std::string& prefabName, Handler configHandler, Handler dismissHandler)
        : PresentedViewController(prefabName), _configHandler(configHandler), _dismissHandler(dismissHandler) {}

private:
    void Configure(const Ref<GameObject>& root) override {
        Note("ShowView");
        _view = root->GetComponent<T>();
        // Dropped here, since it often holds a controller that holds this one.
        const Handler configure = std::exchange(_configHandler, {});
        if (_view || kIsPopup) {
            configure.InvokeIfSet(_view);
        }
        WireBackButton(root, _view.template As<IAndroidBackButtonCallbackHandler>());
    }

    void OnDismissed() override { std::exchange(_dismissHandler, {}).InvokeIfSet(_view); }

    void OnFailed() override {
        _configHandler = _dismissHandler = {};
        ReportMissingView(kIsPopup, _prefabName);
    }

    void Note(std::string_view step) const {
        if (kIsPopup) {
            NotePopup(typeid(T), step, _prefabName);
        }
    }

    Ref<T> _view;
    Handler _configHandler;
    Handler _dismissHandler;
};

} // namespace detail

/// Presents a template whose root has a Dialog and the feature's view T, with no controller class of the feature's:
///
///     BasicDialogViewController<GiftView>::Present(path, [gift](Ref<GiftView> view) { view->Configure(gift); });
///
/// The back key hides the dialog, unless T is an IAndroidBackButtonCallbackHandler.
template <class T>
using BasicDialogViewController = detail::BasicViewController<T, false>;

/// The same for a Popup.
template <class T>
using BasicPopupViewController = detail::BasicViewController<T, true>;

} // namespace velmora
