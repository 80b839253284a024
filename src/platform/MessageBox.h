// A fault that ends the program before its window opens, shown where a user who started it from the desktop looks:
// such a start has no terminal to read standard error on.
#pragma once

#include <string>

namespace vaq {

/// Shows the text in a box of the desktop's and waits until it is dismissed. Answers false at once where there is no
/// desktop to show it on: no display is named, or the video driver draws off the screen.
bool showMessageBox(const std::string& title, const std::string& text);

/// The text broken at spaces into lines of at most `columns` characters where it can be, as the box does not break
/// lines itself: one long line would make it wider than the screen. Its own line breaks stay.
std::string wrapForBox(const std::string& text, size_t columns);

} // namespace vaq
