#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class ConversationMessage;
class ExpansionMessage;
class FontController;
class Image;
class RectTransform;
class QuestConversationViewController;

/// The conversation popup: for each step, the speaking characters with their names and emotes, the bubble and its
/// text, an item picture, the background and the choice buttons, or the step's own action. Taps become next, skip and
/// choice requests to its controller.
class QuestConversationView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(QuestConversationView, Component)

public:
    static bool ShouldHideUI(const Ptr<ConversationMessage>& config);
    static void ConfigureImage(const Ref<Image>& image, const std::string& path, bool flipped);
    /// "iPad", "iPhone" or "iPhoneX", by the screen's shape.
    static std::string ScreenClass();

    void Configure(const Ptr<ConversationMessage>& config, const Ptr<QuestConversationViewController>& controller);
    void Refresh();
    void NextTapped();
    void SkipTapped();
    void ChoiceButtonPressed(int i);
    void DebugBackButtonTapped();
    void TryHandleChoice(int i);
    void NextQuest();
    void HidePopup();
    /// The intro film of the step is over: the player has seen it, and the story reads on.
    void IntroCinematicEnded();
    void Invoke() override;

    const Ptr<ConversationMessage>& Config() const { return _config; }
    /// The option buttons shown now, as many as the step's options.
    int ShownChoiceCount() const;

    bool SkipAnimation = false;
    bool IntroOutroPlaying = false;

private:
    void ConfigureTextStep(const std::string& mode);
    /// Moves the picture of the step's item aside, off the speaker's face, as far as the stage lets it.
    void KeepItemPictureOffTheSpeaker();
    void ConfigureChoices(const Ptr<ExpansionMessage>& room);
    void ConfigureNames();
    void ConfigurePictures();
    void ConfigureBackground(const Ptr<ExpansionMessage>& room);
    void ShowBubble(const std::string& bubbleType);
    void UpdateSpeakers(const std::string& speaker);
    Routine UpdateSpeakersWhenReady();
    Routine ContinueWhenRoomLoaded();
    Routine TransitionRoutine(Ptr<ConversationMessage> previous);
    void AdvanceAnimator(int times);

    Ref<Animator> _animator;
    Ref<Image> _leftCharacterImage, _leftCharacter2Image, _leftCharacter3Image, _leftCharacter4Image;
    Ref<GameObject> _leftCharacterBubble, _leftEmoteContainer;
    Ref<FontController> _leftNameText;
    Ref<Image> _leftEmoteImage;
    Ref<Image> _rightCharacterImage, _rightCharacter2Image, _rightCharacter3Image, _rightCharacter4Image;
    Ref<GameObject> _rightCharacterBubble, _rightEmoteContainer;
    Ref<FontController> _rightNameText;
    Ref<Image> _rightEmoteImage;
    Ref<FontController> _centerCharacterText;
    Ref<Image> _centerCharacterImage, _centerLeftCharacterImage, _centerRightCharacterImage;
    Ref<Image> _itemImage;
    Ref<RectTransform> _itemPicture;
    Ref<FontController> _itemImageText;
    std::vector<Ref<GameObject>> _toShowWithItemImage, _toShowWithoutItemImage;
    Ref<Image> _backgroundImage;
    Ref<GameObject> _backgroundContainer, _backgroundAnimation;
    Ref<GameObject> _mustHaveContainer, _tapAnywhereButton, _nextButton, _skipButton, _textContainer;
    Ref<GameObject> _playerTextContainer;
    Ref<FontController> _playerText, _playerNameText;
    Ref<FontController> _choiceBodyText;
    std::vector<Ref<GameObject>> _choiceScreenObjects, _choiceScreenHiddenObjects, _choiceButtonObjects;
    std::vector<Ref<FontController>> _choiceButtonLabels;
    Ref<FontController> _leftNameTextChoices, _rightNameTextChoices;
    std::vector<Ref<GameObject>> _normalBubbleObjects, _thoughtBubbleObjects, _yellBubbleObjects, _choiceBubbleObjects;
    std::vector<Ref<GameObject>> _debugBackButtonObjects;
    Ref<FontController> _debugCellIdText;

    Ptr<QuestConversationViewController> _controller;
    Ptr<ConversationMessage> _config, _lastConfig, _skippedConfig;
    std::map<std::string, const std::vector<Ref<GameObject>>*> _bubbleTypeToObjects;
    Routine _speakerRoutine;
};

} // namespace velmora
