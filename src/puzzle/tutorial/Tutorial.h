#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Runs the steps of a level's tutorial.
// TODO(tutorial): all but the event that the board listens to.
class Tutorial : public Component {
public:
    static Signal<>& OnTutorialStart() { return *_onTutorialStart; }
    static Signal<>& OnTutorialFinish() { return *_onTutorialFinish; }

    void Initialize(PuzzleBoard&, const Ptr<PuzzleMessage>& puzzle) { tutorialMessage = puzzle->tutorial; }
    bool InTutorial() const { return false; }
    bool BlockInput() const { return false; }
    bool ValidTap(const Ref<Slot>&) const { return true; }
    bool ValidMove(const SlotList&) const { return true; }
    bool ValidBoostSlotSelected(const Ref<Slot>&) const { return true; }
    bool ValidBoostSelected(BonusType) const { return true; }
    Ptr<Match> SuggestedMatch() const { return nullptr; }
    BonusType BonusTypeToSelect() const { return BonusType::None; }

    Ptr<TutorialMessage> tutorialMessage;

private:
    static inline Global<Signal<>> _onTutorialStart;
    static inline Global<Signal<>> _onTutorialFinish;
};

} // namespace velmora
