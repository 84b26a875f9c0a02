/*
 * Shows a floating "+N" at the centre of a group of slots. Both public factories get the position
 * and delay from CreateOver and differ in the score: one sums the counts on the pieces and picks
 * up a colour, the other counts slots and leaves the colour at None. Run waits, shows the text,
 * may add spoken praise, and ends after a fixed time.
 */
#include "puzzle/animations/generic/BoardAnimationMatchScoreText.h"

#include "app/control/VoiceoverManager.h"
#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/text/WorldText.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// Fixed, and not read from the animator that ShowText triggers, so the two have to be kept in step
// by hand.
constexpr float kShowDuration = 1.35f;
constexpr int kScoreWorthPraise = 20;

/// By the number of the colour; the first stands in for any other.
constexpr std::array TextColors{
    Color::FromBytes(101, 109, 127), Color::FromBytes(255, 66, 37),  Color::FromBytes(255, 221, 0),
    Color::FromBytes(42, 226, 244),  Color::FromBytes(252, 145, 19), Color::FromBytes(111, 242, 5),
    Color::FromBytes(234, 70, 255),
};
// Must keep the same order of colour numbers as TextColors, because ShowText looks into either
// table with one index.
constexpr std::array GardenTextColors{
    Color::FromBytes(101, 109, 127), Color::FromBytes(220, 54, 63),   Color::FromBytes(255, 198, 0),
    Color::FromBytes(239, 78, 213),  Color::FromBytes(198, 223, 231), Color::FromBytes(83, 167, 1),
    Color::FromBytes(79, 141, 253),
};

// The colored property is asked first, and the special one only when there is no colored one. A
// slot with neither counts 0.
int CountOf(const Slot& slot) {
    if (const auto colored = slot.TileProperty<TilePropertyColored>()) {
        return colored->Count();
    }
    const auto special = slot.TileProperty<TilePropertySpecial>();
    return special ? special->Count() : 0;
}

} // namespace

Ref<BoardAnimationMatchScoreText> BoardAnimationMatchScoreText::CreateOver(const SlotSet& slotList, float delay) {
    Vec3 centre{};
    for (const Ref<Slot>& slot : slotList) {
        // Dividing each position before adding makes the sum the mean: slots at x 1, 2 and 6 give
        // 1/3 + 2/3 + 2 = 3. An empty set skips the loop, so nothing is divided by zero and the
        // centre stays at the origin.
        centre += slot->WorldPosition() / static_cast<float>(slotList.size());
    }
    const auto text = CreateCarrier<BoardAnimationMatchScoreText>("MatchScoreText", centre);
    text->_delay = delay;
    return text;
}

Ref<BoardAnimationMatchScoreText> BoardAnimationMatchScoreText::CreateForColored(const SlotSet& slotList, float delay) {
    const auto text = CreateOver(slotList, delay);
    for (const Ref<Slot>& slot : slotList) {
        // A negative count adds nothing: counts of 3, -1 and 2 score 5.
        text->_score += std::max(CountOf(*slot), 0);
        // The first tile met that has a colour decides it for the whole text; later ones are not
        // compared.
        if (text->_color == TileColor::None && slot->HasTile()) {
            text->_color = slot->GetTile()->GetColor();
        }
    }
    return text;
}

Ref<BoardAnimationMatchScoreText> BoardAnimationMatchScoreText::CreateForType(const SlotSet& slotList, float delay,
                                                                              TilePropertyType /*type*/) {
    const auto text = CreateOver(slotList, delay);
    text->_score = static_cast<int>(slotList.size());
    return text;
}

Routine BoardAnimationMatchScoreText::Run() {
    if (_delay > 0) {
        co_yield WaitForSeconds(_delay);
    }
    ShowText();
    // A score of exactly 20 is enough, and 19 is not. Outside the garden configuration no score is
    // praised.
    if (PuzzleConfig::IsGarden() && _score >= kScoreWorthPraise) {
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::Praise);
    }
    co_yield WaitForSeconds(kShowDuration);
    Done = true;
}

void BoardAnimationMatchScoreText::ShowText() {
    const Ref<GameObject> view =
        PrefabLoader::InstantiateOnObject(GetGameObject(), "puzzle/game_pieces/normal/CollectionFloatingText");
    // Without a view there is no text, but Run still takes its full time and ends as usual.
    if (!view) {
        return;
    }
    const auto& colors = PuzzleConfig::IsGarden() ? GardenTextColors : TextColors;
    const Ref<WorldText> label = view->GetComponentInChildren<WorldText>();
    label->SetText(Concat("+", _score));
    label->SetColor(GetValueOrDefault(colors, ColorNumber(_color), colors.front()));
    view->GetComponentInChildren<Animator>()->SetTrigger("Collect");
}

} // namespace velmora
