#pragma once

namespace velmora {

/// The masteries that count a feature's own results and are offered only while that feature opens them, by the
/// mastery's type, each contributed from the feature's folder. A mastery of a feature that contributes none is not
/// offered.
struct MasteryOpeners {
    struct Entry {
        bool (*opens)() = nullptr;
    };
};

} // namespace velmora
