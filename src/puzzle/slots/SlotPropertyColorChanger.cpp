/*
 * Turns a wheel of colour slices under a cell and recolours the tile on it. Initialize picks the
 * wheel that fits the level's palette and sets it to the tile's colour. After that the wheel moves
 * in two ways: UpdateActiveColor follows a tile whose colour has changed, and StartAnimation turns
 * the wheel one slice and flips the tile on the way. Both keep their coroutine in _turning and
 * stop the old one first, so that two never write _rotation together. waitingForFlip is true from
 * the start of a turn until the flip and holds off the following.
 */
#include "puzzle/slots/SlotPropertyColorChanger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/tiles/TileColorExtensions.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

// Palettes up to this size are doubled in Initialize, so three colours fill the six-slice wheel
// and two the four-slice one.
constexpr size_t kSmallestWheelColors = 3;
/// The wheel overshoots its slice, swings back short of it and settles.
constexpr float kHoldEnd = 0.2f;
// Seconds since the turn began. The ends must keep rising and stay below kTurnTime, because
// DoAnimation divides by the gaps between them.
constexpr float kOvershootEnd = 0.5f;
constexpr float kBacklashEnd = 0.7f;
constexpr float kOvershoot = 1.1f;
constexpr float kBacklash = 0.9f;

// Smoothstep: slow at both ends and half way at t 0.5, while t 0.25 gives about 0.16 of the
// distance. The clamp keeps a late frame from running past the end.
float Ease(float from, float to, float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (clamped * clamped * (3 - 2 * clamped));
}

void PlayPieceClip(const Ptr<Tile>& tile, const char* controller) {
    if (tile->Type() != TilePropertyType::Colored) {
        return;
    }
    if (const Ref<Animator> animator = tile->Property()->HintAnimator()) {
        animator->LoadController(controller);
        animator->SetEnabled(true);
    }
}

} // namespace

void SlotPropertyColorChanger::Initialize(const Ref<Slot>& slot) {
    _colors = TileColorExtensions::PuzzleColors();
    if (_colors.size() <= kSmallestWheelColors) {
        // The copy is needed because a vector must not insert a range of its own elements.
        const std::vector<TileColor> once = _colors;
        _colors.insert(_colors.end(), once.begin(), once.end());
    }
    switch (_colors.size()) {
    case 5: ConfigureColors(_fiveSliceWheel, _fiveSliceRenderers); break;
    case 4: ConfigureColors(_fourSliceWheel, _fourSliceRenderers); break;
    default: ConfigureColors(_sixSliceWheel, _sixSliceRenderers); break;
    }
    UpdateActiveColor(slot, true);
}

void SlotPropertyColorChanger::ConfigureColors(const Ref<GameObject>& activeWheel,
                                               const std::vector<Ref<MeshRenderer>>& slices) {
    _activeWheel = activeWheel;
    for (const Ref<GameObject>& wheel : {_fourSliceWheel, _fiveSliceWheel, _sixSliceWheel}) {
        if (wheel) {
            wheel->SetActive(wheel == activeWheel);
        }
    }
    // Stops at the shorter list, so a wheel with fewer renderers than colours leaves the rest
    // unpainted.
    for (size_t i = 0; i < std::min(_colors.size(), slices.size()); ++i) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            GetGameObject(),
            Format("puzzle/slots/color_change/color_changer_slice{0}_type{1}_material", _colors.size(),
                   static_cast<int>(_colors[i])),
            slices[i]);
    }
}

float SlotPropertyColorChanger::SliceAngle() const {
    // Whole degrees: 90, 72 or 60 for four, five or six slices. An empty palette gives a full
    // circle instead of a division by zero.
    return _colors.empty() ? 360.0f : static_cast<float>(360 / static_cast<int>(_colors.size()));
}

int SlotPropertyColorChanger::FirstIndexOf(TileColor color) const {
    const auto found = std::ranges::find(_colors, color);
    return found == _colors.end() ? -1 : static_cast<int>(found - _colors.begin());
}

void SlotPropertyColorChanger::SetWheelRotation(float degrees) {
    _rotation = degrees;
    if (_activeWheel) {
        _activeWheel->GetTransform()->SetAngle(degrees);
    }
}

// An empty cell is not blocked by itself. A special slot blocks only until it is due for removal,
// whereas a chain or breakable trap blocks as long as it is there.
bool SlotPropertyColorChanger::IsBlocked(const Ref<Slot>& slot) {
    const auto special = slot->Property<SlotPropertySpecial>(SlotPropertyType::Special);
    return (slot->HasTile() && !slot->GetTile()->Property()->AffectedByColorChanger()) ||
           slot->HasProperty(SlotPropertyType::Chain) || (special && !special->ShouldBeRemoved()) ||
           slot->HasProperty(SlotPropertyType::BreakableTrap);
}

