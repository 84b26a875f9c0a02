/*
 * Shows one episode of a chapter and keeps its picture, focus mark and animator states in step
 * with VIPManager. The chapter card calls Refresh with itself and the episode's index; the cell
 * then loads the room's picture and, when it is the selected one, hands that picture back to the
 * card as its thumbnail. While a room's completion is pending, the cell holds back its change of
 * state and leaves a callback on the card, which the card's sequence calls at the right moment.
 */
#include "vip/episodes/VIPCellView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/episodes/VIPChapterCellView.h"

namespace velmora {

namespace {

constexpr char kUnlocked[] = "Unlocked";
constexpr char kAffordable[] = "Affordable";
constexpr char kConfigured[] = "Configured";
constexpr char kComplete[] = "Complete";
constexpr char kCurrent[] = "Current";

/// What names a room's picture: its own picture's name, or the room when it has none of its own.
std::string PictureName(const ExpansionMessage& room) {
    return room.roomImage.empty() ? Concat("room", room.id) : room.roomImage;
}

} // namespace

bool VIPCellView::IsSelected() const {
    return _chapterCellView && _chapterCellView->SelectedEpisodeIndex() == _episodeIndex;
}

void VIPCellView::Refresh(const Ref<VIPChapterCellView>& chapterCell, int chapterId, int episodeIndex) {
    _chapterCellView = chapterCell;
    _chapterId = chapterId;
    _episodeIndex = episodeIndex;
    SetActiveIfNotNull(_focused, IsSelected());
    const Ptr<VIPEpisodeMessage> episode = VIPManager::Instance().GetEpisode(chapterId, episodeIndex);
    const Ptr<ExpansionMessage> room = episode ? VIPMessageExtensions::GetExpansion(*episode) : nullptr;
    if (!room) {
        return;
    }
    const std::string name = PictureName(*room);
    // The picture is already here, so it is not loaded again. LoadImage still runs, because the
    // cell may have become the selected one and the card then needs its thumbnail.
    if (_cellImage && _currentRoomImage == name && _cellImage->GetSprite()) {
        LoadImage(name, _cellImage->GetSprite());
    } else if (_cellImage) {
        // The load may finish after the cell is gone, so the callback holds a reference that it
        // checks before use.
        const Ref<VIPCellView> self = this;
        RoomPicture::Load({_cellImage}, room, [self, name] {
            if (self && self->_cellImage) {
                self->LoadImage(name, self->_cellImage->GetSprite());
            }
        });
    }
    SetupAnimator();
}

void VIPCellView::LoadImage(const std::string& imageName, Ptr<Sprite> image) {
    // The name is noted even when the generic picture stands in, so the next Refresh for this room
    // finds a sprite and does not load again.
    _currentRoomImage = imageName;
    if (!image) {
        image = Assets::Load<Sprite>(kGenericImageName);
    }
    if (_cellImage) {
        _cellImage->SetSprite(image);
    }
    // IsSelected is true only with a chapter card set, so the card needs no check of its own.
    if (IsSelected()) {
        _chapterCellView->SetThumbnail(image);
    }
}

void VIPCellView::SetBool(const char* name, bool value) {
    if (_adapter) {
        _adapter->SetBool(name, value);
    }
}

void VIPCellView::SetupAnimator() {
    VIPManager& vip = VIPManager::Instance();
    const Ptr<VIPEpisodeMessage> episode = vip.GetEpisode(_chapterId, _episodeIndex);
    if (!episode) {
        return;
    }
    SetBool(kUnlocked, VIPMessageExtensions::IsUnlocked(*episode));
    SetBool(kAffordable, VIPMessageExtensions::CanUnlock(*episode));
    SetBool(kConfigured, true);
    const bool complete = VIPMessageExtensions::IsComplete(*episode);
    const bool current = VIPMessageExtensions::IsActive(*episode);
    if (!vip.PendingRoomCompletion() || !_chapterCellView) {
        // With no completion pending both marks are cleared, so that the next completion plays
        // from its start.
        _completeShown = false;
        _currentShown = false;
        SetBool(kComplete, complete);
        SetBool(kCurrent, current);
        return;
    }
    // The finished episode turns complete, and the next one current, when the chapter's sequence comes to them; a
    // refresh after that keeps what the sequence has shown.
    const Ptr<VIPEpisodeMessage> last = vip.LastCompletedEpisode();
    const Ref<VIPCellView> self = this;
    // Suppose episode 2 was just finished and 3 is now active. Cell 2 shows as not complete until
    // the card calls ShowCellComplete, and cell 3 as not current until ShowCellActive. Each call
    // sets its mark, so a later refresh in the same sequence takes the other branch and does not
    // hide the state again.
    if (last && last->chapterId == _chapterId && last->episodeIndex == _episodeIndex && !_completeShown) {
        SetBool(kComplete, false);
        _chapterCellView->ShowCellComplete = [self, complete] {
            if (self) {
                self->_completeShown = true;
                self->SetBool(kComplete, complete);
            }
        };
    } else {
        SetBool(kComplete, complete);
    }
    if (current && !_currentShown) {
        SetBool(kCurrent, false);
        _chapterCellView->ShowCellActive = [self] {
            if (self) {
                self->_currentShown = true;
                self->SetBool(kCurrent, true);
            }
        };
    } else {
        SetBool(kCurrent, current);
    }
}

void VIPCellView::HandleCellTapped() {
    // A tap during the completion sequence would change the selected episode while the card is
    // still stepping through it, so it is ignored.
    if (!_chapterCellView || IsSelected() || VIPManager::Instance().PendingRoomCompletion()) {
        return;
    }
    _chapterCellView->SelectEpisode(_episodeIndex);
}

DESCRIBE(VIPCellView) {
    FIELD(_cellImage);
    FIELD(_focused);
    FIELD(_adapter);
    OPTIONAL_FIELD(_animator);
    HANDLER(HandleCellTapped);
}

} // namespace velmora
