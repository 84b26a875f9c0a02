#pragma once

#include "driver/Driver.h"

namespace velmora {
class Text;
}

namespace velmora::Gallery {

/// The templates whose paths begin so.
std::vector<std::string> Templates(std::string_view prefix = {});

/// What a label draws on the screen, in pixels: its lines, which may be narrower or shorter than its rectangle.
Rect InkBounds(Text& label);

/// How far a dialog's or a page's title is shrunk to fit, as a fraction of its size; 1 for any other text.
float TitleShrink(Text& label);

/// What a player would wince at in something on screen: texts that do not fit, titles shrunk well below the size of
/// their neighbours', and buttons beyond the screen.
std::vector<std::string> Flaws(const GameObject& shown);

/// Shows a template, lets it settle, and answers its flaws.
std::vector<std::string> Inspect(Driver& driver, std::string_view path);

/// Writes a picture of each template, and a contact sheet of them, for both screen shapes. It restarts the engine.
void Render(const Files::Path& folder, std::string_view prefix, std::ostream& out);
/// Writes a picture of each room that has a scene, as a player at home sees it, for both screen shapes; the prefix
/// "rooms" asks for this.
void RenderRooms(const Files::Path& folder, std::ostream& out);

} // namespace velmora::Gallery
