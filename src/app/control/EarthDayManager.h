#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class CellMessage;

/// The hooks of a one-day seasonal event, which is switched off.
class EarthDayManager {
public:
    /// Unix seconds: the local midnights that begin and end the day, and the one four days before it.
    static int64_t StartDate();
    static int64_t EndDate();
    static int64_t PreviewDate();
    static std::string StartsInFormatter(int64_t seconds);

    static bool IsEnabled() { return false; }
    static bool ShowEarthDayPopupIfNeeded() { return false; }
    static void CellCompleted(const Ptr<CellMessage>& /*cell*/) {}
};

} // namespace velmora
