// Pixels with straight alpha, and their PNG and ETC1 forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaq::pack {

struct Bitmap {
    Bitmap(int width, int height);
    static Bitmap fromPng(const std::string& bytes);

    // Copies `source` to (x, y) and repeats its edge once around it, so that smoothing finds no foreign pixel there.
    void place(const Bitmap& source, int x, int y);
    // A density other than 1 (pixels per unit) goes into the text chunk "Density", where the client looks for it.
    std::string toPng(double density = 1) const;
    // A PKM file, made by etc1tool. Alpha is lost.
    std::string toEtc1() const;

    int width;
    int height;
    std::vector<uint32_t> pixels; // 0xAARRGGBB
};

} // namespace vaq::pack
