/*
 * Plays a story conversation one step at a time: Configure shows the step it is given, and
 * NextQuest asks the controller for the following one. The step's mode picks the path. Cinematics,
 * wish lists, camera flights, transitions and blueprints hand over to other views and return
 * early, while spoken steps fill the text, names, bubble, pictures and background. Refresh then
 * poses the characters once the animator is ready. _config and _lastConfig hold the current and
 * the previous step, and several choices depend on both. Taps pass through NextTapped, which
 * guards against repeats and lets the room finish loading before the story moves on.
 */
#include "decor/stories/QuestConversationView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/VoiceoverManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/screens/LoadingFullScreenViewController.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/ServiceLocator.h"
#include "decor/stories/MustHaveConversationView.h"
#include "decor/stories/QuestConversationBackgroundAnimation.h"
#include "decor/stories/QuestConversationViewController.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/RoomLooks.h"
#include "home/rooms/IntroOutroController.h"
#include "home/rooms/UIUtils.h"
#include "hud/blueprint/BluePrintDialogViewController.h"
#include "hud/cinematic/IntroCinematicView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "profile/ProfileManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/input/DebounceManager.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/behaviours/Fades.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kTapSound[] = "home/audio_sfx/sfx_house_tap_house/sfx_house_tap_house";
constexpr char kBackgroundFolder[] = "app/NarrativeViews/";
constexpr float kVolume = 0.75f;
// Used ten times in a row, which moves the animator on by 20 in all, either at once in
// AdvanceAnimator or one step a frame in TransitionRoutine.
constexpr float kFastForwardStep = 2.0f;
constexpr int kFastForwardSteps = 10;
// Limits for the long side of the screen divided by the short one: from 1.99 up counts as
// "iPhoneX", below 1.44 as "iPad", and what lies between as "iPhone".
constexpr float kWideScreen = 1.99f;
constexpr float kTabletScreen = 1.44f;

/// How a speaker shows each character: in front, neutral, shaded, hidden, or the other side (hidden on a portrait
/// screen, shaded on a wide one).
enum class Look : char { F = 'F', N = 'N', S = 'S', H = 'H', O = 'O' };

/// L1..L4, R1..R4, C, CL, CR.
const std::map<std::string, std::string_view, std::less<>> kSpeakerLooks = {
    {"none", "HHHHHHHHHHH"},        {"left", "FSSSOOOOHHH"},
    {"left2", "SFSSOOOOHHH"},       {"left3", "SSFSOOOOHHH"},
    {"left4", "SSSFOOOOHHH"},       {"leftBoth", "FNSSOOOOHHH"},
    {"leftBoth2", "NFSSOOOOHHH"},   {"right", "OOOOFSSSHHH"},
    {"right2", "OOOOSFSSHHH"},      {"right3", "OOOOSSFSHHH"},
    {"right4", "OOOOSSSFHHH"},      {"rightBoth", "OOOOFNSSHHH"},
    {"rightBoth2", "OOOONFSSHHH"},  {"bothInner", "SFSSSFSSHHH"},
    {"bothOuter", "FSSSFSSSHHH"},   {"player", "SSSSSSSSHHH"},
    {"all", "NNNNNNNNHHH"},         {"center", "HHHHHHHHNHH"},
    {"centerLeft", "HHHHHHHHHFS"},  {"centerLeftBoth", "HHHHHHHHHFN"},
    {"centerRight", "HHHHHHHHHSF"}, {"centerRightBoth", "HHHHHHHHHNF"},
};

// UpdateSpeakers only logs these in portrait and still applies their looks.
const std::set<std::string, std::less<>> kUnsupportedInPortrait = {"bothInner", "bothOuter", "all", "player"};

// Steps in which UpdateSpeakers leaves the characters as they are. Transitions are tested
// separately there, by a search for the word in the mode.
const std::set<std::string, std::less<>> kNoSpeakerModes = {"introCinematic", "intro",         "mustHave", "moodboard",
                                                            "moodboard_item", "beforePicture", "findItem", "camera",
                                                            "outro",          "blueprint"};

bool IsBlank(const std::string& text) {
    return Trim(text).empty();
}

// Accepts null, so callers can pass parts that a layout does not have.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        SetActive(object, active);
    }
}

void SetText(const Ref<FontController>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

bool IsPortraitLayout() {
    return App::Config().GetPortraitMode() >= PortraitMode::V2;
}

} // namespace

