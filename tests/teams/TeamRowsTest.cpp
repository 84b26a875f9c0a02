#include "app/App.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/GameFixture.h"
#include "teams/views/ChatCellViews.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Rows of the team screens, laid out as their lists lay them out.
class TeamRowsTest : public GameFixture {
protected:
    /// A column as wide as the chat on a tablet, which stretches its rows across.
    static Ref<GameObject> ChatList(float width) {
        const Ref<GameObject> list = GameObject::Create<RectTransform>("Chat");
        list->GetTransform()->SetParent(Driver::Find("MainCanvas")->GetTransform(), false);
        list->GetComponent<RectTransform>()->SetSize({width, 900});
        const Ref<VerticalLayoutGroup> column = list->AddComponent<VerticalLayoutGroup>();
        column->SetExpandsWidth(true);
        return list;
    }

    static Ptr<ChatMessage> Text(int writer, const std::string& text) {
        auto chat = New<ChatMessage>();
        chat->id = writer;
        chat->userID = writer;
        chat->type = ChatMessageType::TextMessage;
        chat->text = text;
        chat->time = App::State()->lastKnownServerTime - 60;
        chat->Team = New<TeamProfileJson>();
        chat->Team->id = 5;
        return chat;
    }

    /// The left and right edges of a part of an object, or of the object itself, on the screen.
    static std::pair<float, float> Edges(const Ref<GameObject>& object, std::string_view part) {
        const Ref<Transform> found = part.empty() ? object->GetTransform() : object->GetTransform()->Find(part);
        const std::array<Vec3, 4> corners = found->GetGameObject()->GetComponent<RectTransform>()->WorldCorners();
        return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    }
};

TEST_F(TeamRowsTest, AShortTextIsAShortBubbleOnItsSideAndALongOneWrapsWithinTheRow) {
    constexpr float kWidth = 1100;
    const Ref<GameObject> list = ChatList(kWidth);
    const int me = App::State()->NumericUserID();
    const Ref<GameObject> mineShort = ChatCellView::Create(list, Text(me, "Hi!"))->GetGameObject();
    const Ref<GameObject> theirsShort = ChatCellView::Create(list, Text(77, "Hi!"))->GetGameObject();
    const Ref<GameObject> mineLong =
        ChatCellView::Create(list, Text(me, std::string(40, 'w') + " " + std::string(40, 'w')))->GetGameObject();
    Layout::ForceRebuild(*list->GetComponent<RectTransform>());

    const auto [rowLeft, rowRight] = Edges(list, "");
    const float row = rowRight - rowLeft;
    const auto [mineLeft, mineRight] = Edges(mineShort, "Bubble");
    EXPECT_LT(mineRight - mineLeft, row / 3) << "the player's own short text";
    EXPECT_GT(mineRight, rowRight - row / 20) << "stands at the right";
    const auto [theirLeft, theirRight] = Edges(theirsShort, "Bubble");
    EXPECT_LT(theirRight - theirLeft, row / 3) << "a teammate's short text";
    EXPECT_LT(theirLeft, rowLeft + row / 6) << "stands at the left, beside the avatar";
    const auto [longLeft, longRight] = Edges(mineLong, "Bubble");
    EXPECT_GT(longRight - longLeft, row * 0.8F) << "a long text takes the row";
    EXPECT_LE(longRight, rowRight) << "and stays within it";
}

} // namespace
} // namespace velmora::test
