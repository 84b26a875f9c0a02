/*
 * Runs the game's real story content through the conversation dialog and checks what the player
 * would see. The tests gather the rooms that have conversations, configure the dialog's view with
 * their steps, let it settle and then inspect texts or measure screen rectangles. One test only
 * looks up the pictures that the steps name, after visiting each room. Rectangles are in screen
 * pixels with y growing upwards, so YMax is a part's upper edge.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "decor/stories/QuestConversationView.h"
#include "decor/stories/QuestConversationViewController.h"
#include "driver/Gallery.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "home/rooms/BaseCharacters.h"
#include "home/rooms/Room2DAssets.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr const char* kLocales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                    "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
// Seconds of game time given to the dialog after each change, so that it's judged at rest and not
// in the middle of a movement.
constexpr double kSettleSeconds = 0.4;

/// Every line of every room's story, shown in its bubble, and every option on its button.
class StoryContent : public GameFixture {
protected:
    /// The rooms of the content that tell a story.
    static std::vector<Ptr<ExpansionRoomMessage>> Stories() {
        std::vector<Ptr<ExpansionRoomMessage>> rooms;
        for (const auto& [id, room] : App::Context()->expansions) {
            // Both conditions matter: a room may have no content to load, and one without
            // conversations would break the test that reads the first cell's id.
            if (const Ptr<ExpansionRoomMessage> data = App::Context()->GetRoom(id);
                data && !data->cellConversations.empty()) {
                rooms.push_back(data);
            }
        }
        return rooms;
    }

    void ExpectFits(const Ref<GameObject>& shown, const std::string& where) {
        // Adds one failure for each flaw and carries on, so a single run lists them all with their
        // places.
        for (const std::string& flaw : Gallery::Flaws(*shown)) {
            ADD_FAILURE() << where << ": " << flaw;
        }
    }
};

TEST_F(StoryContent, EveryLineAndOptionFitsInEveryLanguageAtBothShapes) {
    for (const char* locale : kLocales) {
        for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
            LaunchOptions options = DefaultOptions();
            options.locale = locale;
            options.device = shape;
            // Locale and shape are launch options, so each of the twenty pairs starts the game
            // anew, and the rooms and the dialog have to be fetched again after it.
            Launch(options);
            const std::vector<Ptr<ExpansionRoomMessage>> rooms = Stories();
            // Guards the loops below, which would pass without checking anything if no stories
            // were loaded.
            ASSERT_GE(rooms.size(), 2u);
            const Ref<GameObject> shown = driver.Show(QuestConversationViewController::kPrefabName);
            const Ref<QuestConversationView> view = shown->GetComponent<QuestConversationView>();
            for (const Ptr<ExpansionRoomMessage>& room : rooms) {
                for (const auto& [cell, steps] : room->cellConversations) {
                    for (const Ptr<ConversationMessage>& step : steps) {
                        // The fly-through and the intro film show no line.
                        if (step->mode == "camera" || step->mode == "introCinematic") {
                            continue;
                        }
                        const std::string where = Concat(locale, " ", EnumName(shape), " ", step->messageKey);
                        EXPECT_FALSE(MessageText(*step).empty()) << where << " has no text";
                        view->Configure(step, nullptr);
                        driver.Advance(kSettleSeconds);
                        ExpectFits(shown, where);
                        // Options are judged after the line itself, because the line is first
                        // checked without the buttons in view.
                        if (!step->choices.empty()) {
                            shown->GetTransform()->Find("Chrome/Stage/Choices")->GetGameObject()->SetActive(true);
                        }
                        for (size_t i = 0; i < step->choices.size(); ++i) {
                            // Buttons are numbered from 1 and options from 0: option 0 goes on
                            // Choice1. A missing button stops the test here, before it's used.
                            const Ref<Transform> button =
                                shown->GetTransform()->Find(Concat("Chrome/Stage/Choices/Choice", i + 1));
                            ASSERT_TRUE(button) << where << " has more options than buttons";
                            // The label is written straight onto the button, with the text looked
                            // up in the room's own strings, so options can be measured without
                            // playing the story up to them.
                            button->GetGameObject()->GetComponentInChildren<Text>()->SetText(
                                GetStringForKey(*room, step->choices[i]->promptKey));
                            button->GetGameObject()->SetActive(true);
                        }
                        if (!step->choices.empty()) {
                            driver.Advance(kSettleSeconds);
                            ExpectFits(shown, where + " options");
                        }
                    }
                }
            }
        }
    }
}

/// The pictures that a step shows: its characters and its item.
std::vector<std::string> Pictures(const ConversationMessage& step) {
    return {step.leftCharacterImagePath,        step.leftCharacter2ImagePath,
            step.rightCharacterImagePath,       step.rightCharacter2ImagePath,
            step.centerCharacterImagePath,      step.centerLeftCharacterImagePath,
            step.centerRightCharacterImagePath, step.itemImagePath};
}

/// A picture that neither the characters nor the room's own narrative pictures hold shows as an empty card.
TEST_F(StoryContent, EveryPictureOfARoomsStoryIsAmongTheCharactersOrThatRoomsPictures) {
    for (const Ptr<ExpansionRoomMessage>& room : Stories()) {
        // A cell's id holds its room's id in the leading part, so dividing by the ids per room
        // gives the room; any cell will do, and the first is at hand.
        const int64_t id = room->cellConversations.begin()->first / CellMessage::kIdsPerExpansion;
        // The narrative pictures are looked up by name alone, without a room, so the room has to
        // be the visited one before its pictures are asked for.
        driver.Run(Concat("visit ", id));
        std::vector<Ptr<ConversationMessage>> steps;
        for (const auto& [cell, cellSteps] : room->cellConversations) {
            for (const Ptr<ConversationMessage>& step : cellSteps) {
                steps.push_back(step);
                for (const Ptr<ChoiceMessage>& choice : step->choices) {
                    // The lines that follow an answer hang on the choice and not in the cell's
                    // list, so they are added by hand. This goes one level deep: choices inside a
                    // follow-up aren't opened.
                    std::ranges::copy(choice->followup, std::back_inserter(steps));
                }
            }
        }
        for (const Ptr<ConversationMessage>& step : steps) {
            for (const std::string& picture : Pictures(*step)) {
                // Steps leave unused places empty or name them "Blank"; neither stands for a
                // picture that has to exist.
                if (Trim(picture).empty() || picture == "Blank") {
                    continue;
                }
                EXPECT_TRUE(BaseCharacters::Instance()->GetCharacter(picture) ||
                            Room2DAssets::GetNarrativeSprite(picture))
                    << "room " << id << ", " << step->messageKey << ": " << picture;
            }
        }
    }
}

TEST_F(StoryContent, TheAnswersStandClearOfTheSpeakersAndTheirEmotesAtEveryShape) {
    OnEveryShape([&](DeviceShape, bool onItsSide) {
        const Ref<GameObject> shown = driver.Show(QuestConversationViewController::kPrefabName);
        Ptr<ConversationMessage> choice;
        for (const Ptr<ExpansionRoomMessage>& room : Stories()) {
            for (const auto& [cell, steps] : room->cellConversations) {
                for (const Ptr<ConversationMessage>& step : steps) {
                    // Takes the first step with two options or more; later ones are passed over
                    // once it's set.
                    if (!choice && step->choices.size() >= 2) {
                        choice = step;
                    }
                }
            }
        }
        ASSERT_TRUE(choice);
        shown->GetComponent<QuestConversationView>()->Configure(choice, nullptr);
        driver.Advance(kSettleSeconds);
        const Ref<Transform> stage = shown->GetTransform()->Find("Chrome/Stage");
        // Three answers at most: the highest is shown too, as the longest of them would be.
        for (int i = 1; i <= 3; ++i) {
            // Switches on every button whatever number of options the chosen step has, so the
            // block of answers is measured at its tallest.
            stage->Find(Concat("Choices/Choice", i))->GetGameObject()->SetActive(true);
        }
        const Ref<Transform> emotes[] = {stage->Find("LeftEmote"), stage->Find("RightEmote")};
        for (const Ref<Transform>& emote : emotes) {
            // The step may show no emote, so both are forced on to check either side.
            emote->GetGameObject()->SetActive(true);
        }
        driver.Advance(kSettleSeconds);
        const auto bounds = [](const Ref<Transform>& part) {
            return RectUtility::ScreenBounds(*part->GetGameObject()->GetComponent<RectTransform>());
        };
        // Measured once after settling; the emotes are measured anew in each frame below because
        // they move.
        const Rect answers = bounds(stage->Find("Choices"));
        // An emote bobs: it is watched through a whole bob.
        for (int frame = 0; frame < 40; ++frame) {
            for (const Ref<Transform>& emote : emotes) {
                const Rect card = bounds(emote);
                EXPECT_LE(card.YMax(), static_cast<float>(Screen::Height()) + 0.5f) << emote->GetGameObject()->Name();
                // Overlap with the answers is only ruled out when the screen lies on its side;
                // upright, the emote just has to stay below the top edge.
                EXPECT_TRUE(!card.Overlaps(answers) || !onItsSide) << emote->GetGameObject()->Name();
            }
            driver.Step();
        }
        int speakers = 0;
        for (const Ref<Transform>& part : stage->Find("Characters")->Children()) {
            // Places the step leaves empty are inactive, and their rectangles say nothing about
            // what is seen.
            if (!part->GetGameObject()->ActiveSelf()) {
                continue;
            }
            ++speakers;
            const Rect speaker = bounds(part);
            if (!onItsSide) {
                // Upright, the answers begin above the speaker's head, with one pixel allowed for
                // rounding.
                EXPECT_GE(answers.y, speaker.YMax() - 1) << part->GetGameObject()->Name();
                continue;
            }
            // Too low a screen to stand above the heads: the answers stand on the bubble and keep off the faces, the
            // middle half of each speaker.
            EXPECT_GE(answers.y, bounds(stage->Find("Bubble")).YMax() - 1);
            // For a speaker 200 wide at x 100 the quarter is 50 and the face runs from 150 to 250,
            // so the answers must end by 150 or begin at 250 or later.
            const float quarter = speaker.width / 4;
            EXPECT_TRUE(answers.XMax() <= speaker.x + quarter || answers.x >= speaker.XMax() - quarter)
                << part->GetGameObject()->Name();
        }
        // Without this, a stage with no active speaker would pass the loop unchecked.
        EXPECT_GE(speakers, 1);
        EXPECT_LE(answers.YMax(), static_cast<float>(Screen::Height()));
    });
}

TEST_F(StoryContent, AnItemsPictureStandsClearOfTheSpeakersFaceAtEveryShape) {
    OnEveryShape([&](DeviceShape, bool) {
        const Ref<GameObject> shown = driver.Show(QuestConversationViewController::kPrefabName);
        const Ref<Transform> stage = shown->GetTransform()->Find("Chrome/Stage");
        const auto bounds = [](const Ref<Transform>& part) {
            return RectUtility::ScreenBounds(*part->GetGameObject()->GetComponent<RectTransform>());
        };
        int pictures = 0;
        for (const Ptr<ExpansionRoomMessage>& room : Stories()) {
            for (const auto& [cell, steps] : room->cellConversations) {
                for (const Ptr<ConversationMessage>& step : steps) {
                    // Only a speaker on the left or right has a figure to compare with below;
                    // other steps are skipped.
                    if (step->itemImagePath.empty() || (step->speaker != "left" && step->speaker != "right")) {
                        continue;
                    }
                    shown->GetComponent<QuestConversationView>()->Configure(step, nullptr);
                    driver.Advance(kSettleSeconds);
                    ++pictures;
                    const Rect picture = bounds(stage->Find("ItemPicture"));
                    // Only the first figure on the speaker's side is compared, not a second one
                    // standing beside it.
                    const Rect speaker = bounds(
                        stage->Find(step->speaker == "left" ? "Characters/CharacterL1" : "Characters/CharacterR1"));
                    // The face is the middle half of the speaker's figure.
                    const float quarter = speaker.width / 4;
                    // The picture may overlap the outer quarters of the figure, but must lie
                    // wholly to one side of the face.
                    EXPECT_TRUE(picture.x >= speaker.XMax() - quarter || picture.XMax() <= speaker.x + quarter)
                        << "the picture of cell " << cell << " covers the speaker's face";
                    EXPECT_TRUE(picture.x >= 0 && picture.XMax() <= static_cast<float>(Screen::Width()))
                        << "the picture of cell " << cell << " stands on the screen";
                }
            }
        }
        // Fails if no step passed the filter, as then nothing would have been measured.
        EXPECT_GT(pictures, 0) << "the stories show their items";
    });
}

} // namespace
} // namespace velmora::test