// Compares the full mode name: "transition_curtain" hides the controls, while "transition_wipe"
// does not. A null step gives false, which lets Configure pass _lastConfig before there is a
// previous step.
bool QuestConversationView::ShouldHideUI(const Ptr<ConversationMessage>& config) {
    static const std::set<std::string, std::less<>> kModes = {
        "intro",         "outro",    "mustHave", "moodboard", "moodboard_item",
        "beforePicture", "findItem", "camera",   "blueprint", "transition_curtain"};
    return config && kModes.contains(config->mode);
}

// A blank path hides the image, and a later step with a path shows it again. The angle is written
// in both cases, so an image mirrored for one step is turned back to 0 for the next unflipped one.
void QuestConversationView::ConfigureImage(const Ref<Image>& image, const std::string& path, bool flipped) {
    if (!image) {
        return;
    }
    if (IsBlank(path)) {
        image->GetGameObject()->SetActive(false);
        return;
    }
    image->GetGameObject()->SetActive(true);
    UIUtils::LoadNarrativeImage(image, path);
    // Half a turn about the vertical axis mirrors the picture.
    image->GetTransform()->SetLocalEulerAngles(Vec3(0, flipped ? 180.0f : 0.0f, 0));
}

// Longer side over shorter side, so turning the device changes nothing. For example 2436 by 1125
// gives about 2.17 and "iPhoneX", 1920 by 1080 gives 1.78 and "iPhone", and 2048 by 1536 gives
// 1.33 and "iPad". The lower bound of 1 keeps a screen of size zero from dividing by zero.
std::string QuestConversationView::ScreenClass() {
    // The room's cameras take the screen's own shape, so no enforced aspect stands in for it.
    const float aspect = static_cast<float>(std::max(Screen::Width(), Screen::Height())) /
                         static_cast<float>(std::max(1, std::min(Screen::Width(), Screen::Height())));
    if (aspect >= kWideScreen) {
        return "iPhoneX";
    }
    return aspect < kTabletScreen ? "iPad" : "iPhone";
}

