// The desktop's box, drawn in the game's look with its text engine, so that Thai marks sit on their letters.
#pragma once

#include "platform/MessageBox.h"

#include <string>

namespace vaq {

/// The box's picture for the text: its first paragraph, where there are more, as a headline. `button` is set to
/// where its button lies.
Bitmap drawMessageBox(const std::string& text, PixelArea& button);

/// Shows the text in a box of its own on the desktop and waits until it is dismissed. Answers false at once where
/// there is no desktop to show it on: no display is named, or the video driver draws off the screen.
bool showMessageBox(const std::string& title, const std::string& text);

} // namespace vaq
