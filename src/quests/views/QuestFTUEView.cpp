/*
 * Runs the quests' introduction on the home: a note that points at the quests' icon while the icon
 * is spotlit. One note is held for the whole program, loaded on first need and then switched on
 * and off. The tutorial step checks its conditions, lights the icon, raises the note and leaves
 * only the icon enabled, and a tap on the note is passed to the icon, which ends the introduction.
 */
#include "quests/views/QuestFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "quests/PlayerQuests.h"
#include "quests/views/QuestHUDIconView.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

struct Made {
    Ref<QuestFTUEView> view;
};

Global<Made> made;

} // namespace

Ref<QuestFTUEView> QuestFTUEView::GetQuestFTUE() {
    // Loads only when no note is held and the home's HUD is there, so callers must expect null.
    if (const Ref<HUDView> hud = HUDView::AtHome(); !made->view && hud) {
        made->view = hud->LoadHUDPrefab<QuestFTUEView>(kTemplatePath);
    }
    return made->view;
}

void QuestFTUEView::ShowQuestFTUE(bool show) {
    // Taking the note down uses only what is already held, so hiding never loads a note.
    const Ref<QuestFTUEView> view = show ? GetQuestFTUE() : made->view;
    if (!view) {
        return;
    }
    view->GetGameObject()->SetActive(show);
    if (const Ref<QuestHUDIconView> icon = QuestHUDIconView::Current(); show && icon && view->_pointer) {
        view->_pointer->SetTargetTransform(icon->GetTransform());
    }
}

bool QuestFTUEView::IsQuestFTUEActive() {
    const Ref<QuestFTUEView> view = made->view;
    return view && view->GetGameObject()->ActiveInHierarchy();
}

bool QuestFTUEView::ShowQuestFTUEIfNeeded() {
    const Ref<QuestHUDIconView> icon = QuestHUDIconView::Current();
    const Ref<HUDView> hud = HUDView::AtHome();
    // `Refresh` stands last because it changes the icon, activating and redrawing it; it runs only
    // once every other condition has passed.
    if (!UserAccount().IsNewPuzzleEngineAndEconomy() || HasCompletedTutorial(Tutorials::Quests) || !icon ||
        !icon->HasTutorialView() || PlayerQuests::VisibleActiveQuests().empty() || !hud || !icon->Refresh(true)) {
        return false;
    }
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
    icon->SetShowTutorialView(true);
    ShowQuestFTUE(true);
    // The note may have failed to load, so the spotlight is put out again rather than left on
    // without it.
    if (!IsQuestFTUEActive()) {
        icon->SetShowTutorialView(false);
        return false;
    }
    // The note holds the rest of the home until the icon is pressed.
    hud->EnableHUDIcon(icon);
    return true;
}

void QuestFTUEView::OnTap() {
    if (const Ref<QuestHUDIconView> icon = QuestHUDIconView::Current()) {
        icon->OnTap();
    }
}

DESCRIBE(QuestFTUEView) {
    OPTIONAL_FIELD(_pointer);
    HANDLER(OnTap);
}

// The first of the features' tutorials on the home.
CONTRIBUTE(HomePopups, 100, "quests tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &QuestFTUEView::ShowQuestFTUEIfNeeded, .dialogs = 2});
CONTRIBUTE(HUDTutorials, 100, "quests", {.active = &QuestFTUEView::IsQuestFTUEActive});

} // namespace velmora