// Sets up the view for one step, and is called again on the same view for the next. A null step
// changes nothing, so the one on show stays current.
void QuestConversationView::Configure(const Ptr<ConversationMessage>& config,
                                      const Ptr<QuestConversationViewController>& controller) {
    if (!config) {
        return;
    }
    SetActive(_debugBackButtonObjects, false);
    SetActive(_debugCellIdText ? _debugCellIdText->GetGameObject() : nullptr, false);
    const std::string description = config->ToString();
    SetText(_debugCellIdText, description);
    UserHistory().SetLastNarrativeIdentifier(description);

    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<ExpansionMessage> room = home ? home->ActiveExpansion() : nullptr;
    _controller = controller;
    // The current step becomes the previous one in the same move. Configuring one step twice makes
    // both pointers equal, a case that ConfigureBackground tests for.
    _lastConfig = std::exchange(_config, config);
    // The story is told over the pieces as built.
    if (home) {
        home->Looks().ResetDIYRotationForFlythrough();
    }

    std::string mode = config->mode;
    std::string submode;
    // "transition_wipe" becomes mode "transition" with submode "wipe". Without an underscore,
    // rfind returns npos, adding 1 wraps to 0, and the submode is the whole name. _config->mode
    // keeps the full name, so later tests on it must search for the word or compare the full name.
    if (mode.find("transition") != std::string::npos) {
        submode = mode.substr(mode.rfind('_') + 1);
        mode = "transition";
    }
    bool hide = ShouldHideUI(config);
    // A transition that follows a step with hidden controls keeps them hidden, so they do not come
    // back just for its duration.
    if (mode == "transition") {
        hide = hide || ShouldHideUI(_lastConfig);
    }
    SetActive(_skipButton, !hide);
    if (_animator) {
        _animator->SetBool("TemporaryHide", hide);
        _animator->SetBool("PostTransition", _lastConfig && _lastConfig->mode.find("transition") != std::string::npos);
    }
    Breadcrumbs::LogDetail(
        "QuestConversationView",
        {{"id", description}, {"mode", mode}, {"submode", submode}, {"expansionId", room ? Concat(room->id) : "NULL"}},
        false);

    // Puts the shared controls back to their defaults, since the previous step may have changed
    // them. The branches below alter only what their mode needs.
    SetActive(_tapAnywhereButton, true);
    SetActive(_nextButton, false);
    SetActive(_choiceScreenObjects, false);
    SetActive(_choiceScreenHiddenObjects, true);

    // This step sets up no text or background. It goes on through IntroCinematicEnded.
    if (mode == "introCinematic") {
        IntroCinematicView::Present(Bind(this, &QuestConversationView::IntroCinematicEnded), {});
        return;
    }
    if (mode == "intro" || mode == "outro") {
        // While this is true NextTapped refuses taps on steps of other modes. NextQuest, passed
        // below as the end callback, lowers it again.
        IntroOutroPlaying = true;
        if (const Ref<IntroOutroController> intro = IntroOutroController::Find()) {
            const Action<> done = Bind(this, &QuestConversationView::NextQuest);
            StartCoroutine(mode == "intro" ? intro->PlayIntroAnimation(done, config)
                                           : intro->PlayOutroAnimation(done, config));
        }
        SetActive(_tapAnywhereButton, false);
        SetActive(_nextButton, true);
        ConfigureBackground(room);
        return;
    }
    if (mode == "mustHave") {
        ConfigureBackground(room);
        // The list is created inside _mustHaveContainer, which is where NextTapped looks for it in
        // order to dismiss it.
        MustHaveConversationView::Create(_mustHaveContainer, config);
        return;
    }
    // A tap on this step only ends the flight: NextTapped returns there without asking for the
    // next step.
    if (mode == "camera") {
        if (home) {
            home->CompletionAnimation().PlayCompletionAnimation();
            home->HUDControl().HideFlythroughSkipButton();
        }
        SetActive(_tapAnywhereButton, false);
        SetActive(_nextButton, true);
        return;
    }
    if (mode == "transition") {
        // A conversation that opens with a transition has no step to leave. The transition then
        // stands in as its own predecessor: its background is loaded right away, the animator is
        // run forward, and TransitionRoutine below gets a step that is not null.
        if (!_lastConfig) {
            ConfigureBackground(room);
            _lastConfig = config;
            SkipAnimation = true;
            AdvanceAnimator(kFastForwardSteps);
        }
        // The loading screen receives TransitionRoutine as its work and NextQuest as a callback,
        // together with the submode, such as "wipe".
        const auto loading = New<LoadingFullScreenViewController>(
            TransitionRoutine(_lastConfig), Bind(this, &QuestConversationView::NextQuest), Action<>(), submode);
        loading->Present();
        return;
    }
    if (mode == "blueprint") {
        // The conversation moves on when the plan is put away.
        BluePrintDialogViewController::Present(
            New<BluePrintDialogViewController>(Bind(this, &QuestConversationView::NextTapped)));
        return;
    }
    if (mode == "choice" || mode == "pre_choice") {
        ConfigureChoices(room);
    } else if (mode != "pre" && mode != "post" && mode != "pre_sweepstakes" && mode != "post_sweepstakes") {
        // An unknown mode is logged but still shown as a plain text step by the calls below.
        Log::Error("Unknown conversation type: {0}", config->mode);
    }
    ConfigureTextStep(mode);
    ConfigureBackground(room);
    if (home) {
        home->HUDControl().HideHUD();
        home->RoomCells().HideAllCTA();
    }
}

// Fills the answer buttons from the room's texts. Configure has already hidden the choice screen,
// so each early return leaves it hidden. That happens without room data, without choices, or with
// more choices than labels: three choices on two labels show none rather than dropping one.
void QuestConversationView::ConfigureChoices(const Ptr<ExpansionMessage>& room) {
    const Ptr<ExpansionRoomMessage> roomData = room ? App::Context()->GetRoom(room->id) : nullptr;
    const int count = static_cast<int>(_config->choices.size());
    if (!roomData || count == 0 || std::ssize(_choiceButtonLabels) < count) {
        return;
    }
    for (int i = 0; i < std::ssize(_choiceButtonLabels); ++i) {
        // With three labels and two choices, the first two get their prompts and the third button
        // is hidden, its label keeping whatever it held.
        if (i < count) {
            SetText(_choiceButtonLabels[i], GetStringForKey(*roomData, _config->choices[i]->promptKey));
        }
        if (i < std::ssize(_choiceButtonObjects)) {
            SetActive(_choiceButtonObjects[i], i < count);
        }
    }
    SetActive(_choiceScreenObjects, true);
    SetActive(_choiceScreenHiddenObjects, false);
}

