/*
 * Presents the season pass's dialogs, which share one view class and differ by template. Present
 * looks up the template for the requested type and hands the arguments to Configure, which fills
 * in whichever parts the template has and starts the countdown if there is a timer. The dialog
 * ends through ActionButtonPressed or HideDialog, the latter also called when the countdown runs
 * out. Both share the _closed flag, so one dialog runs at most one of its two callbacks.
 */
#include "seasonpass/views/SeasonPassGenericView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/Theme.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/RewardListView.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassTheme.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using ViewType = SeasonPassGenericView::ViewType;
using SeasonPassEvent::RewardType;

// Ties a view type to its template and to the image size passed on to the thumbnail loader.
struct Kind {
    ViewType type;
    const char* templatePath;
    bool smallImages;
};

// A view type needs a row here to be presentable: Present returns without a dialog, and without
// calling either callback, for a type it does not find.
constexpr Kind kKinds[] = {
    {ViewType::ComingSoon, "events/seasonpass/SeasonPassComingSoonDialog", false},
    {ViewType::Available, "events/seasonpass/SeasonPassIntroDialog", false},
    {ViewType::Info, "events/seasonpass/SeasonPassInfoDialog", true},
    {ViewType::PremiumItemInfo, "events/seasonpass/SeasonPassPremiumItemInfoDialog", true},
    {ViewType::Over, "events/seasonpass/SeasonPassExpiredDialog", false},
};

// Null both when the app has no context yet and when the id is unknown; Configure then hides the
// single-piece container.
Ptr<DIYItemMessage> FurnitureOf(int64_t id) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return nullptr;
    }
    const auto found = context->diyItems.find(id);
    return found != context->diyItems.end() ? found->second : nullptr;
}

} // namespace

void SeasonPassGenericView::Present(ViewType viewType, const Ptr<SeasonPassEventMessage>& seasonPassEvent,
                                    Action<> actionCallback, const std::string& actionButtonText,
                                    Action<> dismissCallback, bool showCloseButton, bool hideUnderlayImmediately,
                                    int64_t diyItemIdSingle) {
    const auto kind = std::ranges::find(kKinds, viewType, &Kind::type);
    if (kind == std::end(kKinds) || !seasonPassEvent) {
        return;
    }
    const bool small = kind->smallImages;
    // Everything is captured by value, so the message, the texts and the callbacks stay valid
    // however late the view is handed over.
    BasicDialogViewController<SeasonPassGenericView>::Present(kind->templatePath, [=](Ref<SeasonPassGenericView> view) {
        view->Configure(viewType, seasonPassEvent, actionCallback, actionButtonText, dismissCallback, showCloseButton,
                        hideUnderlayImmediately, small, diyItemIdSingle);
    });
}

// Needs a season that is not null, as it is dereferenced right away; Present has checked that.
void SeasonPassGenericView::Configure(ViewType viewType, const Ptr<SeasonPassEventMessage>& seasonPassEvent,
                                      Action<> actionCallback, const std::string& actionButtonText,
                                      Action<> dismissCallback, bool showCloseButton, bool hideUnderlayImmediately,
                                      bool smallImage, int64_t diyItemIdSingle) {
    _viewType = viewType;
    _seasonPassEvent = seasonPassEvent;
    _actionCallback = std::move(actionCallback);
    _dismissCallback = std::move(dismissCallback);
    _hideUnderlayImmediately = hideUnderlayImmediately;
    SeasonPassEventMessage& event = *seasonPassEvent;
    ApplyThemeIfNotNull(_themedObject, SeasonPassThemes::GetTheme(SeasonPassEvent::IsDeluxe(event)
                                                                      ? SeasonPassThemeType::DeluxeSeason
                                                                      : SeasonPassThemeType::PremiumSeason));
    // Stopped before a new countdown starts, so configuring the same view again does not leave two
    // of them writing to one label.
    StopAllCoroutines();
    SetActiveIfNotNull(_closeButtonContainer, showCloseButton);
    SetTextIfNotNull(_eventNameText, SeasonPassEvent::Name(event));
    SetTextIfNotNull(_overText, Localize("SEASON_PASS:OVER_BODY", SeasonPassEvent::Name(event)));
    // An empty description leaves the template's own text in place.
    if (const std::string description = SeasonPassEvent::Description(event); !description.empty()) {
        SetTextIfNotNull(_eventDescriptionText, description);
    }
    if (_timerText) {
        StartCoroutine(Countdown());
    }
    SetActiveIfNotNull(_gemRewardContainers, SeasonPassEvent::HasGemReward(event, RewardType::Premium));
    const std::vector<SeasonPassEvent::DIYRewardInfo> furniture =
        SeasonPassEvent::GetAllDIYRewardInfo(event, true, false);
    // Picks one of three layouts. A given id wins: id 42 shows that piece alone, even if the
    // season gives several. With id 0, a season of one piece shows that piece, and a season of
    // exactly kMultipleFurniture pieces shows them together. Any other number falls through to the
    // final premium reward below.
    const bool single = diyItemIdSingle >= 1 || furniture.size() == 1;
    Ptr<DIYItemMessage> piece;
    if (single) {
        piece = diyItemIdSingle >= 1 ? FurnitureOf(diyItemIdSingle) : furniture.front().diyItem;
    }
    SetActiveIfNotNull(_diyRewardContainerSingle, piece != nullptr);
    for (const Ref<Image>& image : _diyRewardImagesSingle) {
        RewardedFurniture::LoadFirstThumbailIntoImage(piece, image, smallImage);
    }
    const bool multiple = diyItemIdSingle < 1 && furniture.size() == kMultipleFurniture;
    SetActiveIfNotNull(_diyRewardContainerMultiple, multiple);
    // The loop does nothing unless the multiple layout was chosen. It runs over the template's
    // images, not the pieces, so an image without a piece is hidden and a piece without an image
    // is left out.
    for (size_t k = 0; multiple && k < _diyRewardImagesMultiple.size(); ++k) {
        const Ref<Image>& image = _diyRewardImagesMultiple[k];
        const bool has = k < furniture.size();
        SetActiveIfNotNull(image ? Ref<GameObject>(image->GetGameObject()) : Ref<GameObject>(), has);
        if (has) {
            RewardedFurniture::LoadFirstThumbailIntoImage(furniture[k].diyItem, image, smallImage);
        }
    }
    ApplyPuzzleEngineTheme(_boostsThemedObject, _newPuzzleEngineBoostsTheme, _oldPuzzleEngineBoostsTheme);
    // Depends on the layout chosen, not on whether a picture was found: an id that matches no
    // furniture still counts as single, so neither the piece nor the final reward appears.
    const Ptr<LevelRewardMessage> final =
        single || multiple ? nullptr : SeasonPassEvent::GetFinalReward(event, RewardType::Premium);
    SetActiveIfNotNull(_finalPremiumRewardContainer, final != nullptr);
    if (final && _finalPremiumRewardList) {
        _finalPremiumRewardList->Config(final->items);
    }
    // An empty text keeps the label the template came with.
    if (!actionButtonText.empty()) {
        SetTextIfNotNull(_actionButtonText, actionButtonText);
    }
    SetActiveIfNotNull(_nowTextContainer, Locate<LocalizationManager>().IsEnglish());
}

