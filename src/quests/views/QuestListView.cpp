/*
 * Fills a dialog with the player's quests and keeps it in step with them. Configure clears the
 * contents, builds them through OnQuestsUpdated and then sorts them. While the view is enabled,
 * QuestManager's signal runs OnQuestsUpdated again, which compares what is shown with what should
 * be: rows and containers without a quest are destroyed, new ones are made, and the rest stay
 * untouched. Apart from that, a coroutine begun in Start keeps the footer and the rows' timers
 * running.
 */
#include "quests/views/QuestListView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/Gates.h"
#include "config/player/PlayerAccount.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/QuestQueries.h"
#include "quests/views/QuestMultiPartContainerView.h"
#include "quests/views/QuestRowView.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

/// The rows that stand for single quests, not the pages of a chain.
std::vector<Ref<QuestRowView>> SingleRows(const Ref<GameObject>& contents) {
    // Only direct children are looked at, and a row counts only if its ChainId is 0. Configure of
    // the row sets that field, so a row has to be configured before it is sorted or compared.
    std::vector<Ref<QuestRowView>> rows;
    for (const Ref<Transform>& child : contents->GetTransform()->Children()) {
        if (const Ref<QuestRowView> row = child->GetGameObject()->GetComponent<QuestRowView>();
            row && row->ChainId == 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<Ref<QuestMultiPartContainerView>> ChainContainers(const Ref<GameObject>& contents) {
    std::vector<Ref<QuestMultiPartContainerView>> containers;
    for (const Ref<Transform>& child : contents->GetTransform()->Children()) {
        if (const auto container = child->GetGameObject()->GetComponent<QuestMultiPartContainerView>()) {
            containers.push_back(container);
        }
    }
    return containers;
}

/// A gem purchase's description breaks its line in the first layouts, and needs the tall row.
const char* RowTemplateFor(const Quest& quest) {
    return quest.Type == "BuyGems" && int(Gates::Mode()) <= int(PortraitMode::V1) ? QuestRowView::kTallTemplatePath
                                                                                  : QuestRowView::kTemplatePath;
}

} // namespace

void QuestListView::CreateAndShow() {
    BasicDialogViewController<QuestListView>::Present(kTemplatePath,
                                                      [](Ref<QuestListView> view) { view->Configure(); });
}

void QuestListView::Configure() {
    if (!_contents) {
        return;
    }
    // Clearing comes first, because OnQuestsUpdated would match rows still there by their Id and
    // keep them instead of making them anew. Sorting happens only here: a later update adds and
    // removes rows but does not reorder them.
    DestroyAllChildren(_contents, true);
    OnQuestsUpdated();
    SortRows();
    SetActiveIfNotNull(_infoButtonContainer, UserAccount().IsNewPuzzleEngineAndEconomy());
}

void QuestListView::OnEnable() {
    // OnDisable removes the same binding, so the two have to name the same method.
    QuestManager::QuestsUpdated() += Bind(this, &QuestListView::OnQuestsUpdated);
}

void QuestListView::OnDisable() {
    QuestManager::QuestsUpdated() -= Bind(this, &QuestListView::OnQuestsUpdated);
}

void QuestListView::Start() {
    StartCoroutine(UpdateFooter());
}

void QuestListView::OnQuestsUpdated() {
    const QuestList quests = PlayerQuests::VisibleActiveQuests();
    // With nothing to show, the dialog fades out and its rows are left as they are, so they do not
    // vanish before it does.
    if (quests.empty()) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    QuestList singles;
    // A ChainId of 0 marks a quest that stands alone. The map is ordered by its key, so new
    // containers are made in rising order of ChainId.
    std::map<int, QuestList> chains;
    for (const Ptr<Quest>& quest : quests) {
        if (quest->ChainId == 0) {
            singles.push_back(quest);
        } else {
            chains[quest->ChainId].push_back(quest);
        }
    }
    UpdateSingleRows(singles);
    if (chains.empty()) {
        return;
    }
    // A chain shows its steps to come and its steps done too.
    for (const Ptr<Quest>& pending : PlayerQuests::PendingQuests()) {
        chains[pending->ChainId].push_back(pending);
    }
    for (const Ptr<Quest>& ended : PlayerQuests::StandardQuestHistory()) {
        // An ended quest joins only a chain that is already in the map. Looking it up with find
        // instead of operator[] keeps a chain whose steps have all ended from getting a container.
        if (const auto chain = chains.find(ended->ChainId); chain != chains.end()) {
            chain->second.push_back(ended);
        }
    }
    UpdateChainRows(chains);
}

void QuestListView::UpdateSingleRows(const QuestList& quests) {
    if (!_contents) {
        return;
    }
    // The list is taken once, before anything is destroyed. That does no harm below, since a
    // destroyed row's Id matches none of the quests. With rows A and B and quests B and C, A is
    // destroyed, B stays as it is and C is made.
    const std::vector<Ref<QuestRowView>> rows = SingleRows(_contents);
    for (const Ref<QuestRowView>& row : rows) {
        if (std::ranges::none_of(quests, [&](const Ptr<Quest>& quest) { return quest->Id == row->QuestId; })) {
            Destroy(row->GetGameObject());
        }
    }
    for (const Ptr<Quest>& quest : quests) {
        if (std::ranges::none_of(rows,
                                 [&](const Ref<QuestRowView>& row) { return row && row->QuestId == quest->Id; })) {
            QuestRowView::CreateInContainer(RowTemplateFor(*quest), quest, _contents, nullptr);
            // Counted only after the row is made: its Configure shows the tag for new quests while
            // ViewCount is 0, so counting first would hide the tag from the start.
            ++quest->ViewCount;
        }
    }
}

void QuestListView::UpdateChainRows(const std::map<int, QuestList>& chains) {
    const std::vector<Ref<QuestMultiPartContainerView>> containers = ChainContainers(_contents);
    for (const Ref<QuestMultiPartContainerView>& container : containers) {
        if (!chains.contains(container->ChainId)) {
            Destroy(container->GetGameObject());
        }
    }
    for (const auto& [chainId, quests] : chains) {
        // A chain is matched by its ChainId alone, so a container that is already shown keeps the
        // pages it was made with.
        const bool shown = std::ranges::any_of(
            containers, [&](const auto& container) { return container && container->ChainId == chainId; });
        if (shown) {
            continue;
        }
        QuestMultiPartContainerView::CreateInContainer(quests, _contents);
        // As with single rows, the count goes up after the pages have read it. It goes up for
        // every step of the chain, also for pages the player has not turned to.
        for (const Ptr<Quest>& quest : quests) {
            ++quest->ViewCount;
        }
    }
}

// Only single rows are sorted: a chain's container keeps its pages in the order of their steps.
void QuestListView::SortRows() {
    // Configure has checked _contents before it calls this.
    std::vector<Ref<QuestRowView>> rows = SingleRows(_contents);
    const auto complete = [](const Ref<QuestRowView>& row) {
        const Ptr<Quest> quest = row->Quest();
        return quest && quest->Complete();
    };
    // Rows without a QuestId go last, complete quests go first, and the stable sort keeps the
    // order within each group. Open A, complete B, C without an Id and complete D become B, D, A,
    // C. A row whose quest is no longer found counts as not complete.
    std::ranges::stable_sort(rows, [&](const Ref<QuestRowView>& a, const Ref<QuestRowView>& b) {
        if (a->QuestId.empty() != b->QuestId.empty()) {
            return b->QuestId.empty();
        }
        return complete(a) && !complete(b);
    });
    // Counting from 0 puts the single rows ahead of the chains' containers, which share the same
    // parent.
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i]->GetTransform()->SetSiblingIndex(i);
    }
}

