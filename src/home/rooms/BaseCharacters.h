#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Signal.h"

#include <map>

namespace velmora {

class Sprite;

/// The portraits that every room shares, loaded from their bundle at start-up. Names ignore case.
class BaseCharacters : public DataAsset {
    DESCRIBED(BaseCharacters, DataAsset)

public:
    /// Gives up after ten seconds, and may then be run again.
    static Routine LoadInstance();
    /// Null until it has loaded.
    static Ptr<BaseCharacters> Instance();
    static bool IsLoaded() { return static_cast<bool>(Instance()); }
    static bool IsLoading();

    Ptr<Sprite> GetCharacter(std::string_view name) const;
    bool IsBaseCharacter(std::string_view name) const { return static_cast<bool>(GetCharacter(name)); }

    std::vector<Ptr<Sprite>> CharacterSprites;

private:
    void OnLoaded() override;

    std::map<std::string, Ptr<Sprite>> _cachedIndex;
};

} // namespace velmora