// Counts to the season's start in the coming-soon dialog and to its end in the others. The
// remainder is taken afresh from the server's time each turn, so late wake-ups do not add up.
Routine SeasonPassGenericView::Countdown() {
    while (true) {
        const int64_t until = _viewType == ViewType::ComingSoon ? SeasonPassEvent::StartTime(*_seasonPassEvent)
                                                                : SeasonPassEvent::EndTime(*_seasonPassEvent);
        const int64_t remaining = until - TimeUtils::ServerTimeNow();
        // Zero is still displayed: with a target of 1000, time 1000 shows 0 and time 1001 gives -1
        // and closes the dialog. The dialog for a finished season is exempt, as its end has
        // normally passed when it opens and it would close at once.
        if (remaining < 0) {
            if (_viewType != ViewType::Over) {
                HideDialog();
            }
            co_return;
        }
        SetTextIfNotNull(_timerText, TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
}

void SeasonPassGenericView::ActionButtonPressed() {
    // Sets the flag and tests its old value in one step, so a double tap, or a tap after the
    // dialog was dismissed, does nothing.
    if (std::exchange(_closed, true)) {
        return;
    }
    StopAllCoroutines();
    // The callback is moved out of the member before it runs, so the view no longer holds it or
    // what it captured. It runs before the fade begins.
    std::exchange(_actionCallback, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
    if (_hideUnderlayImmediately) {
        DialogUnderlay::HideImmediately();
    }
}

// Also the path taken when the countdown ends, so running out of time calls the dismiss callback
// just as the close button does.
void SeasonPassGenericView::HideDialog() {
    if (std::exchange(_closed, true)) {
        return;
    }
    StopAllCoroutines();
    std::exchange(_dismissCallback, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
    if (_hideUnderlayImmediately) {
        DialogUnderlay::HideImmediately();
    }
}

// Acts as a dismissal when a close button is visible; without one the action is the dialog's only
// way out, so it is taken instead.
void SeasonPassGenericView::Invoke() {
    if (_closeButtonContainer && _closeButtonContainer->ActiveInHierarchy()) {
        HideDialog();
    } else {
        ActionButtonPressed();
    }
}

DESCRIBE(SeasonPassGenericView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_closeButtonContainer);
    OPTIONAL_FIELD(_eventNameText);
    OPTIONAL_FIELD(_eventDescriptionText);
    OPTIONAL_FIELD(_overText);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_nowTextContainer);
    OPTIONAL_FIELD(_gemRewardContainers);
    OPTIONAL_FIELD(_diyRewardContainerSingle);
    OPTIONAL_FIELD(_diyRewardImagesSingle);
    OPTIONAL_FIELD(_diyRewardContainerMultiple);
    OPTIONAL_FIELD(_diyRewardImagesMultiple);
    OPTIONAL_FIELD(_boostsThemedObject);
    OPTIONAL_FIELD(_newPuzzleEngineBoostsTheme);
    OPTIONAL_FIELD(_oldPuzzleEngineBoostsTheme);
    OPTIONAL_FIELD(_finalPremiumRewardContainer);
    OPTIONAL_FIELD(_finalPremiumRewardList);
    OPTIONAL_FIELD(_actionButtonText);
    HANDLER(ActionButtonPressed);
    HANDLER(HideDialog);
}

} // namespace velmora
