// Packs named pictures onto pages. Equal pictures share a region; coordinates are in units.
#pragma once

#include "tools/pack/Output.h"
#include "tools/pack/Picture.h"

namespace vaq::pack {

using NamedPictures = std::map<std::string, Picture>;

struct Page {
    struct Region {
        Picture picture;
        std::vector<std::string> names;
        int x = 0;
        int y = 0;
    };

    // One SubTexture element for each name.
    Elements subTextures() const;
    void addTo(Output& output, const std::string& path) const;

    std::vector<Region> regions;
    int width = 0;
    int height = 0;
    double density = 1;
};

// Each density gets pages of its own.
std::vector<Page> packPages(const NamedPictures& pictures);
// For the formats that have one page only.
Page packOnePage(const NamedPictures& pictures);

} // namespace vaq::pack
