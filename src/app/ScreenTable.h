// The one table from a screen's enumerator to its class.
#pragma once

#include "base/Ref.h"
#include "core/Screen.h"

#include <vector>

namespace vaq {

class ViewBase;

/// Null for a screen that is not built.
Ref<ViewBase> makeScreen(Screen screen);
std::vector<Screen> builtScreens();

} // namespace vaq
