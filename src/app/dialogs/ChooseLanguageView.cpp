/*
 * Lets the player pick a language and applies it at once. Present fills in the checkmark of the
 * current language; a button press stores the new code, refreshes the visible texts and closes the
 * dialog together with the pause and settings views. The position in kCodes links code, button
 * number and checkmark.
 */
#include "app/dialogs/ChooseLanguageView.h"

#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerSettings.h"
#include "game/dialogs/PauseViewController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/LocalizableText.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

// The order is fixed by the dialog: a code's index plus one is its button's number, so a new
// language goes at the end, with a checkmark at the same place.
constexpr std::array<std::string_view, 10> kCodes{"en",    "de",      "es", "fr", "it",
                                                  "pt_br", "zh_hans", "ja", "ko", "zh_hant"};

template <class View>
void DestroyView() {
    if (const Ref<View> view = ViewManager::Main()->GetViewComponent<View>()) {
        Destroy(view->GetGameObject());
    }
}

} // namespace

void ChooseLanguageView::Present() {
    BasicDialogViewController<ChooseLanguageView>::Present("app/Dialogs/ChooseLanguageDialog",
                                                           [](Ref<ChooseLanguageView> view) { view->Refresh(); });
}

int ChooseLanguageView::ConvertLanguageCodeToNum(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    // "de" at index 1 gives 2. An unknown code gives 1, which is English.
    return found == kCodes.end() ? 1 : static_cast<int>(found - kCodes.begin()) + 1;
}

std::string ChooseLanguageView::ConvertNumToLanguageCode(int number) {
    // The way back: 2 gives "de", while a number outside the list, such as 0 or 11, gives "en".
    return std::string(kCodes[number >= 1 && number <= std::ssize(kCodes) ? number - 1 : 0]);
}

void ChooseLanguageView::Refresh() {
    const int chosen = ConvertLanguageCodeToNum(LocalizationManager::Instance().LanguageCode());
    for (int i = 0; i < std::ssize(languageCheckmarks); ++i) {
        languageCheckmarks[i]->SetActive(i + 1 == chosen);
    }
}

void ChooseLanguageView::PressedButton(int number) {
    // Set first, because Refresh reads the current code back from LocalizationManager.
    SetLanguage(number);
    Refresh();
    HideDialog();
}

void ChooseLanguageView::SetLanguage(int number) {
    UserSettings().SetLanguageCode(ConvertNumToLanguageCode(number));
    LocalizableText::RefreshAll();
    // Outside a puzzle there may be no controller or view, and then only the general texts are
    // refreshed.
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        if (const Ref<PuzzleView> view = screen->GetPuzzleView()) {
            view->UpdateLanguage();
        }
    }
}

void ChooseLanguageView::HideDialog() {
    // A view that is not open is skipped.
    DestroyView<PauseView>();
    DestroyView<SettingsView>();
    DialogUtil::FadeOutAndHide(this);
    DialogUnderlay::RecheckLater();
}

DESCRIBE(ChooseLanguageView) {
    FIELD(languageCheckmarks);
    HANDLER(PressedButton);
}

} // namespace velmora
