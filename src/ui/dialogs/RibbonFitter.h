#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace velmora {

class Text;

/// Widens a dialog's ribbon from the width it was given up to `maxWidth` units, as far as its title needs to be read
/// at its full size. A long translation then takes the room beside the ribbon before its letters shrink.
class RibbonFitter : public CanvasComponent {
    DESCRIBED(RibbonFitter, CanvasComponent)

public:
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Widen();

    float _maxWidth = 0;
    float _restingWidth = 0;
    Ref<Text> _title;
    std::string _fittedText;
};

} // namespace velmora
