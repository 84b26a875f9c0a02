/*
 * Keeps the process-wide anti-aliasing and anisotropic filtering settings in one shared state,
 * with a revision number that tells users of the filtering when it has changed.
 */
#include "engine/graphics/QualitySettings.h"

namespace velmora::QualitySettings {
namespace {

struct State {
    int antiAliasing = 1;
    AnisotropicFiltering filtering = AnisotropicFiltering::Disable;
    int filteringRevision = 0;
};

Global<State> state;

} // namespace

int AntiAliasing() {
    return state->antiAliasing;
}

void SetAntiAliasing(int samples) {
    state->antiAliasing = std::max(samples, 1);
}

AnisotropicFiltering GetAnisotropicFiltering() {
    return state->filtering;
}

void SetAnisotropicFiltering(AnisotropicFiltering filtering) {
    // Setting the same value again leaves the revision alone, so textures are not made to sample
    // anew for nothing.
    if (filtering != state->filtering) {
        state->filtering = filtering;
        ++state->filteringRevision;
    }
}

int FilteringRevision() {
    return state->filteringRevision;
}

} // namespace velmora::QualitySettings
