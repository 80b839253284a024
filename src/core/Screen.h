// Screens are values: any layer opens one by its enumerator, without including it.
#pragma once

namespace vaq {

enum class Screen {
    None,
#define VAQ_SCREEN(name, file, group) name,
#include "core/Screens.def"
#undef VAQ_SCREEN
};

/// The screen's class name.
const char* nameOf(Screen screen);

} // namespace vaq