// Moves the item picture sideways, away from the character who speaks. It works in screen pixels,
// because picture, character and stage may sit under different parents, and converts the result to
// canvas units at the end. For speakers other than "left" and "right" the picture stays centred.
void QuestConversationView::KeepItemPictureOffTheSpeaker() {
    if (!_itemPicture) {
        return;
    }
    // Back to the centre first, otherwise the shift from an earlier step would be added to the new
    // one.
    _itemPicture->SetAnchoredPosition({0, _itemPicture->AnchoredPosition().y});
    const bool left = _config->speaker == "left";
    const Ref<Image> speaker = left                          ? _leftCharacterImage
                               : _config->speaker == "right" ? _rightCharacterImage
                                                             : nullptr;
    const Ref<RectTransform> figure = speaker ? speaker->GetComponent<RectTransform>() : nullptr;
    const Ref<RectTransform> stage = _itemPicture->Parent().As<RectTransform>();
    if (!figure || !stage) {
        return;
    }
    // The bounds below are read at once, so the layout must first take in the new position and the
    // objects just switched on.
    Canvas::ForceUpdateCanvases();
    const Rect picture = RectUtility::ScreenBounds(*_itemPicture);
    const Rect face = RectUtility::ScreenBounds(*figure);
    const Rect room = RectUtility::ScreenBounds(*stage);
    // Nothing to move without a width, and the width is a divisor below.
    if (picture.width <= 0) {
        return;
    }
    // Clear of the speaker's side of the stage, and never past its other edge.
    const float shift = left ? std::min(std::max(0.0f, face.XMax() - picture.x), room.XMax() - picture.XMax())
                             : -std::min(std::max(0.0f, picture.XMax() - face.x), picture.x - room.x);
    // Example for a left speaker: the face ends at 500, the picture spans 400 to 800 and the stage
    // ends at 1000. The overlap is 100 and the free room 200, so the shift is 100 pixels. If the
    // picture is 200 units wide, one pixel is 0.5 units and it moves by 50. A right speaker gives
    // a negative shift in the same way.
    const float unitsPerPixel = _itemPicture->GetRect().width / picture.width;
    _itemPicture->SetAnchoredPosition({shift * unitsPerPixel, _itemPicture->AnchoredPosition().y});
}

// Chooses one label for the message, with later tests overriding earlier ones: the item or centre
// label, then the player's own, then the choice body. A player's step with choices therefore
// writes to the choice body, although the player's container is the one switched on.
void QuestConversationView::ConfigureTextStep(const std::string& mode) {
    const bool withItem = !_config->itemImagePath.empty();
    SetActive(_toShowWithItemImage, withItem);
    SetActive(_toShowWithoutItemImage, !withItem);
    // Comes after the item objects are switched on, so that the picture is measured as it will be
    // shown.
    if (withItem) {
        KeepItemPictureOffTheSpeaker();
    }
    Ref<FontController> field = withItem ? _itemImageText : _centerCharacterText;
    if (_config->speaker == "player" && _playerTextContainer) {
        field = _playerText;
        // The name as the player typed it, never read as markup.
        if (ProfileManager& profiles = Locate<ProfileManager>(); profiles.IsNameSet() && _playerNameText) {
            _playerNameText->SetLiteralText(profiles.Name());
        }
        SetActive(_playerTextContainer, true);
        SetActive(_textContainer, false);
    } else {
        SetActive(_playerTextContainer, false);
        SetActive(_textContainer, true);
    }
    if (!_config->choices.empty() && _choiceBodyText) {
        field = _choiceBodyText;
    }
    SetText(field, MessageText(*_config));
    // The text bump plays only when the previous step had a message too, except from "camera" to
    // "post". After a "transition_wipe" without a message, the voice-over for this step's key is
    // started instead. The first step of a conversation gets neither.
    if (_lastConfig) {
        if (!_lastConfig->messageKey.empty()) {
            if (!(_lastConfig->mode == "camera" && _config->mode == "post") && _animator) {
                _animator->SetTrigger("TextBump");
            }
        } else if (_lastConfig->mode == "transition_wipe") {
            VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::FTUE, _config->messageKey);
        }
    }
    ConfigureNames();
    const std::string bubble = _config->bubbleType;
    ShowBubble(bubble);
    ConfigurePictures();
    (void)mode;
}

