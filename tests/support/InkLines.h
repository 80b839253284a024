// The lines of text in a picture, as bands of rows with ink in them, for checks of how text was drawn.
#pragma once

#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace vaq::test {

struct InkBand {
    int top = 0;
    int bottom = 0; // past its last row
    int left = 0;
    int right = 0; // past its last column
    int pixels = 0; // of ink
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// Ink: a pixel of little colour that stands out from the background by this much in brightness, the edge of a thin
/// stroke too. Coloured parts, such as a red button, are not ink.
inline constexpr int kInkContrast = 60;
inline constexpr int kInkSpread = 60; // between its strongest channel and its weakest
/// Past the frame of the desktop's box, which is as dark as its ink.
inline constexpr int kBoxFrameMargin = 10;
/// Rows of ink this close belong to one line: a Thai mark stands a little apart from its letter.
inline constexpr int kMarkGap = 4;

inline int brightness(std::uint32_t color)
{
    return static_cast<int>((color >> 16 & 255) + (color >> 8 & 255) + (color & 255)) / 3;
}

/// The bands of ink within `margin` pixels of the picture's edges, top to bottom, on the background that the corner
/// of that part shows.
inline std::vector<InkBand> inkBands(const Bitmap& picture, int margin)
{
    const int background = brightness(picture.colorAt(margin, margin));
    std::vector<InkBand> bands;
    for (int y = margin; y < picture.size.height - margin; ++y) {
        int left = picture.size.width;
        int right = 0;
        int pixels = 0;
        for (int x = margin; x < picture.size.width - margin; ++x) {
            const std::uint32_t color = picture.colorAt(x, y);
            const auto [weakest, strongest] = std::minmax({color >> 16 & 255, color >> 8 & 255, color & 255});
            if (std::abs(brightness(color) - background) > kInkContrast && strongest - weakest < kInkSpread) {
                left = std::min(left, x);
                right = x + 1;
                ++pixels;
            }
        }
        if (right == 0)
            continue;
        if (!bands.empty() && y - bands.back().bottom <= kMarkGap) {
            InkBand& band = bands.back();
            band = {band.top, y + 1, std::min(band.left, left), std::max(band.right, right), band.pixels + pixels};
        } else {
            bands.push_back({y, y + 1, left, right, pixels});
        }
    }
    return bands;
}

/// A box's text of a headline, a line of Thai with marks and the same line without them, each a paragraph of its own.
inline constexpr const char* kMarkedThenBare = "เกมเริ่มไม่ได้\n\nเกมเริ่มไม่ได้\n\nเกมเรมไมได";

/// That a line of Thai with its vowel and tone marks takes the width of the same line without them, with more ink:
/// its marks are drawn on their letters, not beside them.
inline void expectMarksOnTheirLetters(const InkBand& marked, const InkBand& bare)
{
    EXPECT_NEAR(marked.width(), bare.width(), bare.width() / 20.0) << "the marks stand beside their letters";
    EXPECT_GT(marked.pixels, bare.pixels * 21 / 20) << "the marks are not drawn";
}

} // namespace vaq::test
