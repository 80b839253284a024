// Screens are values: any layer opens one by its enumerator, without including it.
#pragma once

#include <vector>

namespace vaq {

enum class Screen {
    None,
#define VAQ_SCREEN(name, file, group) name,
#include "core/Screens.def"
#undef VAQ_SCREEN
};

/// The screen's class name.
const char* nameOf(Screen screen);

/// Every screen class of the registry, in its order; the screen table has a class for each.
const std::vector<Screen>& allScreens();

} // namespace vaq