// An empty name hides the bubble object on that side. The separate labels of the choice screen are
// written only in the two choice modes, so they keep older names in other steps.
void QuestConversationView::ConfigureNames() {
    LocalizationManager& texts = Locate<LocalizationManager>();
    const bool choices = _config->mode == "choice" || _config->mode == "pre_choice";
    const std::string left = texts.GetLeftConversationName(_config);
    const std::string right = texts.GetRightConversationName(_config);
    SetActive(_leftCharacterBubble, !left.empty());
    SetActive(_rightCharacterBubble, !right.empty());
    SetText(_leftNameText, left);
    SetText(_rightNameText, right);
    if (choices) {
        SetText(_leftNameTextChoices, left);
        SetText(_rightNameTextChoices, right);
    }
}

void QuestConversationView::ShowBubble(const std::string& bubbleType) {
    // Built on the first call and kept. It stores the addresses of this view's own lists, so it
    // sees their current contents and stays valid as long as the view does.
    if (_bubbleTypeToObjects.empty()) {
        _bubbleTypeToObjects = {{"normal", &_normalBubbleObjects},
                                {"thought", &_thoughtBubbleObjects},
                                {"yell", &_yellBubbleObjects},
                                {"choice", &_choiceBubbleObjects},
                                {"none", nullptr}};
    }
    // A type without an entry falls back to "normal". "none" is a known type with no list, so it
    // matches no group and the loop switches all four off.
    const std::string type = _bubbleTypeToObjects.contains(bubbleType) ? bubbleType : "normal";
    for (const auto& [key, objects] : _bubbleTypeToObjects) {
        if (objects) {
            SetActive(*objects, key == type);
        }
    }
}

// Loads the picture for each place and hides the places without one. UpdateSpeakers skips the
// hidden images, so this has to run before it. Only the left characters carry a flip setting; the
// others are set unflipped.
void QuestConversationView::ConfigurePictures() {
    const ConversationMessage& step = *_config;
    ConfigureImage(_leftCharacterImage, step.leftCharacterImagePath, step.leftCharacterFlipped);
    ConfigureImage(_leftCharacter2Image, step.leftCharacter2ImagePath, step.leftCharacter2Flipped);
    ConfigureImage(_leftCharacter3Image, step.leftCharacter3ImagePath, step.leftCharacter3Flipped);
    ConfigureImage(_leftCharacter4Image, step.leftCharacter4ImagePath, step.leftCharacter4Flipped);
    ConfigureImage(_rightCharacterImage, step.rightCharacterImagePath, false);
    ConfigureImage(_rightCharacter2Image, step.rightCharacter2ImagePath, false);
    ConfigureImage(_rightCharacter3Image, step.rightCharacter3ImagePath, false);
    ConfigureImage(_rightCharacter4Image, step.rightCharacter4ImagePath, false);
    ConfigureImage(_centerCharacterImage, step.centerCharacterImagePath, false);
    ConfigureImage(_centerLeftCharacterImage, step.centerLeftCharacterImagePath, false);
    ConfigureImage(_centerRightCharacterImage, step.centerRightCharacterImagePath, false);
    ConfigureImage(_itemImage, step.itemImagePath, false);
    // The name completes the asset path, so "happy" loads "home/emotes/emote_happy". An empty name
    // hides the container and leaves the old sprite in place.
    const auto emote = [](const Ref<GameObject>& container, const Ref<Image>& image, const std::string& name) {
        SetActive(container, !name.empty());
        if (!name.empty() && image) {
            image->SetSprite(Assets::Load<Sprite>("home/emotes/emote_" + name));
        }
    };
    emote(_leftEmoteContainer, _leftEmoteImage, step.leftEmote);
    emote(_rightEmoteContainer, _rightEmoteImage, step.rightEmote);
}

