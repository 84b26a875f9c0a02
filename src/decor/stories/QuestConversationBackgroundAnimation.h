#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ExpansionMessage;
class Image;

/// The root of an animated story background: its pictures come from a step's picture names, or for the closing
/// backgrounds from the saved pictures of the finished rooms.
class QuestConversationBackgroundAnimation : public Component {
    DESCRIBED(QuestConversationBackgroundAnimation, Component)

public:
    void Configure(const std::vector<std::string>& imagePaths);
    /// Shows the snapshots of the room and of the rooms it belongs with, and brings that room on screen behind.
    void ConfigureFinal(const Ptr<ExpansionMessage>& expansion);
    /// "iPad", "iPhone" or "iPhoneX": every rectangle below takes that screen's size.
    void ConfigureAspectRatio(const std::string& screenAspect);

    /// False while the pictures are being prepared.
    bool Loaded = true;

private:
    Routine ConfigureFinalRoutine(Ptr<ExpansionMessage> expansion);

    std::vector<Ref<Image>> _backgroundImages;
};

/// Marks a conversation template while it is authored; it does nothing in the game.
class QuestConversationDebugger : public Component {
    DESCRIBED(QuestConversationDebugger, Component)

public:
    enum class Speaker {
        none,
        left,
        left2,
        right,
        right2,
        bothInner,
        bothOuter,
        leftBoth,
        leftBoth2,
        rightBoth,
        rightBoth2,
        all,
        center,
        centerLeft,
        centerLeftBoth,
        centerRight,
        centerRightBoth
    };

private:
    Speaker _speakerState = Speaker::none;
    Speaker _previousSpeakerState = Speaker::none;
};

} // namespace velmora
