#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <epoxy/gl.h>

namespace velmora {
namespace {

struct DrawingState {
    GLint drawing = 0;
    GLint reading = 0;
    std::array<GLfloat, 4> clearColor{};
    std::array<GLboolean, 4> colorMask{};
    GLboolean scissored = GL_FALSE;
    GLint texture = 0;

    static DrawingState Now() {
        DrawingState state;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &state.drawing);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &state.reading);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, state.clearColor.data());
        glGetBooleanv(GL_COLOR_WRITEMASK, state.colorMask.data());
        state.scissored = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture);
        return state;
    }

    bool operator==(const DrawingState&) const = default;
};

// The release at rest turns the rasteriser's scenes over by drawing into a target of its own, between frames or in the
// middle of one: whatever was bound for drawing must be as it was, and the picture being drawn must not change.
TEST(ReleaseAtRest, LeavesWhatIsBoundForDrawingAsItWas) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Ptr<RenderTexture> target = New<RenderTexture>(8, 8, 0);
    GLuint bound = 0;
    glGenTextures(1, &bound);
    for (int pass = 0; pass < 2; ++pass) {
        target->BeginDrawing();
        glBindTexture(GL_TEXTURE_2D, bound);
        glClearColor(0.25f, 0.5f, 0.75f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        glEnable(GL_SCISSOR_TEST);
        const DrawingState before = DrawingState::Now();

        Texture::ReleaseGpuCopiesUndrawnSincePicture(Graphics::PicturesDrawn());

        EXPECT_EQ(DrawingState::Now(), before) << "pass " << pass;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        target->EndDrawing();
        Bitmap pixels(target->Width(), target->Height());
        target->ReadPixels(pixels);
        EXPECT_EQ(pixels.At(3, 3)[2], 191) << "pass " << pass;
    }
    glDeleteTextures(1, &bound);
}

} // namespace
} // namespace velmora