// Shows the step's animated background if it names one, otherwise its first still picture,
// otherwise none. When the previous step names the same animation and it is still there, it is
// left running, and this step's own picture paths are not applied to it. The test that the two
// steps differ lets a step configured twice build its background anew.
void QuestConversationView::ConfigureBackground(const Ptr<ExpansionMessage>& room) {
    if (_lastConfig && _lastConfig != _config && !_lastConfig->backgroundAnimationPath.empty() &&
        _lastConfig->backgroundAnimationPath == _config->backgroundAnimationPath && _backgroundAnimation) {
        return;
    }
    // The member is cleared before the old background starts to fade, so the fading object is no
    // longer taken for the current one while its successor loads.
    if (const Ref<GameObject> shown = std::exchange(_backgroundAnimation, nullptr)) {
        shown->AddComponent<FadeOutAndSelfDestruct>();
    }
    if (!_config->backgroundAnimationPath.empty()) {
        if (_backgroundImage) {
            _backgroundImage->GetGameObject()->SetActive(false);
        }
        const std::string path = kBackgroundFolder + _config->backgroundAnimationPath;
        Log::Info("QuestConversationView - Loading {0}", path);
        _backgroundAnimation = PrefabLoader::InstantiateOnObject(_backgroundContainer, path);
        if (!_backgroundAnimation) {
            return;
        }
        const Ref<QuestConversationBackgroundAnimation> background =
            _backgroundAnimation->GetComponent<QuestConversationBackgroundAnimation>();
        if (!background) {
            return;
        }
        // "Final" anywhere in the path, in this exact case, selects the room snapshots instead of
        // the step's pictures.
        if (_config->backgroundAnimationPath.find("Final") != std::string::npos) {
            background->ConfigureAspectRatio(ScreenClass());
            background->ConfigureFinal(room);
        } else {
            background->Configure(_config->backgroundImagePaths);
        }
        return;
    }
    if (!_backgroundImage) {
        return;
    }
    if (_config->backgroundImagePaths.empty()) {
        _backgroundImage->GetGameObject()->SetActive(false);
        return;
    }
    _backgroundImage->GetGameObject()->SetActive(true);
    UIUtils::LoadNarrativeImage(_backgroundImage, _config->backgroundImagePaths.front());
    // The picture covers the screen at its own proportions, whatever the screen's shape.
    const Ptr<Sprite>& sprite = _backgroundImage->GetSprite();
    // The ratio is width over height, so a 1600 by 900 picture gives about 1.78. A sprite of
    // height zero is passed over because it would divide by zero.
    if (const Ref<AspectRatioFitter> fitter = _backgroundImage->GetComponent<AspectRatioFitter>();
        fitter && sprite && sprite->Size().y > 0) {
        fitter->SetAspectRatio(sprite->Size().x / sprite->Size().y);
    }
}

void QuestConversationView::Refresh() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
    _speakerRoutine = StartCoroutine(UpdateSpeakersWhenReady());
}

// Waits for the view's animator before posing the characters. The step is read after the wait, so
// if another was configured meanwhile, its speaker is the one applied.
Routine QuestConversationView::UpdateSpeakersWhenReady() {
    while (_animator && !_animator->IsInitialized()) {
        co_yield NextFrame();
    }
    if (_config) {
        UpdateSpeakers(_config->speaker);
    }
}

