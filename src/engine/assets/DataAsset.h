#pragma once

#include "engine/types/TypeInfo.h"

namespace velmora {

/// Shared settings written in content as `<Data type="Theme" color="#FFF"/>`; load one with `Assets::Load<Theme>`.
class DataAsset : public Described {
    DESCRIBED(DataAsset, Described)

public:
    static constexpr std::string_view kKind = "data";
    static Ptr<DataAsset> Load(const AssetSource& source);

    const std::string& AssetName() const { return _assetName; }

protected:
    /// Its fields have been read.
    virtual void OnLoaded() {}

private:
    std::string _assetName;
};

/// A text written in content as `<TextAsset>...</TextAsset>`.
class TextAsset : public Object {
public:
    static constexpr std::string_view kKind = "text";
    static Ptr<TextAsset> Load(const AssetSource& source);

    std::string text;
};

} // namespace velmora
