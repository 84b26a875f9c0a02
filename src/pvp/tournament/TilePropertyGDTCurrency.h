#pragma once

#include "puzzle/tiles/pieces/TilePropertyEventCurrency.h"

namespace velmora {

/// The coins of the decorating tournament, one design for each round.
class TilePropertyGDTCurrency : public TilePropertyEventCurrency {
public:
    TilePropertyGDTCurrency() : TilePropertyEventCurrency(TilePropertyType::GDTCurrency) {}

    static std::string TemplatePathForRound(int roundIndex);
    void SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) override;

private:
    std::string TemplatePath() const override;
};

} // namespace velmora
