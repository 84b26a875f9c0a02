#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ExpansionMessage;
class Image;

/// Puts a story picture into an image by its name: a base character, else a picture of the room on screen, else one
/// from a room's interface bundle.
class UIUtils {
public:
    /// A base character leaves the image's enabled state alone; a room picture enables it, a missing one disables it.
    static void LoadNarrativeImage(const Ref<Image>& image, const std::string& imagePath);
    /// May show the picture later, once the room's interface bundle is in.
    static void AsyncLoadUiCharacterImage(const Ref<Image>& image, const std::string& imagePath,
                                          const Ptr<ExpansionMessage>& expansion);
};

/// Loads its picture into the image of its object when it starts.
class NarrativeImageLoader : public Component {
    DESCRIBED(NarrativeImageLoader, Component)

public:
    void LoadImage();

    std::string Name;
    /// For pictures placed only to look at while authoring.
    bool EditorOnly = false;

private:
    void Start() override;
};

} // namespace velmora
