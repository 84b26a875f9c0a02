#include "app/screens/PreGameLoginScreenView.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// The game at its title screen.
class TitleScreen : public GameFixture {
protected:
    void SetUp() override { Start(DefaultOptions()); }
};

TEST_F(TitleScreen, TheBackKeyQuitsEvenWhenTheScreenGoesAtOnce) {
    ASSERT_TRUE(driver.TryWaitUntil([] { return static_cast<bool>(PreGameLoginScreenView::Instance()); }, 10));
    Input::InjectKey(Key::Escape);
    driver.Step();
    // The rendering is shut down by now; a tap on play that takes the screen away must not leave the game without it.
    Destroy(PreGameLoginScreenView::Instance()->GetGameObject());
    driver.Step(5);
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace velmora::test
