// Pages that the pictures of small texts share. Each picture on a texture of its own is a draw call of its own,
// which costs the software renderer tens of microseconds: a screen of a hundred texts spent milliseconds a frame on
// them. On shared pages, texts that lie side by side are drawn together.
#pragma once

#include "base/Ref.h"
#include "platform/Bitmap.h"

namespace vaq {

class Texture;

class TextPages {
public:
    // A texture of `bitmap`: on a shared page where it fits, else on a page of its own. Its place on the page is free
    // again once nothing refers to the texture.
    static Ref<Texture> place(Bitmap bitmap);

    // Shared pages in use, and the pictures on them: for tests.
    static int pageCount();
    static int pictureCount();
    // With the one page that has emptied and is kept for the next: what counts among the pages held in memory.
    static int heldPages();

    // The size of a shared page, and the largest picture that goes on one, in pixels. A row of the page is not a
    // power of two bytes long, which would make the rows of a picture meet in the same lines of the processor's
    // cache as the software renderer samples them.
    static constexpr PixelSize kPageSize{1000, 1024};
    static constexpr PixelSize kLargestShared{512, 128};
};

} // namespace vaq
