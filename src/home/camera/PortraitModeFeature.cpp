/*
 * Hands the portrait camera to one player control at a time. Each update either switches to
 * another state that is ready or runs the current one until it completes. The vector owns the
 * states and `_current` only points into it.
 */
#include "home/camera/PortraitModeFeature.h"

#include "home/camera/UniversalCameraController.h"

namespace velmora {

void PortraitModeFeature::OnInitialize(const Ref<UniversalCameraController>& controller) {
    _parent = controller;
    RegisterState(std::make_unique<DragRailCameraState>());
    RegisterState(std::make_unique<ZoomRailCameraState>());
}

void PortraitModeFeature::RegisterState(std::unique_ptr<IUserControlState> state) {
    _userControlStates.push_back(std::move(state));
    // The move emptied `state`, so it is reached through the vector.
    _userControlStates.back()->Initialize(_parent);
}

void PortraitModeFeature::EndCurrentState() {
    if (_current) {
        _current->Exit();
        _current = nullptr;
    }
}

void PortraitModeFeature::OnUpdate() {
    if (!UniversalCameraController::IsPortraitReady()) {
        return;
    }
    if (_parent && _parent->AllowPlayerInput) {
        for (const auto& state : _userControlStates) {
            if (!state->MeetsRequirements()) {
                continue;
            }
            // The current state does not end the search, so a later one can still take over from
            // it.
            if (_current == state.get()) {
                continue;
            }
            if (_current) {
                _current->Exit();
            }
            _current = state.get();
            _current->Enter();
            return;
        }
    }
    // With input off, a state already begun still updates until it completes.
    if (_current) {
        _current->Update();
        if (_current->IsComplete()) {
            EndCurrentState();
        }
    }
}

void PortraitModeFeature::OnDestroy() {
    for (const auto& state : _userControlStates) {
        if (auto* base = dynamic_cast<BaseUserControlState*>(state.get())) {
            base->Dispose();
        }
    }
    _current = nullptr;
    _userControlStates.clear();
}

} // namespace velmora
