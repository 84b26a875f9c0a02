#pragma once

#include "puzzle/tiles/pieces/TilePropertyEventCurrency.h"

namespace velmora {

/// The coins of a head-to-head match, one design for each of the event's matches.
class TilePropertyPVPCurrency : public TilePropertyEventCurrency {
public:
    TilePropertyPVPCurrency() : TilePropertyEventCurrency(TilePropertyType::PVPCurrency) {}

    static std::string TemplatePathForMatch(int currencyIndex);
    void SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) override;

private:
    std::string TemplatePath() const override;
};

} // namespace velmora
