#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// The player's gems, with a way to the shop.
class GemHudWidget : public Component {
    DESCRIBED(GemHudWidget, Component)

public:
    /// Opens the shop, while purchases are enabled.
    void ShowCurrencyStore();

private:
    void OnEnable() override { StartCoroutine(KeepRefreshed()); }
    void OnDisable() override { StopAllCoroutines(); }
    Routine KeepRefreshed();

    Ref<FontController> _gemBalanceText;
    std::vector<Ref<GameObject>> _iapEnabledContainers;
};

} // namespace velmora
