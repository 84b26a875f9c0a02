#pragma once

#include "engine/canvas/layout/Fitters.h"

namespace velmora {

class Text;

/// Widens a dialog's ribbon from the width it was given up to `maxWidth` units, as far as its title needs to be read
/// at its full size. A long translation then takes the room beside the ribbon before its letters shrink.
class RibbonFitter : public RestingValueFitter {
    DESCRIBED(RibbonFitter, RestingValueFitter)

public:
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

protected:
    void OnEnable() override;
    float ReadValue() const override;
    void WriteValue(float width) override;
    void Fit() override;

private:
    float _maxWidth = 0;
    Ref<Text> _title;
    std::string _fittedText;
};

} // namespace velmora
