#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "decor/stories/QuestConversationView.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/text/Text.h"
#include "messages/content/ConversationMessage.h"
#include "ui/views/ViewManager.h"

#include <ostream>

namespace velmora {

namespace {

/// A tap high on the screen reaches the popup's tap area, above the bubble and below the skip button.
constexpr float kTapHeight = 0.62f;
/// A step's text shows and its buttons take presses by then.
constexpr double kSettleSeconds = 0.6;
/// How long `story` waits for a conversation to come up.
constexpr double kStoryPatience = 3;

Ref<QuestConversationView> ShownConversation() {
    const Ref<ViewManager> views = ViewManager::Main();
    return views ? views->GetViewComponent<QuestConversationView>() : nullptr;
}

/// Waits a little for a conversation, as one comes a moment after what starts it.
Ref<QuestConversationView> RequireConversation(Driver& driver) {
    const bool shown = static_cast<bool>(ShownConversation());
    (void)driver.TryWaitUntil([] { return ShownConversation() && ShownConversation()->Config(); }, kStoryPatience);
    // The intro film opens a new player's first story over it: a player who wants to read on lets it go.
    if (const Ref<QuestConversationView> story = ShownConversation();
        !watchesTheIntroFilm && story && story->Config() &&
        (story->Config()->mode == "introCinematic" || Driver::Find("IntroCinematicDialog"))) {
        LetIntroFilmGo(driver);
    }
    const Ref<QuestConversationView> view = ShownConversation();
    if (view && !shown) {
        // A popup that has only just come takes no presses until it has shown.
        driver.Advance(kSettleSeconds);
    }
    if (!view || !view->Config()) {
        throw DriverError("no conversation is showing");
    }
    return view;
}

/// Taps the popup's part once it takes presses, as a player who waits for it would.
void TapWhenReady(Driver& driver, const Ref<GameObject>& part, std::string_view what) {
    if (!part) {
        throw DriverError(Concat("the story has no ", what));
    }
    if (!driver.TryWaitUntil([&] { return part && Driver::CanBeTapped(*part); }, kStoryPatience)) {
        throw DriverError(Concat("the story's ", what, " takes no presses"));
    }
    driver.TapAt(Driver::ScreenCentre(*part));
    driver.Advance(kSettleSeconds);
}

std::string ShownText(const Ref<GameObject>& object) {
    const Ref<Text> text = object ? object->GetComponent<Text>() : nullptr;
    return text && object->ActiveInHierarchy() ? text->GetText() : std::string();
}

Ref<GameObject> Child(const QuestConversationView& view, std::string_view path) {
    const Ref<Transform> found = view.GetTransform()->Find(path);
    return found ? Ref<GameObject>(found->GetGameObject()) : nullptr;
}

/// The speaker's name, the line, and the options when the step offers a choice.
void StoryCommand(Driver& driver, const Driver::Words&) {
    GoHome(driver);
    if (!driver.TryWaitUntil([] { return ShownConversation() && ShownConversation()->Config(); }, kStoryPatience)) {
        driver.Out() << "no story\n";
        return;
    }
    driver.Advance(kSettleSeconds);
    const Ref<QuestConversationView> view = RequireConversation(driver);
    const Ptr<ConversationMessage>& step = view->Config();
    const LocalizationManager& texts = LocalizationManager::Instance();
    const bool right = step->speaker.starts_with("right");
    const std::string speaker = right ? texts.GetRightConversationName(step) : texts.GetLeftConversationName(step);
    std::string line = ShownText(Child(*view, "Chrome/Stage/Bubble/Text"));
    if (line.empty()) {
        line = ShownText(Child(*view, "Chrome/Stage/Bubble/ItemText"));
    }
    driver.Out() << "story " << step->mode << ": " << (speaker.empty() ? "-" : speaker) << ": " << line << '\n';
    for (int i = 0; i < view->ShownChoiceCount(); ++i) {
        const Ref<GameObject> button = Child(*view, Concat("Chrome/Stage/Choices/Choice", i + 1));
        driver.Out() << "  " << i + 1 << ") " << Driver::Texts(*button) << '\n';
    }
}

/// Taps option N, from 1, of the choice on screen.
void ChooseCommand(Driver& driver, const Driver::Words& words) {
    const Ref<QuestConversationView> view = RequireConversation(driver);
    const int option = RoundToInt(Driver::Number(words[0]));
    if (option < 1 || option > view->ShownChoiceCount()) {
        throw DriverError(Concat("the story offers ", view->ShownChoiceCount(), " options, not option ", option));
    }
    TapWhenReady(driver, Child(*view, Concat("Chrome/Stage/Choices/Choice", option)), "option");
}

/// Taps the line on screen, as a player does to read on.
void NextCommand(Driver& driver, const Driver::Words&) {
    const Ref<QuestConversationView> view = RequireConversation(driver);
    const Ref<GameObject> area = Child(*view, "TapAnywhere");
    if (area && !area->ActiveInHierarchy()) {
        TapWhenReady(driver, Child(*view, "Foot/Next"), "next button");
        return;
    }
    if (!driver.TryWaitUntil([&] { return area && Driver::CanBeTapped(*area); }, kStoryPatience)) {
        throw DriverError(Concat("the story takes no presses on its step ", view->Config()->ToString()));
    }
    driver.TapAt(Vec2(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * kTapHeight));
    driver.Advance(kSettleSeconds);
}

void SkipCommand(Driver& driver, const Driver::Words&) {
    const Ref<QuestConversationView> view = RequireConversation(driver);
    TapWhenReady(driver, Child(*view, "Chrome/Safe/Skip"), "skip button");
}

DRIVER_COMMAND("story", StoryCommand);
DRIVER_COMMAND("choose N", ChooseCommand);
DRIVER_COMMAND("next", NextCommand);
DRIVER_COMMAND("skip", SkipCommand);

} // namespace

} // namespace velmora
