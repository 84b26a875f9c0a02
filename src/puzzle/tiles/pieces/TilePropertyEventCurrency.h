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
    /// The folder of the ruleset's currency art: "blocks" for the collapse ruleset, else "tiles".
    static const char* BlockFolder();
    /// A currency keeps its own colour.
    void RefuseColor() const;
    std::string ViewRootName() const override { return {}; }
    Ptr<RecipeItemMessage> MakeRecipeItem() const override { return nullptr; }

private:
    bool _toBeRemoved = false;
};

class TilePropertyVIPTicket : public TilePropertyEventCurrency {
public:
    TilePropertyVIPTicket() : TilePropertyEventCurrency(TilePropertyType::VIPTicket) {}

    /// What flies to the heads-up display.
    static std::string UIImage();

private:
    std::string TemplatePath() const override { return "puzzle/tiles/vip_ticket/vip_ticket"; }
};

} // namespace velmora