// Turns a speaker name into a pose for each of the eleven character images. For "leftBoth",
// "FNSSOOOOHHH" puts the first left character in front, leaves the second neutral and shades the
// other two. The four on the right are shaded on a wide screen or hidden in portrait, and the
// three centre ones are hidden.
void QuestConversationView::UpdateSpeakers(const std::string& speaker) {
    if (kNoSpeakerModes.contains(_config->mode) || _config->mode.find("transition") != std::string::npos) {
        return;
    }
    const bool portrait = IsPortraitLayout();
    if (portrait && kUnsupportedInPortrait.contains(speaker)) {
        Log::Exception(std::runtime_error(Format("Speaker mode {0} not supported in portrait mode", speaker)));
    }
    const auto found = kSpeakerLooks.find(speaker);
    if (found == kSpeakerLooks.end()) {
        Log::Error("Unknown speaker state: {0}", speaker);
        return;
    }
    // The order must match the columns of kSpeakerLooks, since image i takes letter i. A new image
    // needs a letter in each row of that table.
    const std::array<Ref<Image>, 11> images = {
        _leftCharacterImage,   _leftCharacter2Image,      _leftCharacter3Image,      _leftCharacter4Image,
        _rightCharacterImage,  _rightCharacter2Image,     _rightCharacter3Image,     _rightCharacter4Image,
        _centerCharacterImage, _centerLeftCharacterImage, _centerRightCharacterImage};
    for (size_t i = 0; i < images.size(); ++i) {
        const Ref<Image>& image = images[i];
        // Images hidden for lack of a picture are skipped and keep their animator state.
        if (!image || !image->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const Ref<Animator> animator = image->GetComponent<Animator>();
        if (!animator) {
            Log::Error("{0} is missing an Animator!", GetGameObject()->Name());
            continue;
        }
        Look look = static_cast<Look>(found->second[i]);
        if (look == Look::O) {
            look = portrait ? Look::H : Look::S;
        }
        // At most one of the three is true. Neutral has no flag of its own: it is all three false.
        animator->SetBool("Hide", look == Look::H);
        animator->SetBool("Front", look == Look::F);
        animator->SetBool("Shaded", look == Look::S);
    }
}

// Handles a tap to go on, and is also called when the cinematic ends or the blueprint is put away.
void QuestConversationView::NextTapped() {
    if (!_config || IsDestroyed()) {
        return;
    }
    const std::string& mode = _config->mode;
    if (IntroOutroPlaying && mode != "intro" && mode != "outro") {
        return;
    }
    // A choice step goes on through ChoiceButtonPressed, so a tap elsewhere must not pass it by.
    if (mode == "transition" || mode == "choice" || mode == "pre_choice") {
        return;
    }
    // The step stays current for some frames while ContinueWhenRoomLoaded waits. Without this mark
    // a second tap in that time would start a second wait and skip a step.
    if (_skippedConfig == _config) {
        return;
    }
    _skippedConfig = _config;
    DebounceManager::Instance().HoldWhileTapsGoOn(GetGameObject());
    const Ref<HomeController> home = HomeController::Instance();
    if (mode == "camera") {
        if (home) {
            home->CompletionAnimation().EndFlythrough();
        }
        return;
    }
    // Dismisses the lists that Configure placed in the container, then falls through to the tap
    // sound and the wait below.
    if (mode == "mustHave" && _mustHaveContainer) {
        for (const Ref<MustHaveConversationView>& list :
             _mustHaveContainer->GetComponentsInChildren<MustHaveConversationView>(false)) {
            list->Dismiss();
        }
    } else if (mode == "intro" || mode == "outro") {
        if (const Ref<IntroOutroController> intro = IntroOutroController::Find()) {
            IntroOutroPlaying = false;
            intro->TriggerEarlyExit();
        }
    }
    Locate<AudioController>().PlaySFX(kTapSound, kVolume);
    StartCoroutine(ContinueWhenRoomLoaded());
}

// Waits at least three frames even when the room is already loaded, and longer while it is not.
// The home reference is tested on each pass, so the story also goes on without a home scene.
Routine QuestConversationView::ContinueWhenRoomLoaded() {
    co_yield NextFrame();
    co_yield NextFrame();
    for (Ref<HomeController> home = HomeController::Instance(); home && !home->Loaded();) {
        co_yield NextFrame();
    }
    co_yield NextFrame();
    NextQuest();
}

void QuestConversationView::SkipTapped() {
    if (_controller) {
        _controller->SkipTapped();
    }
    Locate<AudioController>().PlaySFX(kTapSound, kVolume);
}

// The controller gets the choice before the step changes, while the step it belongs to is still
// current. TryHandleChoice passes on a choice without moving on.
void QuestConversationView::ChoiceButtonPressed(int i) {
    if (_controller) {
        _controller->HandleChoiceFollowup(i);
    }
    NextQuest();
}

void QuestConversationView::DebugBackButtonTapped() {
    if (_controller) {
        _controller->DebugStepBack();
    }
    // Forgets the last accepted step, so that a tap on it counts again after going back.
    _skippedConfig = nullptr;
}

void QuestConversationView::TryHandleChoice(int i) {
    if (_controller) {
        _controller->HandleChoiceFollowup(i);
    }
}

// The common way out of a step, called after a tap, a choice, an intro or outro, or a transition.
// The flag is lowered first, so the step that follows starts with taps allowed.
void QuestConversationView::NextQuest() {
    IntroOutroPlaying = false;
    if (_controller) {
        _controller->MoveToNextStep();
    }
}

// Records the tutorial first, then goes on as if tapped, with the same guard against repeats and
// the same wait for the room.
void QuestConversationView::IntroCinematicEnded() {
    UserTutorials().Complete(Tutorials::IntroCinematic);
    NextTapped();
}

void QuestConversationView::HidePopup() {
    if (const Ref<Popup> popup = GetComponent<Popup>()) {
        popup->Hide();
    }
}

void QuestConversationView::Invoke() {
    if (_controller) {
        _controller->Invoke();
    }
}

// Checks the choice screen first, because hiding it does not switch off the single buttons: after
// a step with two choices they can still be active themselves.
int QuestConversationView::ShownChoiceCount() const {
    const bool choiceScreen = std::ranges::any_of(
        _choiceScreenObjects, [](const Ref<GameObject>& object) { return object && object->ActiveSelf(); });
    if (!choiceScreen) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(
        _choiceButtonObjects, [](const Ref<GameObject>& object) { return object && object->ActiveSelf(); }));
}

