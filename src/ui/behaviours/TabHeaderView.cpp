/*
 * Brings a tab's header back and shows its on or off view to match.
 */
#include "ui/behaviours/TabHeaderView.h"

namespace velmora {

void TabHeaderView::SetCurrent(bool current) {
    SetObjectActive(true);
    OnView->SetActive(current);
    OffView->SetActive(!current);
}

DESCRIBE(TabHeaderView) {
    FIELD(OnView);
    FIELD(OffView);
    OPTIONAL_FIELD(Spotlight);
}

} // namespace velmora
