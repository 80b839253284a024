// A fault that ends the program before its window opens, shown where a user who started it from the desktop looks:
// such a start has no terminal to read standard error on. The box's picture is drawn by a layer above, which has the
// text engine; this shows it in a window of its own.
#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace vaq {

/// A part of a picture, in its pixels.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int pointX, int pointY) const
    {
        return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
    }
};

/// False where there is no desktop to show a box on: no display is named, or the video driver draws off the screen.
bool canShowMessageBox();

/// Shows the picture in a window of its own, raised above the others and kept above them, and waits until it is
/// dismissed: by a click on `button`, by Enter or Escape, or by closing the window. False at once where it cannot
/// show, which it then says on standard error.
bool showPictureBox(const std::string& title, const Bitmap& picture, const PixelArea& button);

} // namespace vaq