void QuestConversationView::AdvanceAnimator(int times) {
    if (!_animator) {
        return;
    }
    for (int i = 0; i < times; ++i) {
        _animator->Advance(kFastForwardStep);
    }
}

// The work done while the loading screen is up: settle the animator, undo what an outro left in
// the room, then wait for the background. The step is taken by value so that it lives through the
// waits.
Routine QuestConversationView::TransitionRoutine(Ptr<ConversationMessage> previous) {
    if (!previous) {
        co_return;
    }
    // Applies when two transitions follow each other, or when the conversation opened with one and
    // it stands in as its own predecessor. A frame passes between the steps here, unlike in
    // AdvanceAnimator.
    if (previous->mode.find("transition") != std::string::npos && _animator) {
        _animator->SetBool("TemporaryHide", true);
        _animator->SetBool("PostTransition", true);
        for (int i = 0; i < kFastForwardSteps; ++i) {
            _animator->Advance(kFastForwardStep);
            co_yield NextFrame();
        }
    }
    if (previous->mode == "outro") {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            if (ExpansionMessage::IsNormalExpansion(home->ActiveExpansionID())) {
                home->RemoveDIYItem();
            }
            home->Looks().RevertTemporaryModifications();
        }
    }
    if (_backgroundAnimation) {
        if (const Ref<QuestConversationBackgroundAnimation> background =
                _backgroundAnimation->GetComponent<QuestConversationBackgroundAnimation>()) {
            // Holds the transition until the background has its pictures. Closing backgrounds need
            // this most, as they may also be waiting for a room. The reference is tested each time
            // in case the background goes away first.
            while (background && !background->Loaded) {
                co_yield NextFrame();
            }
        }
    }
}

// The code above copes without the optional parts. With no _playerTextContainer a player's line
// goes to the ordinary label, and with no _choiceBodyText the question stays in the label chosen
// before it.
DESCRIBE(QuestConversationView) {
    FIELD(_animator);
    FIELD(_leftCharacterImage);
    FIELD(_leftCharacter2Image);
    OPTIONAL_FIELD(_leftCharacter3Image);
    OPTIONAL_FIELD(_leftCharacter4Image);
    FIELD(_leftCharacterBubble);
    FIELD(_leftNameText);
    FIELD(_leftEmoteContainer);
    FIELD(_leftEmoteImage);
    FIELD(_rightCharacterImage);
    FIELD(_rightCharacter2Image);
    OPTIONAL_FIELD(_rightCharacter3Image);
    OPTIONAL_FIELD(_rightCharacter4Image);
    FIELD(_rightCharacterBubble);
    FIELD(_rightNameText);
    FIELD(_rightEmoteContainer);
    FIELD(_rightEmoteImage);
    FIELD(_centerCharacterText);
    FIELD(_centerCharacterImage);
    FIELD(_centerLeftCharacterImage);
    FIELD(_centerRightCharacterImage);
    FIELD(_itemImage);
    FIELD(_itemImageText);
    FIELD(_toShowWithItemImage);
    FIELD(_toShowWithoutItemImage);
    OPTIONAL_FIELD(_itemPicture);
    FIELD(_backgroundImage);
    FIELD(_backgroundContainer);
    FIELD(_mustHaveContainer);
    FIELD(_tapAnywhereButton);
    FIELD(_nextButton);
    FIELD(_skipButton);
    FIELD(_textContainer);
    OPTIONAL_FIELD(_playerTextContainer);
    OPTIONAL_FIELD(_playerText);
    OPTIONAL_FIELD(_playerNameText);
    OPTIONAL_FIELD(_choiceBodyText);
    FIELD(_choiceScreenObjects);
    FIELD(_choiceScreenHiddenObjects);
    FIELD(_choiceButtonObjects);
    FIELD(_choiceButtonLabels);
    OPTIONAL_FIELD(_leftNameTextChoices);
    OPTIONAL_FIELD(_rightNameTextChoices);
    FIELD(_normalBubbleObjects);
    OPTIONAL_FIELD(_thoughtBubbleObjects);
    OPTIONAL_FIELD(_yellBubbleObjects);
    OPTIONAL_FIELD(_choiceBubbleObjects);
    OPTIONAL_FIELD(_debugBackButtonObjects);
    OPTIONAL_FIELD(_debugCellIdText);
    HANDLER(NextTapped);
    HANDLER(SkipTapped);
    HANDLER(ChoiceButtonPressed);
    HANDLER(DebugBackButtonTapped);
}

} // namespace velmora
