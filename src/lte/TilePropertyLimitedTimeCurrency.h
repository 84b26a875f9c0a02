#pragma once

#include "puzzle/tiles/pieces/TilePropertyEventCurrency.h"

namespace velmora {

/// The tickets of the limited-time room, with a look of their own while its unlock event runs.
class TilePropertyLimitedTimeCurrency : public TilePropertyEventCurrency {
public:
    TilePropertyLimitedTimeCurrency() : TilePropertyEventCurrency(TilePropertyType::LimitedTimeCurrency) {}

    static std::string IngredientImage();

private:
    std::string TemplatePath() const override;
    std::string RemovalParticle() const override;
};

} // namespace velmora
