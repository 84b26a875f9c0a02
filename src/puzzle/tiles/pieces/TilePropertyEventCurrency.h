#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// The currencies that live events drop onto the board. A match on or beside one collects it; a rainbow does not.
class TilePropertyEventCurrency : public TilePropertyBase {
public:
    static constexpr const char* kRemoveParticle = "puzzle/particles_new/pfx_prefabs/TileBreak";

    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { _toBeRemoved = true; }
    bool CanBeRemoved() const override { return _toBeRemoved; }
    bool CanBeSwapped() const override { return true; }
    std::vector<std::string> RemovalParticles() const override { return {RemovalParticle()}; }

protected:
    using TilePropertyBase::TilePropertyBase;

    virtual std::string RemovalParticle() const { return kRemoveParticle; }
    std::string ViewRootName() const override { return {}; }
    Ptr<RecipeItemMessage> MakeRecipeItem() const override { return nullptr; }

private:
    bool _toBeRemoved = false;
};

/// The tickets of the limited-time room, with a look of their own while its unlock event runs.
class TilePropertyLimitedTimeCurrency : public TilePropertyEventCurrency {
public:
    TilePropertyLimitedTimeCurrency() : TilePropertyEventCurrency(TilePropertyType::LimitedTimeCurrency) {}

    static std::string IngredientImage();

private:
    std::string TemplatePath() const override;
    std::string RemovalParticle() const override;
};

class TilePropertyVIPTicket : public TilePropertyEventCurrency {
public:
    TilePropertyVIPTicket() : TilePropertyEventCurrency(TilePropertyType::VIPTicket) {}

    /// What flies to the heads-up display.
    static std::string UIImage();

private:
    std::string TemplatePath() const override { return "puzzle/tiles/vip_ticket/vip_ticket"; }
};

/// The coins of a head-to-head match, one design for each of the event's matches.
class TilePropertyPVPCurrency : public TilePropertyEventCurrency {
public:
    TilePropertyPVPCurrency() : TilePropertyEventCurrency(TilePropertyType::PVPCurrency) {}

    static std::string TemplatePathForMatch(int currencyIndex);
    void SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) override;

private:
    std::string TemplatePath() const override;
};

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