void SlotPropertyColorChanger::UpdateActiveColor(const Ref<Slot>& slot, bool immediate) {
    const bool blocked = IsBlocked(slot);
    if (_disabledOverlay) {
        _disabledOverlay->SetActive(blocked);
    }
    // A turn under way ends on the flipped colour by itself: following the piece now would stop it before the flip,
    // and the board waits for that flip.
    if (blocked || !slot->HasTile() || _colors.empty() || waitingForFlip) {
        return;
    }
    const int count = static_cast<int>(_colors.size());
    const float slice = SliceAngle();
    // Rounds to the nearest slice, as a stopped glide can leave the wheel between two. With six
    // slices, 350 degrees gives 5.83, rounds to 6 and wraps to slice 0.
    const int current = static_cast<int>(std::nearbyint(std::fmod(_rotation, 360.0f) / slice)) % count;
    const TileColor color = slot->GetTile()->GetColor();
    for (int i = 0; i < count; ++i) {
        // The search runs forward from the current slice, so a doubled palette turns to the nearer
        // copy: for a colour at 1 and 4 with the wheel at 3, it picks 4. A colour that is not on
        // the wheel leaves it where it is.
        const int index = (current + i) % count;
        if (_colors[static_cast<size_t>(index)] != color) {
            continue;
        }
        if (index == current) {
            return;
        }
        const float target = static_cast<float>(index) * slice;
        if (immediate) {
            _turning.Stop();
            SetWheelRotation(target);
        } else {
            _turning.Stop();
            _turning = StartCoroutine(DoUpdateActiveColor(target));
        }
        return;
    }
}

Routine SlotPropertyColorChanger::DoUpdateActiveColor(float targetRotation) {
    const float start = std::fmod(_rotation, 360.0f);
    // The glide only goes forward: from 300 to 60 degrees it runs to 420, and the last step brings
    // that back to 60.
    const float end = start > targetRotation ? targetRotation + 360 : targetRotation;
    const float began = Time::Now();
    while (Time::Now() - began < kFollowTime) {
        SetWheelRotation(Ease(start, end, (Time::Now() - began) / kFollowTime));
        co_yield NextFrame();
    }
    SetWheelRotation(std::fmod(end, 360.0f));
}

void SlotPropertyColorChanger::StartAnimation(const Ptr<Tile>& tile) {
    _tile = tile;
    _endColor = TileColorExtensions::Flip(tile->GetColor());
    if (_disabledOverlay) {
        _disabledOverlay->SetActive(false);
    }
    PlayBoardSound("sound/sfx/sfx_color_changer_rotate/sfx_color_changer_rotate.wav", "color_changer_rotate");
    const Ref<Slot> slot = tile->GetSlot();
    // The wait must not outlive the changer: it owns the wheel that it turns.
    _turning.Stop();
    // The coroutine runs on the slot when the tile has one, and on the changer otherwise.
    _turning = (slot ? Ref<Component>(slot) : Ref<Component>(this))->StartCoroutine(DoAnimation());
}

Routine SlotPropertyColorChanger::DoAnimation() {
    waitingForFlip = true;
    PlayPieceClip(_tile, "puzzle/game_pieces/normal/PieceAnimationColorChangeExit");
    const float slice = SliceAngle();
    // A colour missing from the wheel counts as slice 0. With six slices and a start at 60
    // degrees, the wheel swings to 126, back to 114 and settles at 120.
    const float from = static_cast<float>(std::max(FirstIndexOf(_tile->GetColor()), 0)) * slice;
    const float overshoot = from + kOvershoot * slice;
    const float backlash = from + kBacklash * slice;
    const float target = from + slice;
    const float began = Time::Now();
    const Ref<SlotPropertyColorChanger> self = this;
    while (true) {
        co_yield NextFrame();
        // self is tested before any member is read, since a coroutine on the slot can go on after
        // the changer is gone. If only the wheel is missing, the flag is cleared so that nobody
        // waits for a flip that will not come.
        if (!self || !_activeWheel) {
            if (self) {
                waitingForFlip = false;
            }
            co_return;
        }
        const float t = Time::Now() - began;
        if (t >= kTurnTime) {
            SetWheelRotation(std::fmod(target, 360.0f));
            // A long frame can jump from before kFlipTime to past the end, so the flip is made up
            // for here. The flag keeps it to one flip a turn.
            if (waitingForFlip) {
                TriggerFlip();
            }
            co_return;
        }
        if (t >= kBacklashEnd) {
            SetWheelRotation(Ease(backlash, target, (t - kBacklashEnd) / (kTurnTime - kBacklashEnd)));
        } else if (t >= kOvershootEnd) {
            SetWheelRotation(Ease(overshoot, backlash, (t - kOvershootEnd) / (kBacklashEnd - kOvershootEnd)));
        } else if (t >= kHoldEnd) {
            SetWheelRotation(Ease(from, overshoot, (t - kHoldEnd) / (kOvershootEnd - kHoldEnd)));
        }
        if (t > kFlipTime && waitingForFlip) {
            TriggerFlip();
        }
    }
}

void SlotPropertyColorChanger::TriggerFlip() {
    // From here UpdateActiveColor may follow the tile again, although the wheel is still settling.
    waitingForFlip = false;
    CompleteAnimation();
    PlayPieceClip(_tile, "puzzle/game_pieces/normal/PieceAnimationColorChangeEnter");
}

void SlotPropertyColorChanger::CompleteAnimation() {
    if (!_tile) {
        return;
    }
    _tile->SetColorWithDelay(_endColor, 0);
    if (const auto colored = _tile->PropertyForType<TilePropertyColored>()) {
        colored->MatchCountToGoal();
    }
}

DESCRIBE(SlotPropertyColorChanger) {
    FIELD(_fourSliceWheel);
    FIELD(_fiveSliceWheel);
    FIELD(_sixSliceWheel);
    FIELD(_fourSliceRenderers);
    FIELD(_fiveSliceRenderers);
    FIELD(_sixSliceRenderers);
    FIELD(_disabledOverlay);
}

} // namespace velmora
