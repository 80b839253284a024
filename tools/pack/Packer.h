// Builds the content pack from its sources; docs/content.md describes them.
#pragma once

#include "tools/pack/Files.h"

namespace vaq::pack {

struct Folders {
    fs::path source;
    fs::path out;
    fs::path code = {}; // C++ sources whose language keys are checked; optional
    fs::path cache = {}; // <out>/.cache when empty
};

// Answers the number of files written. Throws PackError.
size_t buildPack(const Folders& folders);

} // namespace vaq::pack