Routine QuestListView::UpdateFooter() {
    while (_footer) {
        const int64_t remaining = PlayerQuests::NextQuestUpdateTime() - TimeUtils::ServerTimeNow();
        // The countdown shows either here or on the rows, never on both. It also hides once the
        // time has run out.
        const bool shown = remaining >= 1 && !QuestManager::ShowQuestRowTimer;
        _footer->SetActive(shown);
        if (shown) {
            SetTextIfNotNull(_timerText, Localize("QUEST_LIST_DIALOG:REFRESH_TIMER",
                                                  TimeUtils::FormatTwoDigitDHMSString(remaining)));
        }
        if (_contents) {
            // Unlike SingleRows, this reaches the pages inside the chains' containers too. It runs
            // also when the flag is off, so that the rows hide their timers.
            for (const Ref<QuestRowView>& row : _contents->GetComponentsInChildren<QuestRowView>()) {
                row->UpdateTimer(QuestManager::ShowQuestRowTimer);
            }
        }
        // The wait is well under a second, so the countdown does not skip seconds. The loop ends
        // once the footer is gone.
        co_yield WaitForSeconds(kFooterSeconds);
    }
}

void QuestListView::OnInfoTapped() {
    BasicDialogViewController<Dialog>::Present(kInfoTemplatePath);
}

void QuestListView::ScrollToFirstUnclaimed() {
    const QuestList quests = PlayerQuests::VisibleActiveQuests();
    // First in the order of the player's quests, which need not be the order of the rows on
    // screen.
    const auto unclaimed =
        std::ranges::find_if(quests, [](const Ptr<Quest>& quest) { return quest->Complete() && !quest->Claimed; });
    if (unclaimed == quests.end() || !_contents) {
        return;
    }
    for (const Ref<Transform>& child : _contents->GetTransform()->Children()) {
        const Ref<GameObject> object = child->GetGameObject();
        const Ref<QuestRowView> row = object->GetComponent<QuestRowView>();
        const Ref<QuestMultiPartContainerView> chain = object->GetComponent<QuestMultiPartContainerView>();
        // A chain's step is found through its container, since only direct children are searched.
        // The container is scrolled into view, but its page is not turned here.
        const bool found = (*unclaimed)->ChainId > 0 ? chain && chain->ChainId == (*unclaimed)->ChainId
                                                     : row && row->QuestId == (*unclaimed)->Id;
        if (found) {
            ScrollToRect(object->GetComponent<RectTransform>());
            return;
        }
    }
}

void QuestListView::ScrollToRect(const Ref<RectTransform>& rect) {
    const Ref<RectTransform> contents = _contents ? _contents->GetComponent<RectTransform>() : nullptr;
    if (!rect || !contents || !_scrollRect) {
        return;
    }
    // Rows made in this frame may not have been laid out yet, and the positions read below would
    // be stale.
    Canvas::ForceUpdateCanvases();
    const Ref<Transform> scroll = _scrollRect->GetTransform();
    // Both points are taken in the scroll view's space, so the present scroll offset cancels out.
    // Contents at y 100 and a row at y -250 give 350; scrolled on by 50 they are at 150 and -200,
    // which gives 350 again.
    const Vec3 contentsAt = scroll->InverseTransformPoint(contents->GetTransform()->Position());
    const Vec3 rectAt = scroll->InverseTransformPoint(rect->GetTransform()->Position());
    contents->SetAnchoredPosition({contentsAt.x - rectAt.x, contentsAt.y - rectAt.y});
}

DESCRIBE(QuestListView) {
    FIELD(_scrollRect);
    FIELD(_contents);
    FIELD(_footer);
    FIELD(_timerText);
    FIELD(_infoButtonContainer);
    HANDLER(OnInfoTapped);
}

} // namespace velmora
